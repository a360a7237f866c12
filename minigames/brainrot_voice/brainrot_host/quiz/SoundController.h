#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class SoundAll;

namespace Minigame::ValdekJO {

// The quizzes' sounds: a spoken question followed by the character's song, the right-answer sound and the
// lose sound (which first cuts a spoken question short).
class SoundController : public engine::Component {
public:
    engine::Ref<SoundAll> soundAll;  // [0] the spoken question, [1] right, [2] lose
    float questionSeconds = 0.8f;

    void PlayVoiceQuestion(const std::string& songClip);
    void PlayRight();
    void PlayLose();
    // The shooting's shot, and a character's song on its own.
    void PlayShot() { PlayRight(); }
    void PlayCharacterVoice(const std::string& songClip);

private:
    engine::Routine SongAfterQuestion(std::string clip);
    engine::RoutineHandle voice_;
};

}  // namespace Minigame::ValdekJO
