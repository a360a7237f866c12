/*
 * Quiz variant in which a question's "name" is really the position of an entry in the emoji table,
 * written as text. AllNames hands out those positions, the base quiz passes them back, and Entry
 * turns them into table rows for the two halves and the option pictures.
 */
#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotQuizEmoji.h"

#include <cstdlib>

#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"

namespace Minigame::ValdekJO {

const BrainrotEmojiEntry* BrainrotQuizEmoji::Entry(const std::string& index) const {
    // atoi gives 0 for text that is not a number, so such a key means the first entry; with five
    // entries "4" is the last and "5" gives null.
    int i = std::atoi(index.c_str());
    return i >= 0 && i < static_cast<int>(dataBrainrotEmoji.emojiEntries.size())
               ? &dataBrainrotEmoji.emojiEntries[static_cast<size_t>(i)]
               : nullptr;
}
std::vector<std::string> BrainrotQuizEmoji::AllNames() const {
    std::vector<std::string> indices;
    for (size_t i = 0; i < dataBrainrotEmoji.emojiEntries.size(); ++i) indices.push_back(std::to_string(i));
    return indices;
}
void BrainrotQuizEmoji::ShowQuestion(const std::string& name) {
    const BrainrotEmojiEntry* e = Entry(name);
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(engine());
    if (imgMerge1) imgMerge1->setSprite(e ? sprites.Get(e->mergeSpriteA) : nullptr);
    if (imgMerge2) imgMerge2->setSprite(e ? sprites.Get(e->mergeSpriteB) : nullptr);
}
// A key outside the table gives an empty picture name.
std::string BrainrotQuizEmoji::OptionPicture(const std::string& option, const std::string&) const {
    const BrainrotEmojiEntry* e = Entry(option);
    return e ? e->originalSprite : "";
}

void BrainrotQuizEmoji::PlayQuestionSound(const std::string&) {
    if (soundAll) soundAll->PlayFxSound(0);
}
void BrainrotQuizEmoji::PlayRightSound() {
    if (soundAll) soundAll->PlayFxSound(1);
}
void BrainrotQuizEmoji::PlayLoseSound() {
    if (soundAll) soundAll->PlayFxSound(2);
}

}  // namespace Minigame::ValdekJO
