#include "hub/HubRoomGateway.h"

#include "engine/core/Engine.h"
#include "hub/currency/CurrencyManager.h"
#include "hub/decor/LobbyDecorDataManager.h"
#include "hub/legacy/UiMainLobby.h"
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
        engine::Engine* e = engine::Engine::Current();
        if (auto* level = e ? e->FindObjectOfType<PlayerLevelController>(true) : nullptr)
            level->InitSingleton();
        // The hub is open again: so is the lobby's play button.
        if (auto* lobby = e ? e->FindObjectOfType<UI::UiMainLobby>(true) : nullptr) lobby->ActiveMainLobby();
    }
    int DisplayLevel() override {
        PlayerLevelController* level = PlayerLevelController::Instance();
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
    bool IsRatePopupShowing() override {
        if (!UI::PopupRateGame::Instantiated()) return false;
        UI::PopupRateGame* rate = UI::PopupRateGame::Instance();
        return rate && rate->IsShow();
    }
};

}  // namespace

HubGateway& HubRoomGateway() {
    static Gateway gateway;
    return gateway;
}

}  // namespace Pelican
