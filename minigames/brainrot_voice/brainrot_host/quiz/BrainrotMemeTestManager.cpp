/*
 * Supplies the quiz with its names, question text, pictures and songs from the character table.
 * Unlike the difference quiz, each option shows its own character, so the wrong answers are other
 * characters' pictures.
 */
#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotMemeTestManager.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Minigame::ValdekJO {

namespace {

std::string MemeWhoIs(const std::string& name) {
    return std::string("<color=#672478>Who is </color>").append(name).append("?");
}

}  // namespace

std::vector<std::string> BrainrotMemeTestManager::AllNames() const {
    std::vector<std::string> names;
    for (const auto& c : brainRotData.characters) names.push_back(c.name);
    return names;
}
void BrainrotMemeTestManager::ShowQuestion(const std::string& name) {
    if (question) question->setText(MemeWhoIs(name));
}
// The asked name is not needed, since the option alone decides the picture. An option missing from
// the table gives an empty name, which leaves the button without a picture.
std::string BrainrotMemeTestManager::OptionPicture(const std::string& option, const std::string&) const {
    const auto* c = brainRotData.Find(option);
    return c ? c->characterImage : "";
}
std::string BrainrotMemeTestManager::SongOf(const std::string& name) const {
    const auto* c = brainRotData.Find(name);
    return c ? c->songChar : "";
}

}  // namespace Minigame::ValdekJO
