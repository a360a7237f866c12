/*
 * Holds the flow both tile-matching games share: the current manager, the level start and the
 * single revive of a scene load. A time-out enters through ShowUIRevive, and the popup's answers
 * come back through the handlers set by BindRevive, leading to Revive or GameOver. The flags
 * isRevive and checkLose carry the state between these steps.
 */
#include "minigames/board_arcade/onet/OnetGame.h"

#include "core/game/GameManager.h"
#include "core/ui/UiRevive.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/onet/ExtraTime.h"
#include "minigames/board_arcade/onet/ReshuffleTiles.h"
#include "minigames/board_arcade/onet/TilesMatchChecker.h"

namespace Onet {

namespace {
engine::Ref<OnetGame>& CurrentRef() {
    static engine::Ref<OnetGame> current;
    return current;
}
}  // namespace

OnetGame* OnetGame::Current() {
    return CurrentRef().get();
}

void OnetGame::Awake() {
    CurrentRef() = this;
}

void OnetGame::OnDestroy() {
    // Another manager may have registered itself since, so only the one still current clears the
    // reference.
    if (CurrentRef().get() == this) CurrentRef().reset();
}

double OnetGame::Now() const {
    return engine().time().time;
}

void OnetGame::Shuffle() {
    // Listeners run before the state changes, so during the board build gameState still has its
    // former value.
    OnLevelStart();
    levelIsLoaded = false;
    gameState = GameState::Playing;
}

void OnetGame::ShowUIRevive() {
    // Further time-outs are dropped until Revive clears checkLose.
    if (checkLose) return;
    checkLose = true;
    if (isRevive) {
        GameOver();
        return;
    }
    isRevive = true;
    if (auto* revive = uiRevive.get())
        revive->Show(true, true);
    else
        GameOver();
}

void OnetGame::Revive() {
    if (ExtraTime* e = extraTime.get()) e->AddMoreTime(true);
    checkLose = false;
}

void OnetGame::BindRevive() {
    auto* revive = uiRevive.get();
    if (!revive) return;
    engine::Ref<OnetGame> self(this);
    revive->OnLose = [self] {
        if (self) self->GameOver();
    };
    revive->OnRevive = [self] {
        if (self) self->Revive();
    };
}

void OnetGame::ShowCoreCamera(bool shown) {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    if (core && core->mainCamera) core->mainCamera->gameObject()->SetActive(shown);
}

void OnetGame::UpdateUIItem() {
    if (tilesMatchChecker) tilesMatchChecker->UpdateTextHint();
    if (reshuffleTiles) reshuffleTiles->UpdateTextReshuffle();
    if (extraTime) extraTime->UpdateTextExtraTime();
}

}  // namespace Onet
