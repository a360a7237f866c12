/*
 * Keeps the tutorial's hands in a table of callbacks indexed by step and decides whether a hand
 * may be shown. InitializeActions must fill the table first; until then ToggleStep finds it empty
 * and does nothing. The done flag lives in the preference store, so it outlasts this component and
 * can be read without an instance.
 */
#include "hub/decor/DecorTutorialManager.h"

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/Object.h"
#include "engine/storage/PreferenceStore.h"
#include "hub/decor/DecorManager.h"
#include "hub/decor/UiDecorBuild.h"
#include "hub/decor/UiLobbyDecoration.h"
#include "hub/navigation/NavigationBar.h"

namespace Quillo::Minigame::LobbyDecoration {
namespace {
engine::Ref<DecorTutorialManager> g_decorTutorialManager;
}

DecorTutorialManager* DecorTutorialManager::Instance() {
    return g_decorTutorialManager.get();
}
void DecorTutorialManager::Awake() {
    g_decorTutorialManager = this;
}
void DecorTutorialManager::OnDestroy() {
    // Clears the pointer only if it still names this component, so a replacement that has already
    // woken stays registered.
    if (g_decorTutorialManager.get() == this) g_decorTutorialManager = nullptr;
}

// Each callback looks up its screen when it is called, not here, so the screens may be built later
// or be absent. With numberOfStep at 2, only steps 0 and 1 get a hand.
void DecorTutorialManager::InitializeActions() {
    ToggleTutorial.assign(static_cast<size_t>(numberOfStep), {});
    if (ToggleTutorial.empty()) return;
    ToggleTutorial[0] = [](bool isOn) {
        auto* ui = Pelican::UI::UiController::Current();
        if (ui && ui->NavigationBar) ui->NavigationBar->ToggleTutHand(isOn);
    };
    if (ToggleTutorial.size() > 1)
        ToggleTutorial[1] = [](bool isOn) {
            if (auto* decor = DecorManager::Instance(); decor && decor->uiLobbyDecoration)
                decor->uiLobbyDecoration->ToggleTutHand(isOn);
        };
    if (ToggleTutorial.size() > 2)
        ToggleTutorial[2] = [](bool isOn) {
            if (auto* decor = DecorManager::Instance(); decor && decor->uiDecorBuild)
                decor->uiDecorBuild->ToggleTutHand(isOn);
        };
}

void DecorTutorialManager::ToggleStep(int step, bool isOn) {
    if (step < 0 || static_cast<size_t>(step) >= ToggleTutorial.size() ||
        !ToggleTutorial[static_cast<size_t>(step)])
        return;
    auto* store = Pelican::PlayerDataManager::Instance();
    // Only showing depends on this test: a request to hide passes false whatever the result, so a
    // hand can still be removed after the tutorial is done or the stars are spent.
    bool allowed = !IsDoneTutorial() && store && store->GetStar() > 0;
    ToggleTutorial[static_cast<size_t>(step)](isOn && allowed);
}

bool DecorTutorialManager::IsDoneTutorial() {
    return engine::Engine::Current()->prefs().GetInt("_IS_DONE_DECOR_TUTORIAL", 0) == 1;
}

void DecorTutorialManager::SetTutorialDone() {
    engine::Engine::Current()->prefs().SetInt("_IS_DONE_DECOR_TUTORIAL", 1);
}

}  // namespace Quillo::Minigame::LobbyDecoration
