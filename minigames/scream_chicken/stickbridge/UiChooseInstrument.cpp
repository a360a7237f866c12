/*
 * Decides which instruments to offer before play and applies the one the player ends up with. Show
 * calls BuildOffer, which settles the trial slot and then offers either instruments not yet shown
 * or, once all have been, a reshuffled pair through AllShownOffer; both end in Offer, which fills
 * the slots and remembers them. A choice goes through Take and a closing through OnClickBtnClose,
 * and both finish in AfterClose, which gives the player control. The preferences carry the closing
 * count and the last offer from one opening to the next.
 */
#include "minigames/scream_chicken/stickbridge/UiChooseInstrument.h"

#include <algorithm>
#include <string>

#include "core/data/D_InstrumentInfo.h"
#include "core/data/ScreamChickenDataManager.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SBridge_SoundController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelManager.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Player.h"

namespace Quillo::Minigame::StickBridge {
namespace {

using HoriEndless::ScreamChickenDataManager;

void Remove(std::vector<TypeInstrument>& list, TypeInstrument type) {
    list.erase(std::remove(list.begin(), list.end(), type), list.end());
}

void PlaceAt(engine::SceneObject* obj, float x) {
    if (!obj) return;
    if (auto* rect = obj->GetComponent<engine::RectTransform>()) rect->setAnchoredPosition({x, 0});
}

}  // namespace

// The list must not be empty, as the drawn index is used unchecked; every caller tests for that
// first. Passing remove takes the entry out, so a second pick from the same list can't draw it
// again.
TypeInstrument UiChooseInstrument::Pick(std::vector<TypeInstrument>& from, bool remove) {
    int at = engine().random().Range(0, static_cast<int>(from.size()));
    TypeInstrument picked = from[static_cast<size_t>(at)];
    if (remove) from.erase(from.begin() + at);
    return picked;
}

// The current instrument is the one the player gets by closing: the trial instrument in a trial
// round, PIANO otherwise.
void UiChooseInstrument::ShowCurrent(TypeInstrument type) {
    const InfoInstrument* info = dataInstrument ? dataInstrument->Find(type) : nullptr;
    if (iconCurrent) iconCurrent->setSprite(info ? engine::SpriteLibrary::Load(info->iconSprite) : nullptr);
    if (txtCurrent) txtCurrent->setText(std::string(ToString(type)));
}

void UiChooseInstrument::Fill(int slot, TypeInstrument type) {
    ItemChooseInstrument& item = arrItems[static_cast<size_t>(slot)];
    item.typeInstrument = type;
    const InfoInstrument* info = dataInstrument ? dataInstrument->Find(type) : nullptr;
    if (item.imgIcon) item.imgIcon->setSprite(info ? engine::SpriteLibrary::Load(info->iconSprite) : nullptr);
    if (item.txtName) item.txtName->setText(std::string(ToString(type)));
    if (item.root) item.root->SetActive(true);
}

void UiChooseInstrument::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (!isShown) return;
    // Video icons stay off until an instrument has been taken for the first time. This is only a
    // starting state and must run before BuildOffer, which sets some icons again.
    bool videos = engine().prefs().GetInt(kFirstFreeKey, 0) == 1;
    for (auto& item : arrItems)
        if (item.iconVideo) item.iconVideo->SetActive(videos);
    BuildOffer();
}

