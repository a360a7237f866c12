#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/scene/Object.h"

namespace engine {

class AudioClip;
class AudioSource;

// One sound that started: what the desktop front end turns into a short tone and tests read back.
struct AudioStartRecord {
    std::string clipName;
    std::string sourceName;  // the source's object
    float volume = 1.0f;     // as heard: after mute, mixer group and listener volume
    float pitch = 1.0f;
    float clipLength = 0.0f;
    bool oneShot = false;
    bool loop = false;
    double time = 0.0;  // unscaled clock
};

// Advances every audio source on unscaled time, holds the listener's volume and pause, and keeps the log
// of starts. The log keeps the latest maxLogEntries starts.
class AudioSystem : public EngineSystem {
public:
    using Output = std::function<void(const AudioStartRecord&)>;

    int Order() const override { return 200; }
    void Update(Engine& engine, float dt, float unscaledDt) override;

    float listenerVolume = 1.0f;
    bool listenerPaused = false;
    size_t maxLogEntries = 10000;

    void Add(AudioSource* source);
    void Remove(AudioSource* source);

    void RecordStart(const AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot);
    const std::deque<AudioStartRecord>& log() const { return log_; }
    void ClearLog() { log_.clear(); }
    int CountStarts(const std::string& clipName) const;
    // Called for every start (the front end's tone generator).
    void SetOutput(Output output) { output_ = std::move(output); }

private:
    std::vector<Ref<AudioSource>> sources_;
    std::deque<AudioStartRecord> log_;
    Output output_;
};

}  // namespace engine
