/*
 * Declares a quiz variant that only supplies content; the flow of questions, timer and results
 * stays in the base class.
 */
#pragma once

#include <string>
#include <vector>

#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotQuiz.h"

namespace engine {
class Image;
}

namespace Minigame::ValdekJO {

// Who is the named character, among four pictures.
class BrainrotMemeTestManager : public BrainrotQuiz {
protected:
    std::vector<std::string> AllNames() const override;
    void ShowQuestion(const std::string& name) override;
    // Returns the option's own picture, whatever name is asked.
    std::string OptionPicture(const std::string& option, const std::string& asked) const override;
    std::string SongOf(const std::string& name) const override;
};

}  // namespace Minigame::ValdekJO
