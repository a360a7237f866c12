/*
 * Builds and looks up the parameters, layers, states and transitions of an animation state
 * machine. Calls that take a layer index go through Layer, which picks the layer to change.
 * Transitions and default states are stored as names that are not checked here, so they can be
 * declared before the states they name. AddState and AddTransition return references into vectors,
 * so finish configuring one item before adding another of its kind to the same layer.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

const AnimatorState* AnimatorLayer::FindState(const std::string& stateName) const {
    int i = FindStateIndex(stateName);
    return i < 0 ? nullptr : &states[static_cast<size_t>(i)];
}

// Names are not kept unique, so among duplicates the first state added wins.
int AnimatorLayer::FindStateIndex(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {
    // Layer falls back to index 0, so this base layer must exist from the start.
    layers_.emplace_back();
}

AnimatorController& AnimatorController::AddParameter(std::string paramName,
                                                     AnimatorControllerParameterType type) {
    // A known name changes type in place and keeps its stored defaults, so parameter names stay
    // unique.
    for (auto& p : parameters_)
        if (p.name == paramName) {
            p.type = type;
            return *this;
        }
    AnimatorControllerParameter p;
    p.name = std::move(paramName);
    p.type = type;
    parameters_.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string paramName, float value) {
    AddParameter(paramName, AnimatorControllerParameterType::Float);
    // The entry exists by now, new or old, so declaring a float again overwrites its default.
    for (auto& p : parameters_)
        if (p.name == paramName) p.defaultFloat = value;
    return *this;
}

AnimatorController& AnimatorController::AddInt(std::string paramName, int value) {
    AddParameter(paramName, AnimatorControllerParameterType::Int);
    for (auto& p : parameters_)
        if (p.name == paramName) p.defaultInt = value;
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string paramName, bool value) {
    AddParameter(paramName, AnimatorControllerParameterType::Bool);
    for (auto& p : parameters_)
        if (p.name == paramName) p.defaultBool = value;
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string paramName) {
    return AddParameter(std::move(paramName), AnimatorControllerParameterType::Trigger);
}

AnimatorLayer& AnimatorController::Layer(int index) {
    // With two layers, index 2 or -1 logs a warning and the caller then edits layer 0.
    if (index < 0 || index >= static_cast<int>(layers_.size())) {
        Log::Warning("AnimatorController '" + name_ + "': no layer " + std::to_string(index) +
                     "; using the base layer");
        return layers_[0];
    }
    return layers_[static_cast<size_t>(index)];
}

AnimatorState& AnimatorController::AddState(std::string stateName, float length, bool loop, int layer) {
    AnimatorState s;
    s.name = std::move(stateName);
    s.length = length;
    s.loop = loop;
    auto& states = Layer(layer).states;
    states.push_back(std::move(s));
    return states.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to, int layer) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    auto& list = Layer(layer).transitions;
    list.push_back(std::move(t));
    return list.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to, int layer) {
    return AddTransition("", std::move(to), layer);
}

void AnimatorController::SetDefaultState(std::string stateName, int layer) {
    Layer(layer).defaultState = std::move(stateName);
}

int AnimatorController::AddLayer(std::string layerName) {
    AnimatorLayer l;
    l.name = std::move(layerName);
    layers_.push_back(std::move(l));
    // The base layer already holds index 0, so the first call returns 1.
    return static_cast<int>(layers_.size()) - 1;
}

// The result points into parameters_, so do not keep it across a call that adds a parameter.
const AnimatorControllerParameter* AnimatorController::FindParameter(const std::string& paramName) const {
    for (const auto& p : parameters_)
        if (p.name == paramName) return &p;
    return nullptr;
}

}  // namespace engine
