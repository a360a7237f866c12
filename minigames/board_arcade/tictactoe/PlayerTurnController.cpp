/*
 * Runs the first-side chooser and keeps its two symbol images in step with the chosen skins. A
 * press flips the side to move through the GameManager, records the result as the first side and
 * animates the images into each other's places. Skin changes arrive by polling the manager's
 * isChangeSkin flag, which Update clears once the sprites are reloaded.
 */
#include "minigames/board_arcade/tictactoe/PlayerTurnController.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"

namespace TicTacToe::SamoLD {

void PlayerTurnController::Start() {
    TakeSprites();
    engine::Ref<PlayerTurnController> self(this);
    if (switchTurnButton)
        switchTurnButton->onClick.AddListener([self] {
            if (PlayerTurnController* p = self.get()) p->SwitchTurnButton();
        });
}

void PlayerTurnController::Update() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->isChangeSkin) return;
    TakeSprites();
    gm->isChangeSkin = false;
}

void PlayerTurnController::TakeSprites() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    if (fristTurnImage) fristTurnImage->setSprite(engine::SpriteLibrary::Load(gm->XPrefab.sprite));
    if (lastTurnImage) lastTurnImage->setSprite(engine::SpriteLibrary::Load(gm->OPrefab.sprite));
}

// The click is played even when the cooldown rejects the press. The one-second cooldown outlasts
// the half-second move, so a following press reads resting positions rather than halfway ones.
void PlayerTurnController::SwitchTurnButton() {
    GameManager::ButtonClick();
    GameManager* gm = GameManager::instance.get();
    float now = static_cast<float>(engine().time().time);
    if (!gm || now - lastSwitchTurn < kSwitchCooldown) return;
    lastSwitchTurn = now;
    gm->SwitchTurn();
    // Read after SwitchTurn has flipped the side, so the new side to move becomes the first side.
    gm->fristTurn = gm->PlayerTurnCurrent;

    engine::RectTransform* a =
        fristTurnImage ? fristTurnImage->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    engine::RectTransform* b =
        lastTurnImage ? lastTurnImage->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!a || !b) return;
    // Both positions are taken before either tween is made, so each image heads for where the
    // other stood.
    engine::Vector2 posA = a->anchoredPosition();
    engine::Vector2 posB = b->anchoredPosition();
    engine::SequenceHandle seq = engine::Tween::Sequence();
    seq.Join(engine::Tweens::DOAnchorPos(a, posB, kMoveSeconds));
    seq.Join(engine::Tweens::DOAnchorPos(b, posA, kMoveSeconds));
    // Each image grows to 1.2 and returns to 1.0 in 2 * 0.15 = 0.3 seconds, joined to run
    // alongside the move.
    for (engine::RectTransform* rt : {a, b}) {
        engine::SequenceHandle punch = engine::Tween::Sequence();
        punch.Append(engine::Tweens::DOScale(rt->transform(), kPunchScale, kPunchSeconds));
        punch.Append(engine::Tweens::DOScale(rt->transform(), 1.0f, kPunchSeconds));
        seq.Join(punch);
    }
}

}  // namespace TicTacToe::SamoLD
