/*
 * Offers the skin choice at the start to a player with a high score above 0, and opens the
 * gameplay UI a moment after the choice or the refusal. It also keeps a group of sprites in step
 * with SR, copying its colour and enabled state to them.
 */
#include "minigames/board_arcade/flappydunk/SpriteController.h"

#include "core/ui/UIChooseSkinAll.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/flappydunk/GameManager.h"

namespace FlappyDunk::SamoLD {

void SpriteController::Start() {
    // TurnOnLobby calls this by name, so it is registered before the early return below.
    RegisterInvokable("ShowLobby", [this] {
        if (gameplayUI) gameplayUI->SetActive(true);
    });
    GameManager* gm = GameManager::instance.get();
    // From the second visit with a score on, the ball's skin is offered before the run.
    if (!uIChooseSkinAll || !gm || gm->currentHighestScore <= 0) return;
    uIChooseSkinAll->Show(true, true);
    uIChooseSkinAll->Init();
    // The chooser keeps these callbacks, so each tests its reference before using the controller.
    engine::Ref<SpriteController> self(this);
    uIChooseSkinAll->ActionTouchBtn = [self] {
        if (self) self->ChangeSkinBall();
    };
    uIChooseSkinAll->ActionNoThank = [self] {
        if (self) self->NoThank();
    };
    // Stays hidden until ShowLobby runs; both callbacks lead there through TurnOnLobby.
    if (gameplayUI) gameplayUI->SetActive(false);
}

void SpriteController::SetSpriteComponent() {
    if (!SR) return;
    for (auto& sprite : sprites) {
        if (engine::SpriteRenderer* s = sprite.get()) {
            s->color = SR->color;
            s->setEnabled(SR->enabled());
        }
    }
}

void SpriteController::SetAlpha(float alpha) {
    if (!SR) return;
    // SR is changed first because the others are copied from it.
    SR->color = SR->color.WithAlpha(alpha);
    SetSpriteComponent();
}

void SpriteController::ChangeSkinBall() {
    if (uIChooseSkinAll) ChangeSkinBall(uIChooseSkinAll->numChooseFinal);
}

void SpriteController::ChangeSkinBall(int num) {
    // A number outside the list keeps the present sprite, and the lobby opens all the same.
    if (SR && num >= 0 && num < static_cast<int>(ballSpriteList.size()))
        SR->sprite = engine::SpriteLibrary::Of(engine()).Get(ballSpriteList[static_cast<size_t>(num)]);
    TurnOnLobby();
}

void SpriteController::NoThank() {
    TurnOnLobby();
}

void SpriteController::TurnOnLobby() {
    // Drops a call still waiting, so repeated presses open the lobby once, timed from the last.
    CancelInvoke("ShowLobby");
    Invoke("ShowLobby", kLobbyDelay);
}

}  // namespace FlappyDunk::SamoLD
