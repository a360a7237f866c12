/*
 * Fills the skin popup shown before a level and turns the player's choice into the skin worn for
 * it. Each Show runs BuildOffers, which decides on a trial, then lets OffersBlindBag or
 * OffersBeginner draw the pair; both end in PlaceOffers, which also remembers the pair for
 * WithoutLastPair to avoid next time. A click ends in Apply, either at once or after a rewarded
 * ad, while the close button takes its own way out. Both exits set isClicked and hand control to
 * the player through GiveControl.
 */
#include "minigames/scream_chicken/platformer/UiChooseSkin.h"

#include <algorithm>

#include "core/data/PlayerDataManager.h"
#include "core/data/PlayerLevelDataManager.h"
#include "core/data/ScreamChickenDataManager.h"
#include "core/kits/ScreenAds.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"

namespace Quillo::Minigame::HoriEndless {
namespace {

using Data = ScreamChickenDataManager;

// Works on its own copy, so the caller's list stays as it was, and removes every occurrence of the
// skin.
std::vector<TypeSkin> Without(std::vector<TypeSkin> list, TypeSkin skin) {
    list.erase(std::remove(list.begin(), list.end(), skin), list.end());
    return list;
}

Pelican::PlayerDataManager* Store() {
    return Pelican::PlayerDataManager::Instance();
}

// Without a store this reads as no tickets, so no ticket trial is offered.
int Tickets(TypeSkin skin) {
    return Store() ? Store()->GetNumberTrialSkinScreamChicken(skin) : 0;
}

}  // namespace

void ItemChooseSkin::ToggleAmount(bool isOn, int amount) {
    if (amountHolder) amountHolder->SetActive(isOn);
    if (isOn && txtAmount) txtAmount->setText(std::to_string(amount));
}

void ItemChooseSkin::ChangeIcon(const std::string& sprite) {
    if (imgIcon) imgIcon->setSprite(engine::SpriteLibrary::Load(sprite));
}

// typeSkin is also what the click listener from Start reads, so a slot must be filled through here
// for its icon, name and click to agree.
void ItemChooseSkin::SetSkin(TypeSkin skin, const D_SkinInfoScreamChicken* data) {
    typeSkin = skin;
    if (data) ChangeIcon(data->IconOf(skin));
    if (txtName) txtName->setText(std::string(ToString(skin)));
}

void ItemChooseSkin::ToggleVideo(bool isOn) {
    if (iconVideo) iconVideo->SetActive(isOn);
}

void UiChooseSkin::Init(PlatformLevelManager* manager) {
    levelManager = manager;
}

int UiChooseSkin::GetNotChooseSkinCounter() const {
    return engine().prefs().GetInt(kNotChooseKey, 0);
}

void UiChooseSkin::SetNotChooseSkinCounter(int value) {
    engine().prefs().SetInt(kNotChooseKey, value);
}

void UiChooseSkin::Start() {
    for (auto& item : arrItems) {
        if (!item || !item->btnChoose) continue;
        engine::Ref<ItemChooseSkin> it = item;
        // The slot's skin is read at click time, not when the listener is added, so one
        // registration serves every later set of offers.
        item->btnChoose->onClick.AddListener([this, it] {
            if (it) OnClickBtnChoose(it->typeSkin);
        });
    }
    if (btnClose) btnClose->onClick.AddListener([this] { OnClickClose(); });
}

void UiChooseSkin::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (isShown) BuildOffers();
}

// Draws a random skin, or gives the equipped skin when the list is empty, so callers need no empty
// check of their own. With remove set the drawn entry leaves the caller's list, which keeps a
// second draw from repeating it.
TypeSkin UiChooseSkin::Pick(std::vector<TypeSkin>& from, bool remove) {
    if (from.empty()) return Data::GetEquipSkin();
    int at = engine().random().Range(0, static_cast<int>(from.size()));
    TypeSkin skin = from[static_cast<size_t>(at)];
    if (remove) from.erase(from.begin() + at);
    return skin;
}

// Drops the two skins offered last time; -1 means nothing was stored yet. With 5 skins, 3 remain
// and are used; with 3 skins only 1 would remain, so the full list is returned instead.
std::vector<TypeSkin> UiChooseSkin::WithoutLastPair(std::vector<TypeSkin> list) const {
    std::vector<TypeSkin> out = list;
    for (const char* key : {kLastVideo1, kLastVideo2}) {
        int last = engine().prefs().GetInt(key, -1);
        if (last != -1) out = Without(out, static_cast<TypeSkin>(last));
    }
    // Too few skins left for two offers: the last pair may come again.
    return out.size() < 2 ? list : out;
}

