/*
 * Runs the booster buttons and the back button shown during a level. Init stores the level
 * manager, which later clicks use to reach the player, and decides whether the boosters are shown.
 * A booster click uses stock if there is some and otherwise asks for a rewarded ad; both ways end
 * in the player's buffer. Stock is read afresh from the player data each time, so UpdateBooster
 * has to run after it changes for the badges to follow.
 */
#include "minigames/scream_chicken/platformer/UiIngame.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerBuff.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"

namespace Quillo::Minigame::HoriEndless {
namespace {

// A missing store or an unknown type counts as 0, which sends a click down the video path.
int Stock(TypeBuff type) {
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    if (!data) return 0;
    switch (type) {
        case TypeBuff::BUBBLE_SHIELD:
            return data->GetNumberBoosterBubble();
        case TypeBuff::LIFE_BOAY:
            return data->GetNumberBoosterLifeBoay();
        case TypeBuff::HELICAP:
            return data->GetNumberBoosterHelicap();
    }
    return 0;
}

// The amount goes straight to the store's setter; the booster click passes -1 for the one it uses.
void AddStock(TypeBuff type, int amount) {
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    if (!data) return;
    switch (type) {
        case TypeBuff::BUBBLE_SHIELD:
            data->SetNumberBoosterBubble(amount);
            break;
        case TypeBuff::LIFE_BOAY:
            data->SetNumberBoosterLifeBoay(amount);
            break;
        case TypeBuff::HELICAP:
            data->SetNumberBoosterHelicap(amount);
            break;
    }
}

// The badge is the parent object of the count text, so switching it hides the number together with
// its holder. Only one mark is on at a time: 3 shows the badge with "3", 0 shows the video icon
// and leaves the old text hidden.
void ShowBadges(engine::Text* count, engine::SceneObject* video, int amount) {
    engine::SceneObject* badge = count ? count->gameObject()->parentObject() : nullptr;
    if (video) video->SetActive(amount <= 0);
    if (badge) badge->SetActive(amount > 0);
    if (count && amount > 0) count->setText(std::to_string(amount));
}

}  // namespace

void UiIngame::Start() {
    if (btnBubble) btnBubble->onClick.AddListener([this] { OnClickBtnBooster(TypeBuff::BUBBLE_SHIELD); });
    if (btnLifeboay) btnLifeboay->onClick.AddListener([this] { OnClickBtnBooster(TypeBuff::LIFE_BOAY); });
    if (buttonHelicap) buttonHelicap->onClick.AddListener([this] { OnClickBtnBooster(TypeBuff::HELICAP); });
    if (btnBack) btnBack->onClick.AddListener([this] { OnClickBtnBackChoose(); });
}

// Gives null for an unknown type or an unset button, which ToggleButtonBooster checks for.
engine::Button* UiIngame::ButtonOf(TypeBuff type) const {
    switch (type) {
        case TypeBuff::BUBBLE_SHIELD:
            return btnBubble.get();
        case TypeBuff::LIFE_BOAY:
            return btnLifeboay.get();
        case TypeBuff::HELICAP:
            return buttonHelicap.get();
    }
    return nullptr;
}

void UiIngame::Init(PlatformLevelManager* manager) {
    levelManager = manager;
    for (TypeBuff t : {TypeBuff::BUBBLE_SHIELD, TypeBuff::LIFE_BOAY, TypeBuff::HELICAP})
        ToggleButtonBooster(t, true);
    // The player's control mode picks which level counter is read, so it must be set before Init
    // runs. Without a manager or a player the tap counter is used.
    bool voice = manager && manager->Player() && manager->Player()->Movement()->ControlledByVoice();
    int level = PlatformLevelManager::GetLevel(voice ? SC_TypeLevel::VOICE : SC_TypeLevel::TAP);
    // Level 0 is the first level of a mode, so the whole holder is hidden there, even though the
    // single buttons were just switched on.
    if (boosterHolder) boosterHolder->SetActive(level != 0);
    UpdateBooster();
}

void UiIngame::UpdateBooster() {
    ShowBadges(txtAmountBubble.get(), objVideoBubble.get(), Stock(TypeBuff::BUBBLE_SHIELD));
    ShowBadges(txtAmountLifeboay.get(), objVideoLifeboay.get(), Stock(TypeBuff::LIFE_BOAY));
    ShowBadges(txtAmountHelicap.get(), objVideoHelicap.get(), Stock(TypeBuff::HELICAP));
}

void UiIngame::ToggleButtonBooster(TypeBuff type, bool isOn) {
    if (engine::Button* b = ButtonOf(type)) b->gameObject()->SetActive(isOn);
}

void UiIngame::OnClickBtnBooster(TypeBuff type) {
    auto click = [this] {
        if (levelManager && levelManager->GetSoundController())
            levelManager->GetSoundController()->PlaySound(ScreamChickenSound::CLICK_BUTTON);
    };
    PlayerBuffer* buffer =
        levelManager && levelManager->Player() ? levelManager->Player()->GetPlayerBuffer() : nullptr;
    // The badges are refreshed after the stock is changed. If the last booster was used, the
    // button turns to its video icon and the next click asks for an ad.
    if (Stock(type) > 0) {
        if (buffer) buffer->Activate(type);
        AddStock(type, -1);
        UpdateBooster();
        click();
        return;
    }
    // The ad may finish after this bar is gone, so the callback holds the manager rather than this
    // object and looks up the player and buffer again. A booster earned this way never passes
    // through the stock.
    engine::Ref<PlatformLevelManager> manager = levelManager;
    ScreenAds::Reward(
        [manager, type] {
            if (manager && manager->Player() && manager->Player()->GetPlayerBuffer())
                manager->Player()->GetPlayerBuffer()->Activate(type);
        },
        std::string("screamChicken_booster_").append(ToString(type)));
    click();
}

void UiIngame::OnClickBtnBackChoose() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // The preset mode is cleared before the reload below, so that the reloaded level finds NONE
    // instead of starting in the old mode.
    if (gm) gm->MINIGAME_CURRENT_MODE = LaunchMode::NONE;
    Pelican::SoundManager::PlayClick();
    // The manager is copied to a local first, so the last step does not read a member of this bar
    // after the reload was asked for.
    engine::Ref<PlatformLevelManager> manager = levelManager;
    if (gm) {
        gm->LoadLevelReplay();
        ScreenAds::Interstitial("it_jump_{0}");
    }
    // The quit event is sent even when there is no game manager and so no reload or ad.
    if (manager) manager->QuitGameEvent();
}

// The fill is written on every frame, so a value set from elsewhere does not last.
void UIPowerVoice::Update() {
    // No chicken-fly manager runs in the platformer's scene: the meter stays empty.
    if (powerBar) powerBar->setFillAmount(0.0f);
}

}  // namespace Quillo::Minigame::HoriEndless
