#pragma once

#include <string>
#include <vector>

#include "minigames/brainrot_voice/brainrot_host/DataBrainrotEmoji.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotQuiz.h"

namespace engine {
class Image;
}
class SoundAll;

namespace Minigame::ValdekJO {

// Which character do two merged halves make, among four pictures; always five random entries in 30 s. Its
// own effect list plays a chime at each question (0), the right answer (1) and the loss (2); nothing is
// spoken.
class BrainrotQuizEmoji : public BrainrotQuiz {
public:
    TobiRK::Minigame::BrainRot::Minigames::DataBrainrotEmoji dataBrainrotEmoji;
    engine::Ref<engine::Image> imgMerge1;
    engine::Ref<engine::Image> imgMerge2;
    engine::Ref<SoundAll> soundAll;

protected:
    std::vector<std::string> AllNames() const override;
    void ShowQuestion(const std::string& name) override;
    std::string OptionPicture(const std::string& option, const std::string& asked) const override;
    std::string SongOf(const std::string&) const override { return ""; }
    void PlayQuestionSound(const std::string& name) override;
    void PlayRightSound() override;
    void PlayLoseSound() override;

private:
    const BrainrotEmojiEntry* Entry(const std::string& index) const;
};

}  // namespace Minigame::ValdekJO