void UiChooseSkin::BuildOffers() {
    if (arrItems.size() < 3 || !arrItems[0] || !arrItems[1] || !arrItems[2]) return;
    TypeSkin worn = Data::GetEquipSkin();
    // A GetLevel() of 2 gives 3 and still counts as a beginner; 3 gives 4 and switches to the
    // ticket rules.
    isBlindBagAvailable = Quillo::Minigame::UserLevel::PlayerLevelDataManager::GetLevel() + 1 > 3;
    std::vector<TypeSkin> pool = Without(listSkins, worn);
    std::vector<TypeSkin> candidates;
    if (isBlindBagAvailable) {
        for (TypeSkin s : pool)
            if (Tickets(s) > 0) candidates.push_back(s);
        // From here on a trial exists only if some skin other than the worn one has a ticket; the
        // close counter plays no part.
        isTrial = isTrialByAmount = !candidates.empty();
    } else {
        isTrialByAmount = false;
        // With the default threshold of 2, two closes without a pick bring the counter to 2 and
        // the next showing has a trial.
        isTrial = GetNotChooseSkinCounter() >= levelsToShowTrial;
    }
    // Two offers sit at -200 and 200; a trial moves them out to about -343 and 343, as a third
    // slot is then shown.
    float x = isTrial ? 343.3333f : 200.0f;
    if (auto* r = arrItems[0]->gameObject()->GetComponent<engine::RectTransform>())
        r->setAnchoredPosition({-x, 0});
    if (auto* r = arrItems[1]->gameObject()->GetComponent<engine::RectTransform>())
        r->setAnchoredPosition({x, 0});
    arrItems[2]->gameObject()->SetActive(isTrial);
    trialSkin = TypeSkin::NONE;
    if (isTrial) {
        if (isTrialByAmount) {
            trialSkin = Pick(candidates, false);
            // A ticket trial has to be chosen to be played, so the preview keeps the worn skin.
            // The counter trial below is worn even when the popup is closed, so there the preview
            // already shows it. OnClickClose follows the same split.
            if (skinChanger) skinChanger->ChangeSkin(worn);
        } else {
            trialSkin = Pick(pool, false);
            if (skinChanger) skinChanger->ChangeSkin(trialSkin);
        }
        pool = Without(pool, trialSkin);
        arrItems[2]->SetSkin(trialSkin, dataSkin);
        arrItems[2]->ToggleVideo(true);
        arrItems[2]->ToggleAmount(isTrialByAmount, Tickets(trialSkin));
        // Showing the trial uses up the counter, so a beginner has to close the popup anew before
        // the next one.
        SetNotChooseSkinCounter(0);
        if (Store()) Store()->skinIngameNow = static_cast<int>(trialSkin);
    } else if (skinChanger) {
        skinChanger->ChangeSkin(worn);
    }
    if (isBlindBagAvailable)
        OffersBlindBag(isTrial ? trialSkin : worn);
    else
        OffersBeginner(pool);
}

// Every way of building the pair ends here, so the stored pair is the one last shown, whichever
// rules drew it. The amount badge is switched off because only the trial slot shows tickets.
void UiChooseSkin::PlaceOffers(TypeSkin first, TypeSkin second) {
    arrItems[0]->SetSkin(first, dataSkin);
    arrItems[1]->SetSkin(second, dataSkin);
    arrItems[0]->ToggleAmount(false, 0);
    arrItems[1]->ToggleAmount(false, 0);
    engine().prefs().SetInt(kLastVideo1, static_cast<int>(first));
    engine().prefs().SetInt(kLastVideo2, static_cast<int>(second));
}

void UiChooseSkin::OffersBlindBag(TypeSkin excluded) {
    std::vector<TypeSkin> list = WithoutLastPair(Without(listSkins, excluded));
    TypeSkin first = Pick(list, true);
    // If only one skin was left, both slots show it.
    TypeSkin second = list.empty() ? first : Pick(list, false);
    PlaceOffers(first, second);
    for (int i = 0; i < 2; ++i)
        arrItems[static_cast<size_t>(i)]->ToggleVideo(
            !Data::GetSkinUnlocked(arrItems[static_cast<size_t>(i)]->typeSkin));
}

// Takes over for beginners once every skin in the pool has been shown; from then on only the last
// pair is held back.
void UiChooseSkin::OffersGeneric() {
    TypeSkin preview = isTrial ? trialSkin : Data::GetEquipSkin();
    if (skinChanger) skinChanger->ChangeSkin(preview);
    std::vector<TypeSkin> list = WithoutLastPair(Without(listSkins, preview));
    TypeSkin first = Pick(list, true);
    TypeSkin second = list.empty() ? first : Pick(list, false);
    PlaceOffers(first, second);
}

