#pragma once

#include <string>
#include <vector>

#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotQuiz.h"

namespace engine {
class Image;
}

namespace Minigame::ValdekJO {

// Whose second picture is shown, among six.
class BrainrotQuizBG : public BrainrotQuiz {
protected:
    std::vector<std::string> AllNames() const override;
    void ShowQuestion(const std::string& name) override;
    std::string OptionPicture(const std::string& option, const std::string& asked) const override;
    std::string SongOf(const std::string& name) const override;
    void OnRightAnswer(const std::string& name) override;
    // A tap on a locked row still buzzes.
    bool VibratesOnEveryLoss() const override { return true; }
};

}  // namespace Minigame::ValdekJO
