/*
 * Runs a particle emitter as a small state machine and turns its live particles into one draw
 * item. Update scales the frame time and hands it to Step, which ages particles, removes dead ones
 * and then emits new ones through Spawn; Simulate drives the same Step in short slices. state_
 * tells whether time passes and emitting_ whether new particles come, so a system can be playing
 * with its emission over. Once emission has ended and no particle is left, FinishStop ends the run
 * and carries out the stop action.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

template <typename Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

// Resuming from pause keeps the cycle position, carry and burst counts, and a system already
// emitting is left alone. From stopped, or from playing with emission over, a new run begins, and
// particles still alive are kept.
void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        ps.autoPlayPending_ = false;
        if (ps.state_ == State::Paused) {
            ps.state_ = State::Playing;
            return;
        }
        if (ps.state_ == State::Playing && ps.emitting_) return;
        ps.state_ = State::Playing;
        ps.emitting_ = true;
        ps.delayLeft_ = ps.startDelay;
        ps.cycleTime_ = 0.0f;
        ps.emitCarry_ = 0.0f;
        ps.burstsFired_.assign(ps.emission.bursts.size(), 0);
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
        ps.autoPlayPending_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
        if (ps.state_ == State::Stopped) return;
        ps.emitting_ = false;
        // A paused system gets no time from Update, so it must play again for its remaining
        // particles to die and FinishStop to be reached.
        if (ps.state_ == State::Paused) ps.state_ = State::Playing;
        if (ps.particles_.empty()) ps.FinishStop();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        ps.autoPlayPending_ = false;
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForSelfAndChildren(withChildren, [t, restart](ParticleSystem& ps) {
        if (restart) {
            ps.particles_.clear();
            // Setting the state directly skips the stop action and keeps Play from merely resuming
            // or returning early.
            ps.state_ = State::Stopped;
            ps.Play(false);
        } else if (ps.state_ == State::Stopped) {
            ps.Play(false);
        }
        // Small steps so rate emission and ageing interleave as in real time.
        const float step = 1.0f / 30.0f;
        float left = t * ps.simulationSpeed;
        while (left > 0.0f && ps.state_ != State::Stopped) {
            float dt = std::min(step, left);
            ps.Step(dt);
            left -= dt;
        }
        // Left paused so that Update does not carry the run on; Play resumes from here.
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

void ParticleSystem::OnEnable() {
    // The start waits for the next Update, so a Play, Stop or Pause call before then cancels it.
    if (playOnAwake) autoPlayPending_ = true;
}

void ParticleSystem::OnDisable() {
    autoPlayPending_ = false;
    particles_.clear();
    state_ = State::Stopped;
    emitting_ = false;
}

void ParticleSystem::Update() {
    if (autoPlayPending_) {
        autoPlayPending_ = false;
        if (playOnAwake) Play(false);
    }
    if (state_ != State::Playing) return;
    const Time& t = engine().time();
    float dt = (useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * simulationSpeed;
    if (dt <= 0.0f) return;
    Step(dt);
}

// Ageing comes before emission, so a particle spawned in this step starts at age 0 and first moves
// in the next.
void ParticleSystem::Step(float dt) {
    // Age and move.
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    if (emitting_) {
        if (burstsFired_.size() != emission.bursts.size()) burstsFired_.resize(emission.bursts.size(), 0);
        float t = dt;
        // Emission gets what the delay leaves over: 0.02 of delay in a step of 0.05 leaves 0.03.
        if (delayLeft_ > 0.0f) {
            float used = std::min(delayLeft_, t);
            delayLeft_ -= used;
            t -= used;
        }
        // The floor keeps the loop below advancing; a looping system with duration 0 would
        // otherwise never use up t.
        const float cycleLength = std::max(duration, 0.01f);
        while (t > 0.0f && emitting_) {
            float use = std::min(t, std::max(cycleLength - cycleTime_, 0.0f));
            float to = cycleTime_ + use;
            if (emission.enabled) {
                // Whole particles spawn and the fraction waits: at rate 10, a use of 0.25 gives
                // 2.5, so 2 spawn, and the next 0.25 brings the carry to 3.0, so 3 spawn.
                emitCarry_ += emission.rateOverTime * use;
                int n = static_cast<int>(std::floor(emitCarry_));
                emitCarry_ -= static_cast<float>(n);
                Spawn(n);
                for (size_t i = 0; i < emission.bursts.size(); ++i) {
                    const ParticleBurst& b = emission.bursts[i];
                    int cycles = b.cycleCount > 0 ? b.cycleCount : 1 << 20;
                    // The counter, not the time, marks what has fired. With time 0.5, interval 0.2
                    // and cycleCount 0, a cycle of 1 second fires at 0.5, 0.7 and 0.9 and stops
                    // before 1.1.
                    while (burstsFired_[i] < cycles) {
                        float at =
                            b.time + static_cast<float>(burstsFired_[i]) * std::max(b.repeatInterval, 1e-3f);
                        if (at >= cycleLength || at > to) break;
                        Spawn(b.count);
                        ++burstsFired_[i];
                    }
                }
            }
            cycleTime_ = to;
            t -= use;
            if (cycleTime_ >= cycleLength) {
                if (looping) {
                    cycleTime_ = 0.0f;
                    burstsFired_.assign(emission.bursts.size(), 0);
                } else {
                    emitting_ = false;
                }
            }
        }
    }
    if (!emitting_ && particles_.empty()) FinishStop();
}

// Stops at maxParticles and drops the rest: with a limit of 1000 and 995 alive, a count of 10 adds
// 5. A count of zero or less adds nothing.
void ParticleSystem::Spawn(int count) {
    Vector3 origin = transform()->position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float angle = engine().random().Range(0.0f, 2.0f * Mathf::PI);
        Particle p;
        p.position = origin;
        p.velocity = Vector3{std::cos(angle), std::sin(angle), 0} * startSpeed;
        p.lifetime = std::max(startLifetime, 1e-4f);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::FinishStop() {
    if (state_ == State::Stopped) return;
    // Set before the action runs, so a call back into FinishStop returns at once.
    state_ = State::Stopped;
    emitting_ = false;
    switch (stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            engine().Destroy(gameObject());
            break;
        case ParticleSystemStopAction::Callback: {
            // A callback may destroy the object, so this reference is tested before each
            // component.
            Ref<SceneObject> self(gameObject());
            for (Component* c : gameObject()->GetComponents<Component>()) {
                if (!self) break;
                if (c->IsAlive()) c->OnParticleSystemStopped();
            }
            break;
        }
    }
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return Renderer::bounds();
    Vector3 lo = particles_[0].position, hi = lo;
    float pad = 0.0f;
    for (const Particle& p : particles_) {
        lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y), std::min(lo.z, p.position.z)};
        hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y), std::max(hi.z, p.position.z)};
        pad = std::max(pad, p.size * 0.5f);
    }
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f + Vector3{pad, pad, 0}};
}

void ParticleSystem::CollectDrawItems(std::vector<DrawItem>& out) const {
    if (particles_.empty()) return;
    DrawItem item;
    item.kind = DrawItemKind::Particles;
    item.rect = RectOf(bounds());
    item.color = startColor;
    for (const Particle& p : particles_) {
        item.points.push_back(p.position);
        item.sizes.push_back(p.size);
        // Fade out over the last third of life.
        float fade = Mathf::Clamp01((p.lifetime - p.age) / (p.lifetime / 3.0f));
        // With lifetime 3 the alpha stays full until age 2 and is halved at 2.5.
        item.colors.push_back(p.color.WithAlpha(p.color.a * fade));
    }
    out.push_back(std::move(item));
}

}  // namespace engine
