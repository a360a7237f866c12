/*
 * Shows whose turn it is by pulsing one of two displays. OnEnable reads the sprites and the second
 * side's label from GameManager, starts the pulse for the current side and subscribes, so that
 * each OnSwitchTurn event chooses the display again. OnDisable ends both the subscription and the
 * tween.
 */
#include "minigames/board_arcade/tictactoe/AvatarInGameSetUp.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"
#include "minigames/board_arcade/tictactoe/ObserverManager.h"

namespace TicTacToe::SamoLD {

void AvatarInGameSetUp::OnEnable() {
    GameManager* gm = GameManager::instance.get();
    if (gm) {
        // The side to move at this moment gets the first display, whereas SwitchTurnAnim goes by
        // fristTurn; the two agree when the component is enabled on the first side's turn.
        bool xToMove = gm->PlayerTurnCurrent == PlayerTurn::Player_X;
        const std::string& toMove = xToMove ? gm->XPrefab.sprite : gm->OPrefab.sprite;
        const std::string& other = xToMove ? gm->OPrefab.sprite : gm->XPrefab.sprite;
        if (fristTurnImage) fristTurnImage->setSprite(engine::SpriteLibrary::Load(toMove));
        if (lastTurnImage) lastTurnImage->setSprite(engine::SpriteLibrary::Load(other));
        if (lastTurnText)
            lastTurnText->setText(gm->AIDifficultyCurrent != AIDifficulty::None ? "AI" : "Player");
    }
    SwitchTurnAnim();
    engine::Ref<AvatarInGameSetUp> self(this);
    subscription_ = ObserverManager::OnSwitchTurn.Subscribe([self] {
        if (AvatarInGameSetUp* a = self.get()) a->SwitchTurnAnim();
    });
}

void AvatarInGameSetUp::OnDisable() {
    ObserverManager::OnSwitchTurn.Unsubscribe(subscription_);
    subscription_ = 0;
    pulse_.Kill();
    pulsing_.reset();
}

void AvatarInGameSetUp::SwitchTurnAnim() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    if (gm->PlayerTurnCurrent == gm->fristTurn)
        Pulse(fristTurnObj.get(), lastTurnObj.get());
    else
        Pulse(lastTurnObj.get(), fristTurnObj.get());
}

void AvatarInGameSetUp::Pulse(engine::SceneObject* target, engine::SceneObject* other) {
    if (other) other->transform()->setLocalScale(engine::Vector3::one());
    // The old tween loops without end, so it is stopped before its handle is overwritten. The
    // target then goes back to scale 1, so the new pulse swings between 1 and 1.1.
    pulse_.Kill();
    pulsing_ = target;
    if (!target) return;
    target->transform()->setLocalScale(engine::Vector3::one());
    pulse_ = engine::Tweens::DOScale(target->transform(), kPulseScale, kPulseSeconds);
    pulse_.SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
}

}  // namespace TicTacToe::SamoLD
