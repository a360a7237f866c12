#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

namespace Parvand::Game1 {

class RythmAnimBase;

// One song: its note clips in order.
struct DataRythmBox {
    std::vector<engine::AudioClipRef> listNoteOfSong;
    int GetNumOfNote() const { return static_cast<int>(listNoteOfSong.size()); }
    engine::AudioClipRef GetNote(int noteId) const;
};

// The rhythm box: every press on a pad plays the next note of the current song, so random tapping
// performs a known tune; a finished song draws a new random one. No score, no end, nothing saved.
class RythmBoxPlayer : public engine::Component {
public:
    static constexpr const char* kWord = "rhythmbox";
    static constexpr const char* kTitle = "Rhythm Box";
    std::vector<DataRythmBox> listDataRythmBox;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Camera> mainCamera;
    std::vector<engine::Ref<RythmAnimBase>> pads;
    float smooth = 0.8f;

    void Start() override;
    void Update() override;
    void GetNewSong();
    void PlayCurrentNote();
    void SetNextNote();
    // Plays a whole random song by itself; the taps' place in their song is left alone.
    void Play();
    int CurrentSong() const { return currentSong_; }
    int CurrentNoteIndex() const { return currentNoteIndex_; }

private:
    engine::Routine IePlayRythmBox(int song);
    int currentSong_ = -1;
    int currentNoteIndex_ = 0;
    RythmAnimBase* held_ = nullptr;
};

}  // namespace Parvand::Game1
