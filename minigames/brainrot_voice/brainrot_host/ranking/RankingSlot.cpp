/*
 * Holds the view and the used state of one rank. The manager calls Init once with the tap handler,
 * then switches the button with Disable and Enable around each roll; when the rank is chosen it
 * sets the picture and marks the slot used.
 */
#include "minigames/brainrot_voice/brainrot_host/ranking/RankingSlot.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TobiRK::Minigame::BrainRot::Ranking {

// The index counts from 0 and the label from 1, so slot 0 reads "1". Old listeners are removed
// first, so one tap runs one handler.
void RankingSlot::Init(int defaultText, std::function<void()> onClick) {
    if (slotImage) slotImage->setSprite(nullptr);
    if (txtSlotText) txtSlotText->setText(std::to_string(defaultText + 1));
    if (button) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(onClick));
    }
}

void RankingSlot::SetCharacterImage(const std::string& characterSprite, const std::string& name) {
    if (objIcon) objIcon->SetActive(true);
    if (slotImage) slotImage->setSprite(engine::SpriteLibrary::Of(engine()).Get(characterSprite));
    if (txtName) txtName->setText(name);
    if (doMoveText) doMoveText->DORestart();
}

void RankingSlot::SetTop(const std::string& spriteTop) {
    if (!imgTop) return;
    imgTop->setSprite(engine::SpriteLibrary::Of(engine()).Get(spriteTop));
    imgTop->gameObject()->SetActive(true);
}

void RankingSlot::Disable() {
    if (button) button->setInteractable(false);
}

// A used slot stays locked whatever the caller asks.
void RankingSlot::Enable() {
    if (button && !IsUsed) button->setInteractable(true);
}

}  // namespace TobiRK::Minigame::BrainRot::Ranking