void UiChooseInstrument::BuildOffer() {
    engine::PreferenceStore& prefs = engine().prefs();
    // With levelsToShowTrial at 2, two closings without a choice bring the count to 2, so the next
    // opening has a trial slot.
    isTrial_ = prefs.GetInt(kNotChosenKey, 0) >= levelsToShowTrial;
    float x = isTrial_ ? kWideX : kNarrowX;
    // Two choices sit at -200 and 200; with a trial they move out to -343.3333 and 343.3333 to
    // make room for the third at 0.
    PlaceAt(arrItems[0].root.get(), -x);
    PlaceAt(arrItems[1].root.get(), x);
    PlaceAt(arrItems[2].root.get(), 0.0f);
    if (arrItems[2].root) arrItems[2].root->SetActive(isTrial_);

    std::vector<TypeInstrument> candidates = poolInstruments;
    Remove(candidates, TypeInstrument::PIANO);
    if (isTrial_ && !candidates.empty()) {
        // Removing the trial instrument from the candidates keeps it out of the two side slots.
        trialInstrument_ = Pick(candidates, true);
        ShowCurrent(trialInstrument_);
        Fill(2, trialInstrument_);
        if (arrItems[2].iconVideo) arrItems[2].iconVideo->SetActive(true);
        // Resetting the count here, when the trial is shown, makes the next trial wait for a new
        // series of closings, whatever the player does now.
        prefs.SetInt(kNotChosenKey, 0);
    } else {
        if (isTrial_) {
            // The trial is called off so that closing gives PIANO and not a leftover
            // trialInstrument_.
            engine::Log::Error("The instrument chooser has no instrument for its trial slot.");
            isTrial_ = false;
            if (arrItems[2].root) arrItems[2].root->SetActive(false);
        }
        ShowCurrent(TypeInstrument::PIANO);
    }

    std::vector<TypeInstrument> shown, notShown;
    for (TypeInstrument type : candidates)
        (ScreamChickenDataManager::IsFreeShowed(type) ? shown : notShown).push_back(type);
    // Each pass below marks at least one more instrument as shown, so this list runs empty in time
    // and AllShownOffer takes over.
    if (notShown.empty()) {
        AllShownOffer(poolInstruments);
        return;
    }
    TypeInstrument first;
    if (shown.empty()) {
        first = Pick(notShown, true);
        ScreamChickenDataManager::SetFreeShowed(first);
    } else {
        std::vector<TypeInstrument> tried;
        for (TypeInstrument type : shown)
            if (ScreamChickenDataManager::IsFreeTried(type)) tried.push_back(type);
        // A tried instrument is preferred for the first slot. If A and B were shown and only B was
        // tried, B is offered next to one not shown before.
        first = tried.empty() ? Pick(shown, false) : Pick(tried, false);
    }
    // Reached when the only candidate left was just taken as the first choice.
    if (notShown.empty()) {
        Offer(first, nullptr);
        return;
    }
    TypeInstrument second = Pick(notShown, false);
    ScreamChickenDataManager::SetFreeShowed(second);
    Offer(first, &second);
    // These follow Offer and replace the general icon state from Show: an instrument already tried
    // costs a video, an untried one is free.
    if (arrItems[0].iconVideo) arrItems[0].iconVideo->SetActive(ScreamChickenDataManager::IsFreeTried(first));
    if (arrItems[1].iconVideo)
        arrItems[1].iconVideo->SetActive(ScreamChickenDataManager::IsFreeTried(second));
    for (int i = 0; i < 2; ++i)
        prefs.SetInt(kLastShownKeys[i], static_cast<int>(arrItems[static_cast<size_t>(i)].typeInstrument));
}

// Works on its own copy of the pool, so the removals below leave poolInstruments whole.
void UiChooseInstrument::AllShownOffer(std::vector<TypeInstrument> copy) {
    engine::PreferenceStore& prefs = engine().prefs();
    if (isTrial_) {
        Remove(copy, trialInstrument_);
    } else {
        ShowCurrent(TypeInstrument::PIANO);
        Remove(copy, TypeInstrument::PIANO);
    }
    // With four instruments and two offered last time, the other two remain and are used. With
    // three, only one remains, so the full list is kept.
    std::vector<TypeInstrument> withoutLast = copy;
    for (const char* key : kLastOfferKeys) {
        int last = prefs.GetInt(key, -1);
        if (last != -1) Remove(withoutLast, static_cast<TypeInstrument>(last));
    }
    // Too small a pool for the exclusion: the last offer may come again.
    if (withoutLast.size() >= 2) copy = withoutLast;
    if (copy.empty()) {
        engine::Log::Error("The instrument chooser has nothing to offer; only closing plays.");
        for (int i = 0; i < 2; ++i)
            if (arrItems[static_cast<size_t>(i)].root)
                arrItems[static_cast<size_t>(i)].root->SetActive(false);
        return;
    }
    TypeInstrument first = Pick(copy, true);
    if (copy.empty()) {
        Offer(first, nullptr);
        return;
    }
    TypeInstrument second = Pick(copy, false);
    Offer(first, &second);
}

