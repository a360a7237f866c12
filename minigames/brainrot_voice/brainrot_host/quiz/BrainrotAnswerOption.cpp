/*
 * Fills one answer button with its tap action and its picture; a quiz calls both again for each
 * question, as the buttons are reused.
 */
#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotAnswerOption.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Minigame::ValdekJO {

void BrainrotAnswerOption::SetUpAnswerEvent(std::function<void()> action) {
    if (!button) return;
    // Without this the action of the previous question would also run on a tap.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void BrainrotAnswerOption::SetUpAnswerImage(const std::string& characterSprite) {
    // An empty name clears the picture, so none is left over from the last question.
    if (characterImage)
        characterImage->setSprite(
            characterSprite.empty() ? nullptr : engine::SpriteLibrary::Of(engine()).Get(characterSprite));
}

}  // namespace Minigame::ValdekJO
