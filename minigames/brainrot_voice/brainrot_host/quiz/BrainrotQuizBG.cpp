/*
 * Quiz variant whose hooks pass characters around by name and look them up again at each step. The
 * question shows the BG picture and the buttons the character picture, both from the tiered table;
 * a right answer swaps the question picture for the one in the plain table.
 */
#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotQuizBG.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Minigame::ValdekJO {

std::vector<std::string> BrainrotQuizBG::AllNames() const {
    std::vector<std::string> names;
    for (const auto& c : brainRotCharacterData.characters) names.push_back(c.name);
    return names;
}
void BrainrotQuizBG::ShowQuestion(const std::string& name) {
    const auto* c = brainRotCharacterData.Find(name);
    // An unknown name clears the picture, so the previous question's does not stay up.
    if (questionImage) questionImage->setSprite(c ? engine::SpriteLibrary::Of(engine()).Get(c->BG) : nullptr);
}
std::string BrainrotQuizBG::OptionPicture(const std::string& option, const std::string&) const {
    const auto* c = brainRotCharacterData.Find(option);
    return c ? c->characterImage : "";
}
std::string BrainrotQuizBG::SongOf(const std::string& name) const {
    const auto* c = brainRotCharacterData.Find(name);
    return c ? c->songChar : "";
}
void BrainrotQuizBG::OnRightAnswer(const std::string& name) {
    const auto* full = brainRotData.Find(name);
    if (questionImage && full)
        questionImage->setSprite(engine::SpriteLibrary::Of(engine()).Get(full->characterImage));
}

}  // namespace Minigame::ValdekJO
