/*
 * Offers other themes on a panel and passes the chosen one to the stage. Init picks the themes,
 * decides which are free, fills the buttons and slides them in. Its choices stay in the theme
 * numbers and their flags, which the click handlers read later, so Init has to run before a click
 * has a meaningful theme to apply, and Bind has to run once for clicks to arrive. Free and trial
 * choices go straight to ChangeThemeAll; the others reach it through a rewarded video.
 */
#include "minigames/pets_music/voice_runner/AnimalSoundThemeSelect.h"

#include <algorithm>

#include "core/SharedEnums.h"
#include "core/data/PlayerDataManager.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/blindbag/DataBlindBag.h"
#include "minigames/pets_music/voice_runner/AnimalSoundData.h"
#include "minigames/pets_music/voice_runner/AnimalSoundStageControl.h"

namespace Minigame::KirPA {

using TobiRK::Minigame::BlindBag::DataBlindBag;

namespace {

// Without a player data store nothing counts as owned, so the theme is then offered for a video.
bool Unlocked(int theme) {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    return store && store->GetUnlockSkin(Pelican::TypeEquipment::ANIMAL_SOUND, theme);
}

void Click() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace

void AnimalSoundThemeSelect::Bind() {
    engine::Ref<AnimalSoundThemeSelect> self = this;
    auto bind = [self](engine::Button* b, void (AnimalSoundThemeSelect::*fn)()) {
        if (b)
            b->onClick.AddListener([self, fn] {
                if (self) (self.get()->*fn)();
            });
    };
    bind(btnSkinOne.get(), &AnimalSoundThemeSelect::OnClickBtnOne);
    bind(btnSkinTwo.get(), &AnimalSoundThemeSelect::OnClickBtnTwo);
    bind(btnSkinTrial.get(), &AnimalSoundThemeSelect::OnClickBtnTrial);
    bind(btnClose.get(), &AnimalSoundThemeSelect::OnClickNoThank);
}

void AnimalSoundThemeSelect::Place(engine::Button* button, float x, float scale) {
    if (!button) return;
    auto* rect = button->gameObject()->GetComponent<engine::RectTransform>();
    if (rect) rect->setAnchoredPosition({x, 30});
    button->transform()->setLocalScale({scale, scale, 1});
}

// A tween still running on the rect is killed first, so that two slides don't pull the same button
// to different places when Init runs again within the slide time.
void AnimalSoundThemeSelect::SlideTo(engine::Button* button, float x) {
    if (!button) return;
    auto* rect = button->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Tween::KillTarget(rect);
    engine::Tweens::DOAnchorPosX(rect, x, kSlideSeconds);
}

// Draws two themes other than the current one and looks up whether they are owned. With 4 themes,
// current theme 0 and exclude {1, 2}, only 3 is left, so the list is refilled to {1, 2, 3} and the
// exclusions no longer apply.
void AnimalSoundThemeSelect::Pick(int numThemeNow, std::vector<int> exclude) {
    engine::Random& random = engine().random();
    std::vector<int> candidates;
    for (int t = 0; t < static_cast<int>(spriteSkin.size()); ++t)
        if (t != numThemeNow && std::find(exclude.begin(), exclude.end(), t) == exclude.end())
            candidates.push_back(t);
    if (candidates.size() < 2) {
        // Too few themes left to offer two different ones: any two other than the current theme.
        candidates.clear();
        for (int t = 0; t < static_cast<int>(spriteSkin.size()); ++t)
            if (t != numThemeNow) candidates.push_back(t);
    }
    // With no other theme at all, the earlier theme numbers and free flags stay as they were.
    if (candidates.empty()) return;
    auto at = candidates.begin() + random.Range(0, static_cast<int>(candidates.size()));
    numThemeOne = *at;
    // Removing the first pick before the second draw keeps the two offers different. If it was the
    // only candidate, both buttons show it.
    candidates.erase(at);
    numThemeTwo = candidates.empty()
                      ? numThemeOne
                      : candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    isFreeButton1 = Unlocked(numThemeOne);
    isFreeButton2 = Unlocked(numThemeTwo);
}

void AnimalSoundThemeSelect::Init(int numThemeNow, bool isFree) {
    // Both buttons start far out at the sides and at full scale, which also undoes the 0.8 that an
    // earlier trial offer may have left.
    Place(btnSkinOne.get(), -961, 1);
    Place(btnSkinTwo.get(), 961, 1);
    isTrial = false;
    engine::PreferenceStore& prefs = engine().prefs();
    if (isFree) {
        if (btnSkinTrial) btnSkinTrial->gameObject()->SetActive(false);
        isFreeButton1 = isFreeButton2 = true;
        // The free offer is a fixed pair that bypasses Pick, so the current theme can be one of
        // the two.
        numThemeOne = static_cast<int>(ASGameMode::Fruit);
        numThemeTwo = static_cast<int>(ASGameMode::Number);
        SlideTo(btnSkinOne.get(), -235);
        SlideTo(btnSkinTwo.get(), 235);
    } else if (GetTrial()) {
        // The trial theme has its own button, so it is kept out of the other two draws unless Pick
        // has to refill its list. The stored pair is neither read nor changed on this path.
        Pick(numThemeNow, {numThemeTrial});
        if (btnSkinTrial) btnSkinTrial->gameObject()->SetActive(true);
        if (imgSkinTrial && static_cast<size_t>(numThemeTrial) < spriteSkin.size())
            imgSkinTrial->setSprite(
                engine::SpriteLibrary::Load(spriteSkin[static_cast<size_t>(numThemeTrial)]));
        if (txtNameTrial) txtNameTrial->setText(ToString(static_cast<ASGameMode>(numThemeTrial)));
        Place(btnSkinOne.get(), -961, 0.8f);
        Place(btnSkinTwo.get(), 961, 0.8f);
        SlideTo(btnSkinOne.get(), -335);
        SlideTo(btnSkinTwo.get(), 335);
    } else {
        if (btnSkinTrial) btnSkinTrial->gameObject()->SetActive(false);
        // The pair stored by the last offer of this kind is excluded, then replaced by the new
        // one. Until a pair is stored both keys read as 0, which excludes theme 0.
        Pick(numThemeNow, {prefs.GetInt(kOfferOne, 0), prefs.GetInt(kOfferTwo, 0)});
        prefs.SetInt(kOfferOne, numThemeOne);
        prefs.SetInt(kOfferTwo, numThemeTwo);
        SlideTo(btnSkinOne.get(), -235);
        SlideTo(btnSkinTwo.get(), 235);
    }
    Offer(numThemeOne, isFreeButton1, imgSkinOne, txtNameOne, objVideo1);
    Offer(numThemeTwo, isFreeButton2, imgSkinTwo, txtNameTwo, objVideo2);
}

void AnimalSoundThemeSelect::Offer(int theme, bool free, const engine::Ref<engine::Image>& image,
                                   const engine::Ref<engine::Text>& name,
                                   const engine::Ref<engine::SceneObject>& video) {
    if (image && theme >= 0 && static_cast<size_t>(theme) < spriteSkin.size())
        image->setSprite(engine::SpriteLibrary::Load(spriteSkin[static_cast<size_t>(theme)]));
    if (name) name->setText(ToString(static_cast<ASGameMode>(theme)));
    if (video) video->SetActive(!free);
}

// Collects the gift themes that are within the mode range and still have a positive count, then
// draws one at random. Init relies on the result to choose its layout, and isTrial keeps it for
// the trial button's handler.
bool AnimalSoundThemeSelect::GetTrial() {
    std::vector<int> themes;
    if (dataBlindBag)
        for (int theme : dataBlindBag->skinAnimalSoundGift)
            if (theme >= 0 && theme < kGameModeCount && DataBlindBag::GetGiftThemeAS(theme) > 0)
                themes.push_back(theme);
    if (themes.empty()) {
        isTrial = false;
        return false;
    }
    numThemeTrial = themes[static_cast<size_t>(engine().random().Range(0, static_cast<int>(themes.size())))];
    if (txtNumTrial) txtNumTrial->setText(std::to_string(DataBlindBag::GetGiftThemeAS(numThemeTrial)));
    isTrial = true;
    return true;
}

void AnimalSoundThemeSelect::Choose(int theme, bool free) {
    if (free) {
        ChangeThemeAll(theme);
    } else {
        engine::Ref<AnimalSoundThemeSelect> self = this;
        // The theme is captured by value, so the reward applies the theme that was clicked even if
        // a later Init changes the offer.
        ScreenAds::Reward(
            [self, theme] {
                if (self) self->ChangeThemeAll(theme);
            },
            kVideoPlacement);
    }
    Click();
}

void AnimalSoundThemeSelect::OnClickBtnOne() {
    Choose(numThemeOne, isFreeButton1);
}

void AnimalSoundThemeSelect::OnClickBtnTwo() {
    Choose(numThemeTwo, isFreeButton2);
}

void AnimalSoundThemeSelect::OnClickBtnTrial() {
    if (!isTrial) return;
    // One use is taken off before the switch, and the count can't drop below 0.
    DataBlindBag::SetGiftThemeAS(numThemeTrial, std::max(0, DataBlindBag::GetGiftThemeAS(numThemeTrial) - 1));
    ChangeThemeAll(numThemeTrial);
    Click();
}

void AnimalSoundThemeSelect::OnClickNoThank() {
    Show(false, true);
    Click();
}

// A value outside the modes changes nothing and leaves the panel open. Otherwise the panel closes
// even when there is no stage to switch.
void AnimalSoundThemeSelect::ChangeThemeAll(int theme) {
    if (theme < 0 || theme >= kGameModeCount) return;
    if (AnimalSoundStageControl* stage = AnimalSoundStageControl::Instance.get())
        stage->SwitchGameMode(static_cast<ASGameMode>(theme));
    Show(false, true);
}

void AnimalSoundThemeSelect::BackTurnOff() {
    Show(false, false);
}

}  // namespace Minigame::KirPA
