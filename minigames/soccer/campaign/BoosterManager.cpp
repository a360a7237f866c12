/*
 * Takes a booster from the button press to its effect. ButtonBooster shows a rewarded video, whose
 * reward callback asks BoosterManager to activate the booster of that type. A campaign removal
 * booster then takes control from the player, sends the in-game screen a back press and switches
 * on the level's dynamite or red card. In the pvp mode the manager refreshes the booster screen
 * afterwards.
 */
#include "minigames/soccer/campaign/BoosterManager.h"

#include "core/sound/SoundManager.h"
#include "core/ui/UICanvas.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/campaign/UiSingleInGame.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/pvp/PvpGameplayManager.h"
#include "minigames/soccer/pvp/PvpScreens.h"
#include "services/ads/PelicanAdManager.h"

namespace Pelican::VintorSoccer {

void CampaignRemovalBooster::ActivateBooster() {
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    if (!level) return;
    bool dynamite = typeBooster == TypeBooster::CP_BREAK_MAP;
    // This has to come before control is taken away, or the player would be locked for a removal
    // that has no target.
    if (dynamite ? level->listRemovableObject.empty() : level->listEnemiesInLevel.empty()) return;
    if (level->player) level->player->SetIsControllable(false);
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    if (hub && hub->UISingleInGame()) hub->UISingleInGame()->OnBackPressed();
    if (dynamite)
        level->ToggleDynamite(true);
    else
        level->ToggleRedCard(true);
}

void BoosterManager::OnDestroy() {
    // Another manager may have taken over instance_ by now, and its reference must survive.
    if (instance_.get() == this) instance_.reset();
}

void BoosterManager::ActivateBooster(TypeBooster type) {
    // The type's value is the index, so arrBooster has to follow the order of TypeBooster. A
    // negative value turns into a huge size_t and fails the bound check too.
    auto i = static_cast<size_t>(type);
    Booster* booster = i < arrBooster.size() ? arrBooster[i].get() : nullptr;
    if (!booster) {
        engine::Log::Error(
            std::string("[BoosterManager] no booster ").append(std::to_string(static_cast<int>(type))));
        return;
    }
    booster->ActivateBooster();
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    if (!hub || hub->gameMode != SimpleLevelMenuManager::kModePvp) return;
    if (PvpGameplayManager* match = PvpGameplayManager::Instance())
        if (UiPvpBooster* screen = match->screens.booster.get()) screen->Refresh();
}

void BoosterManager::CheckBooster() {
    for (auto& booster : arrBooster)
        if (booster) booster->CheckLifetime();
}

void ButtonBooster::Start() {
    if (engine::Button* b = btnBooster.get()) {
        // The listener may outlive this component, so it holds a Ref and tests it before the call.
        engine::Ref<ButtonBooster> self(this);
        b->onClick.AddListener([self] {
            if (self) self->OnClickBtnBooster();
        });
    }
}

void ButtonBooster::OnClickBtnBooster() {
    Pelican::SoundManager::PlayClick();
    // The callback gets its own copy of the type and looks the manager up again, because the
    // button or the scene may be gone when the video ends.
    TypeBooster type = typeBooster;
    Pelican::PelicanAdManager::ShowAdsReward(
        [type] {
            if (BoosterManager* boosters = BoosterManager::Instance()) boosters->ActivateBooster(type);
        },
        StringHelper::GetBoosterAnalytics(type), true);
}

// Shows the button only while the level still has a target for its booster; types other than these
// two leave its visibility alone.
void ButtonBooster::CheckIfAvailable(SingleLobbyManager* lobbyManager) {
    if (!lobbyManager) return;
    if (typeBooster == TypeBooster::CP_BREAK_MAP)
        gameObject()->SetActive(!lobbyManager->listRemovableObject.empty());
    else if (typeBooster == TypeBooster::CP_RED_CARD)
        gameObject()->SetActive(!lobbyManager->listEnemiesInLevel.empty());
}

}  // namespace Pelican::VintorSoccer