// A null second means a single choice, and the second slot is hidden.
void UiChooseInstrument::Offer(TypeInstrument first, const TypeInstrument* second) {
    engine::PreferenceStore& prefs = engine().prefs();
    Fill(0, first);
    prefs.SetInt(kLastOfferKeys[0], static_cast<int>(first));
    if (second) {
        Fill(1, *second);
        prefs.SetInt(kLastOfferKeys[1], static_cast<int>(*second));
    } else {
        if (arrItems[1].root) arrItems[1].root->SetActive(false);
        // Storing -1 clears the older entry, which would otherwise still be excluded from a later
        // offer.
        prefs.SetInt(kLastOfferKeys[1], -1);
    }
}

void UiChooseInstrument::OnClickBtnChoose(TypeInstrument type) {
    SBridge_LevelManager* m = levelManager.get();
    if (m && m->InstrumentSound()) m->InstrumentSound()->PlaySoundButton();
    // Tested before the free try, so taking the trial instrument doesn't use up its free try.
    if (isTrial_ && type == trialInstrument_) {
        Take(type);
        return;
    }
    engine().prefs().SetInt(kNotChosenKey, 0);
    if (!ScreamChickenDataManager::IsFreeTried(type)) {
        ScreamChickenDataManager::SetFreeTried(type);
        Take(type);
        return;
    }
    std::string placement = kPlacement;
    // The template must contain {0}; without it find returns npos and replace throws.
    placement.replace(placement.find("{0}"), 3, std::string(ToString(type)));
    engine::Ref<UiChooseInstrument> self = this;
    ScreenAds::Reward(
        [self, type] {
            // The player may have closed the chooser before the reward arrives, and a late Take
            // would then change the instrument in the middle of play.
            if (self && self->IsShow()) self->Take(type);
        },
        placement);
}

void UiChooseInstrument::Take(TypeInstrument type) {
    engine().prefs().SetInt(kFirstFreeKey, 1);
    Show(false, true);
    SBridge_LevelManager* m = levelManager.get();
    if (m && m->InstrumentSound()) m->InstrumentSound()->SetInstrument(type);
    AfterClose();
}

void UiChooseInstrument::OnClickBtnClose() {
    Show(false, true);
    SBridge_LevelManager* m = levelManager.get();
    if (m && m->InstrumentSound()) m->InstrumentSound()->SetInstrument(TypeInstrument::PIANO);
    if (isTrial_) {
        if (m && m->InstrumentSound()) m->InstrumentSound()->SetInstrument(trialInstrument_);
    } else {
        // Only closings outside a trial count, and the sum stops at the integer limit instead of
        // overflowing.
        engine().prefs().SetInt(kNotChosenKey,
                                engine::AddSaturated(engine().prefs().GetInt(kNotChosenKey, 0), 1));
    }
    AfterClose();
}

// Common end of choosing and closing: the player becomes controllable here, and the in-game bar
// returns except in endless play.
void UiChooseInstrument::AfterClose() {
    SBridge_LevelManager* m = levelManager.get();
    if (!m) return;
    if (m->Player()) m->Player()->isControllable = true;
    if (!m->IsEndless()) m->ShowIngameBar(true);
}

}  // namespace Quillo::Minigame::StickBridge
