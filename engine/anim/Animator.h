#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;  // empty when the layer plays nothing
    int fullPathHash = 0;
    int shortNameHash = 0;
    int nameHash = 0;
    float normalizedTime =
        0.0f;             // whole part counts loops; keeps growing past 1 for a state that does not loop
    float length = 0.0f;  // seconds at the state's own speed
    float speed = 1.0f;
    bool loop = false;

    // True for the state's own name or its "Layer.State" path.
    bool IsName(const std::string& stateName) const;
};

// Runs an AnimatorController on its object. Animators advance once per frame in the animator system
// (scaled time, or unscaled time in UnscaledTime mode, or the physics step in AnimatePhysics mode):
// state time moves on, events passed in this step are sent to OnAnimationEvent of the object's
// components, then at most one transition per layer is taken. Disabling the object resets the state
// machine unless keepAnimatorStateOnDisable is set.
class Animator : public Component {
public:
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    static int StringToHash(const std::string& text);

    const AnimatorControllerRef& runtimeAnimatorController() const { return controller_; }
    void setRuntimeAnimatorController(AnimatorControllerRef controller);
    bool isInitialized() const { return controller_ != nullptr; }
    // Back to every layer's default state and the parameters' default values.
    void Rebind();

    // Switches at once. Layer -1 searches the layers for the state. Without a normalised time a state that
    // is already playing keeps its time; another state starts at 0.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = kNoTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kNoTime);
    // Cross-fades over a fraction of the current state's length.
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kNoTime);
    void CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer = -1,
                              float fixedTimeOffset = 0.0f);

    void SetTrigger(const std::string& name);
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int id);
    void SetBool(const std::string& name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(const std::string& name) const;
    bool GetBool(int id) const;
    void SetFloat(const std::string& name, float value);
    void SetFloat(int id, float value);
    float GetFloat(const std::string& name) const;
    float GetFloat(int id) const;
    void SetInteger(const std::string& name, int value);
    void SetInteger(int id, int value);
    int GetInteger(const std::string& name) const;
    int GetInteger(int id) const;
    bool HasParameter(const std::string& name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateNameHash) const;
    int layerCount() const;
    int GetLayerIndex(const std::string& layerName) const;

    // Moves the state machine on by seconds of animation time (before `speed`).
    void Advance(float deltaSeconds);
    // Sends an event to the object's components as if playback had passed it.
    void FireEvent(const std::string& eventName);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        AnimatorControllerParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerRun {
        int current = -1;
        float time = 0.0f;  // seconds into the current state
        bool fresh = true;  // entered and not advanced yet: events at 0 still due
        int next = -1;      // cross-fade target
        float nextTime = 0.0f;
        bool nextFresh = true;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
    };

    Param* FindParam(const std::string& name, AnimatorControllerParameterType type, const char* op);
    const Param* FindParam(const std::string& name, AnimatorControllerParameterType type,
                           const char* op) const;
    const std::string* NameOfHash(int id) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    bool ExitTimePassed(const AnimatorTransition& t, const AnimatorState& s, float prev, float now,
                        bool fresh) const;
    void AdvanceState(const AnimatorState& s, float& time, bool& fresh, float dt,
                      std::vector<std::string>& events);
    void StepLayer(size_t index, float dt, std::vector<std::string>& events);
    bool FindStateByName(const std::string& stateName, int layer, int& outLayer, int& outState) const;
    AnimatorStateInfo InfoOf(size_t layer, int state, float time) const;
    void Dispatch(const std::vector<std::string>& events);

    AnimatorControllerRef controller_;
    std::map<std::string, Param> params_;
    std::vector<LayerRun> layers_;
};

}  // namespace engine
