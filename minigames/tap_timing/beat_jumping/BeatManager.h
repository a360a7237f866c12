#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}

// One pulse train of the beat clock: `_steps` pulses per beat.
struct Intervals {
    float _steps = 1.0f;
    int _lastInterval = -1;

    // The length of one pulse in seconds.
    float GetIntervalLength(float bpm) const { return 60.0f / (_steps * bpm); }
    // True (and the pulse noted) when the play position, counted in pulses, reached a new whole pulse.
    bool CheckForNewInterval(float interval);
};

namespace MiniGame::HorseRacing {

// The beat clock: follows the music's play position and raises one beat pulse per new pulse index.
class BeatManager : public engine::Component {
public:
    float _bpm = 120.0f;
    engine::Ref<engine::AudioSource> audioSource;
    Intervals interval;

    void Update() override;
};

// A decoration that pops with the beat and shrinks back.
class PopWithBeat : public engine::Component {
public:
    float popSize = 1.2f;
    float returnSpeed = 5.0f;
    engine::Vector3 startSize{1, 1, 1};

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Pop();

private:
    bool sized_ = false;
    int token_ = 0;
};

}  // namespace MiniGame::HorseRacing
