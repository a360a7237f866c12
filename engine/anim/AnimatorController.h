#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// An event placed at a time (seconds) inside a state; it reaches OnAnimationEvent of the object's
// components each time playback passes it.
struct AnimationEventSpec {
    float time = 0.0f;
    std::string name;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = true;
    float speed = 1.0f;
    std::vector<AnimationEventSpec> events;

    AnimatorState& AddEvent(float time, std::string eventName) {
        events.push_back({time, std::move(eventName)});
        return *this;
    }
};

// A transition from a state (or from any state when `from` is empty) to another. It is taken when all its
// conditions hold and, with an exit time, when the source state's normalised time passes `exitTime` (below 1:
// on every loop; 1 or more: once). A transition needs a condition or an exit time.
struct AnimatorTransition {
    std::string from;  // empty: any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;            // seconds of cross-fade; 0 switches at once
    bool canTransitionToSelf = true;  // any-state transitions only

    AnimatorTransition& When(std::string parameter, AnimatorConditionMode mode = AnimatorConditionMode::If,
                             float threshold = 0.0f) {
        conditions.push_back({std::move(parameter), mode, threshold});
        return *this;
    }
    AnimatorTransition& ExitTime(float normalized) {
        hasExitTime = true;
        exitTime = normalized;
        return *this;
    }
    AnimatorTransition& Duration(float seconds) {
        duration = seconds;
        return *this;
    }
};

struct AnimatorLayer {
    std::string name = "Base Layer";
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(const std::string& stateName) const;
    int FindStateIndex(const std::string& stateName) const;
};

// The state machine an Animator runs, declared in code and shared between animators.
class AnimatorController {
public:
    explicit AnimatorController(std::string name = "Controller");

    const std::string& name() const { return name_; }

    AnimatorController& AddParameter(std::string paramName, AnimatorControllerParameterType type);
    AnimatorController& AddFloat(std::string paramName, float value = 0.0f);
    AnimatorController& AddInt(std::string paramName, int value = 0);
    AnimatorController& AddBool(std::string paramName, bool value = false);
    AnimatorController& AddTrigger(std::string paramName);

    // States and transitions of a layer (0 is the base layer, created with the controller).
    AnimatorState& AddState(std::string stateName, float length = 1.0f, bool loop = true, int layer = 0);
    AnimatorTransition& AddTransition(std::string from, std::string to, int layer = 0);
    AnimatorTransition& AddAnyStateTransition(std::string to, int layer = 0);
    void SetDefaultState(std::string stateName, int layer = 0);
    // Adds a layer and answers its index.
    int AddLayer(std::string layerName);

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    const AnimatorControllerParameter* FindParameter(const std::string& paramName) const;

private:
    AnimatorLayer& Layer(int index);

    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace engine
