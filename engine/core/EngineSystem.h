#pragma once

namespace engine {

class Engine;

// A module that takes part in the frame (physics, tweens, UI events, animators, audio).
// Systems are created on first use through Engine::System<T>() and run in ascending Order(), then in the
// order they were created. Each hook runs at its place in the frame:
//   Input        after the frame's input events were queued, before first-frame steps
//   FixedStep    inside each fixed step, after the physics-step hooks of components
//   Update       after per-frame hooks, routines and delayed calls (scaled and unscaled frame time)
//   LateUpdate   after late hooks
//   EndFrame     after end-of-frame waits and scene loads, before drawing
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual int Order() const { return 0; }
    virtual void Input(Engine&) {}
    virtual void FixedStep(Engine&, float /*fixedDt*/) {}
    virtual void Update(Engine&, float /*dt*/, float /*unscaledDt*/) {}
    virtual void LateUpdate(Engine&, float /*dt*/, float /*unscaledDt*/) {}
    virtual void EndFrame(Engine&) {}
};

}  // namespace engine
