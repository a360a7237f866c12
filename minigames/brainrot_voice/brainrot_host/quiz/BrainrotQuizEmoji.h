#pragma once

#include <string>
#include <vector>

#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotQuiz.h"

namespace engine {
class Image;
}

namespace Minigame::ValdekJO {

// Which character do two merged halves make, among four pictures; always five random entries in 30 s.
class BrainrotQuizEmoji : public BrainrotQuiz {
public:
    std::vector<BrainrotEmojiEntry> emojiEntries;
    engine::Ref<engine::Image> imgMerge1;
    engine::Ref<engine::Image> imgMerge2;

protected:
    std::vector<std::string> AllNames() const override;
    void ShowQuestion(const std::string& name) override;
    std::string OptionPicture(const std::string& option, const std::string& asked) const override;
    std::string SongOf(const std::string&) const override { return ""; }

private:
    const BrainrotEmojiEntry* Entry(const std::string& index) const;
};

}  // namespace Minigame::ValdekJO
