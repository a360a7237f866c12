/*
 * Lets the core and service rooms reach the hub through the HubGateway interface without knowing
 * its classes. Each call is passed to a hub singleton or static method, and a singleton that is
 * absent turns the call into a no-op or a plain default. The gateway itself holds no state.
 */
#include "hub/HubRoomGateway.h"

#include "engine/core/Engine.h"
#include "hub/currency/CurrencyManager.h"
#include "hub/decor/LobbyDecorDataManager.h"
#include "hub/level/PlayerLevelController.h"
#include "hub/ui/PopupRateGame.h"

namespace Pelican {

namespace {

using Quillo::Minigame::LobbyDecoration::CurrencyManager;
using Quillo::Minigame::LobbyDecoration::LobbyDecorDataManager;
using Quillo::Minigame::UserLevel::PlayerLevelController;

class Gateway final : public HubGateway {
public:
    void InitPlayerLevel() override {
        // Both live in the master scene for its whole life: looked up once, not walked for on every return
        // home (a walk would also visit every object of the minigame still loaded).
        engine::Engine* e = engine::Engine::Current();
        PlayerLevelController* level = PlayerLevelController::Instance();
        if (!level && e) level = e->FindObjectOfType<PlayerLevelController>(true);
        // Runs on each call, whether the controller came from Instance or from the search.
        if (level) level->InitSingleton();
    }
    int DisplayLevel() override {
        PlayerLevelController* level = PlayerLevelController::Instance();
        // Level 1 stands in while there is no level controller.
        return level ? level->DisplayLevel() : 1;
    }
    bool IsFirstOpenGame() override { return LobbyDecorDataManager::IsFirstOpenGame(); }
    void SetFirstOpenGame() override { LobbyDecorDataManager::SetFirstOpenGame(); }
    void CloseRightSide() override {
        if (CurrencyManager* currency = CurrencyManager::Instance()) currency->CloseRightSide();
    }
    void AddExpToLeftSide(LEVEL_NAME levelName) override {
        if (CurrencyManager* currency = CurrencyManager::Instance()) currency->AddExpToLeftSide(levelName);
    }
    void ShowRatePopup() override {
        if (auto* rate = UI::PopupRateGame::Instance()) rate->Show();
    }
    void CloseRatePopup() override {
        // Closing first asks whether the popup was ever instantiated, so a close without an
        // earlier show does nothing. IsRatePopupShowing keeps to the same order.
        if (!UI::PopupRateGame::Instantiated()) return;
        if (auto* rate = UI::PopupRateGame::Instance()) rate->CloseWithMinigame();
    }
    bool IsRatePopupShowing() override {
        if (!UI::PopupRateGame::Instantiated()) return false;
        UI::PopupRateGame* rate = UI::PopupRateGame::Instance();
        return rate && rate->IsShow();
    }
};

}  // namespace

HubGateway& HubRoomGateway() {
    // Constructed on the first call and shared by all later ones, so callers may keep the
    // reference.
    static Gateway gateway;
    return gateway;
}

}  // namespace Pelican
