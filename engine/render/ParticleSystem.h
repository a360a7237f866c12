#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle
    int count = 1;
    int cycleCount = 1;  // 0: repeat for the whole cycle
    float repeatInterval = 0.01f;
};

struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color = Color::white();
};

// A simple particle emitter: particles are spawned by rate and bursts, fly straight at their start speed
// in a random direction in the x-y plane, and die at the end of their lifetime.
//
// Playing covers emitting and the time after it while particles still live: after Stop (keeping the
// particles) or the end of a non-looping run, the system keeps playing until its last particle dies, then
// it is stopped and the stop action runs (Callback sends OnParticleSystemStopped to every component of
// the object).
class ParticleSystem : public Renderer {
public:
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    ParticleEmission emission;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Spawns particles at once (also when not playing).
    void Emit(int count);
    // Advances the simulation by t seconds at once; with restart it starts again from the beginning first.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    bool IsAlive() const { return isPlaying() || !particles_.empty(); }

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return isPlaying() && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Bounds bounds() const override;
    bool HasContent() const override { return !particles_.empty(); }
    void CollectDrawItems(std::vector<DrawItem>& out) const override;

private:
    enum class State { Stopped, Playing, Paused };
    template <typename Fn>
    void ForSelfAndChildren(bool withChildren, Fn fn);
    void Step(float dt);
    void Spawn(int count);
    void FinishStop();

    State state_ = State::Stopped;
    bool emitting_ = false;
    bool autoPlayPending_ = false;
    float delayLeft_ = 0.0f;
    float cycleTime_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::vector<int> burstsFired_;
    std::vector<Particle> particles_;
};

}  // namespace engine
