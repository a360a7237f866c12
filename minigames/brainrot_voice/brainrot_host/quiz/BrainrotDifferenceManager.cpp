/*
 * Supplies the quiz with names, question text, pictures and songs from its character table, for a
 * round in which the real picture stands against an altered one. The base quiz calls these
 * overrides while it loads a question.
 */
#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotDifferenceManager.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Minigame::ValdekJO {

namespace {

std::string WhoIs(const std::string& name) {
    return std::string("<color=#672478>Who is </color>").append(name).append("?");
}

}  // namespace

std::vector<std::string> BrainrotDifferenceManager::AllNames() const {
    std::vector<std::string> names;
    for (const auto& c : brainRotCharacterData.characters) names.push_back(c.name);
    return names;
}
void BrainrotDifferenceManager::ShowQuestion(const std::string& name) {
    if (question) question->setText(WhoIs(name));
}
// The lookup goes by the asked name, not the option's, so a wrong option lends only its place: its
// own character is never shown. An unknown name gives an empty picture.
std::string BrainrotDifferenceManager::OptionPicture(const std::string& option,
                                                     const std::string& asked) const {
    const auto* c = brainRotCharacterData.Find(asked);
    if (!c) return "";
    // The wrong button shows the asked character's altered twin.
    return option == asked ? c->characterImage : c->BG;
}
// An unknown character yields an empty song name.
std::string BrainrotDifferenceManager::SongOf(const std::string& name) const {
    const auto* c = brainRotCharacterData.Find(name);
    return c ? c->songChar : "";
}

}  // namespace Minigame::ValdekJO