// The pool arrives without the worn skin and without the trial skin. It is split into skins
// already shown and unseen ones, and the pair is drawn to bring unseen ones forward.
void UiChooseSkin::OffersBeginner(std::vector<TypeSkin> pool) {
    std::vector<TypeSkin> shown, notShown;
    for (TypeSkin s : pool) (Data::IsFreeShowed(s) ? shown : notShown).push_back(s);
    if (notShown.empty()) {
        OffersGeneric();
    } else {
        std::vector<TypeSkin> prio;
        for (TypeSkin s : listSkinPriotize)
            if (!Data::IsFreeShowed(s)) prio.push_back(s);
        TypeSkin first, second;
        // Nothing shown yet and no priority skin waiting: both offers are unseen skins.
        if (prio.empty() && shown.empty()) {
            first = Pick(notShown, true);
            second = notShown.empty() ? first : Pick(notShown, false);
        } else if (prio.empty()) {
            // One known skin, preferably one already tried, is paired with an unseen one. The two
            // lists share no skin, so the offers differ.
            std::vector<TypeSkin> tried;
            for (TypeSkin s : shown)
                if (Data::IsFreeTried(s)) tried.push_back(s);
            first = tried.empty() ? Pick(shown, false) : Pick(tried, false);
            second = Pick(notShown, false);
        } else {
            first = Pick(prio, true);
            // The first offer must leave the unseen list too, or the fallback below could draw it
            // again. With two priority skins waiting, both are offered; with one, the second offer
            // comes from the unseen rest.
            notShown = Without(notShown, first);
            if (!prio.empty())
                second = Pick(prio, false);
            else
                second = notShown.empty() ? first : Pick(notShown, false);
        }
        // Marking both as shown shrinks the unseen list with each visit, which in the end leads to
        // OffersGeneric.
        Data::SetFreeShowed(first);
        Data::SetFreeShowed(second);
        engine().prefs().SetInt(kLastFree1, static_cast<int>(first));
        engine().prefs().SetInt(kLastFree2, static_cast<int>(second));
        PlaceOffers(first, second);
    }
    for (int i = 0; i < 2; ++i) {
        TypeSkin s = arrItems[static_cast<size_t>(i)]->typeSkin;
        // This is the exact opposite of the free test in OnClickBtnChoose; change both together or
        // the icon will not match the cost.
        arrItems[static_cast<size_t>(i)]->ToggleVideo(Data::IsFreeTried(s) && !Data::GetSkinUnlocked(s));
    }
}

void UiChooseSkin::OnClickBtnChoose(TypeSkin skin) {
    if (isClicked) return;
    if (levelManager && levelManager->GetSoundController())
        levelManager->GetSoundController()->PlaySound(ScreamChickenSound::CLICK_BUTTON);
    if (Store()) Store()->skinIngameNow = static_cast<int>(skin);
    // The trial skin skips the free and video rules below, and only a ticket trial touches the
    // ticket store.
    if (isTrial && skin == trialSkin) {
        if (isTrialByAmount && Store()) Store()->SetNumberTrialSkinScreamChicken(skin, -1);
        Apply(skin);
        return;
    }
    SetNotChooseSkinCounter(0);
    bool free;
    if (isBlindBagAvailable) {
        free = Data::GetSkinUnlocked(skin);
    } else {
        // The test must come before the skin is marked as tried. A locked skin is untried on the
        // first pick, so it is free and gets marked; on the next pick it is tried and needs a
        // video.
        free = !Data::IsFreeTried(skin) || Data::GetSkinUnlocked(skin);
        if (free) Data::SetFreeTried(skin);
    }
    if (free) {
        Apply(skin);
        return;
    }
    // The ad answers later, so the callback holds a handle and checks isClicked again: the popup
    // may have been closed or another skin applied meanwhile.
    engine::Ref<UiChooseSkin> self = this;
    ScreenAds::Reward(
        [self, skin] {
            if (self && !self->isClicked) self->Apply(skin);
        },
        std::string("screamChicken_choose_skin_").append(ToString(skin)));
}

// Dresses the player in the level without saving the skin as the equipped one, so the stored
// choice stays as it was.
void UiChooseSkin::Apply(TypeSkin skin) {
    OnBackPressed();
    if (levelManager && levelManager->Player() && levelManager->Player()->SkinChanger())
        levelManager->Player()->SkinChanger()->ChangeSkin(skin);
    isClicked = true;
    GiveControl();
}

// Both Apply and OnClickClose must come through here, as this popup gives the player control
// nowhere else.
void UiChooseSkin::GiveControl() {
    if (levelManager && levelManager->Player()) levelManager->Player()->Movement()->ToggleControllable(true);
}

void UiChooseSkin::OnClickClose() {
    if (isClicked) return;
    isClicked = true;
    OnBackPressed();
    GiveControl();
    if (levelManager && levelManager->GetSoundController())
        levelManager->GetSoundController()->PlaySound(ScreamChickenSound::CLICK_BUTTON);
    TypeSkin wear = Data::GetEquipSkin();
    // Closing a counter trial still plays the trial skin; a ticket trial or no trial leaves the
    // equipped one.
    if (isTrial && !isTrialByAmount) wear = trialSkin;
    // Closing a ticket trial plays the worn skin, so the level reports that one.
    if (isTrialByAmount && Store()) Store()->skinIngameNow = -1;
    // Only closes without a trial count towards the next one; picking a regular offer sets the
    // count back to 0.
    if (!isTrial) IncreaseNotChooseSkinCounter();
    if (levelManager && levelManager->Player() && levelManager->Player()->SkinChanger())
        levelManager->Player()->SkinChanger()->ChangeSkin(wear);
}

}  // namespace Quillo::Minigame::HoriEndless
