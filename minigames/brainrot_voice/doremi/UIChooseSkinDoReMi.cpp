/*
 * Offers two themes and, while blind-bag gifts remain, a trial of a gifted one. Init picks the
 * offers and records which are free; the click handlers then rely on those flags. A free offer or
 * a trial closes the panel at once, a paid one only from the advert's reward callback. Closing
 * also brings the tap-to-play sign back.
 */
#include "minigames/brainrot_voice/doremi/UIChooseSkinDoReMi.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hub/blindbag/DataBlindBag.h"
#include "minigames/brainrot_voice/doremi/DoReMiManager.h"
#include "services/ads/PelicanAdManager.h"

namespace TobiRK::Minigame::DoReMi {

using BlindBag::DataBlindBag;

void UIChooseSkinDoReMi::Awake() {
    // Binds once, as soon as the buttons are there.
    if (bound_ || (!btnSkinOne && !btnSkinTwo && !btnSkinTrial && !btnClose)) return;
    bound_ = true;
    if (btnSkinOne) btnSkinOne->onClick.AddListener([this] { OnClickTheme(1); });
    if (btnSkinTwo) btnSkinTwo->onClick.AddListener([this] { OnClickTheme(2); });
    if (btnSkinTrial) btnSkinTrial->onClick.AddListener([this] { OnClickTrial(); });
    if (btnClose) btnClose->onClick.AddListener([this] { OnClickClose(); });
}

void UIChooseSkinDoReMi::Init(int numThemeNow, bool isFree) {
    int count = static_cast<int>(spriteSkin.size());
    // A trial of a theme the blind bags gave, while any gift is left.
    std::vector<int> gifts;
    if (dataBlindBag)
        for (int theme : dataBlindBag->skinDoReMiGift)
            if (DataBlindBag::GetGiftThemeDoReMi(theme) > 0) gifts.push_back(theme);
    isTrial = !gifts.empty();
    if (isTrial) {
        // The range runs from 0 to the number of gifts, so the list must not be empty; isTrial
        // guarantees that here.
        numThemeTrial =
            gifts[static_cast<size_t>(engine().random().Range(0, static_cast<int>(gifts.size())))];
        if (txtNumTrial)
            txtNumTrial->setText(std::to_string(DataBlindBag::GetGiftThemeDoReMi(numThemeTrial)));
    }
    if (btnSkinTrial) btnSkinTrial->gameObject()->SetActive(isTrial);

    if (isTrial) {
        std::vector<int> list;
        for (int i = 0; i < count; ++i)
            if (i != numThemeNow && i != numThemeTrial) list.push_back(i);
        // Leaving out both the current and the trial theme can leave fewer than the two PickTwo
        // needs. With three themes, current 0 and trial 1, only theme 2 remains, so the wider
        // candidate list is used.
        if (list.size() < 2) list = Candidates(count, numThemeNow, -1, -1);
        PickTwo(list);
        isFreeButton1 = isFree || Owned(numThemeOne);
        isFreeButton2 = isFree || Owned(numThemeTwo);
        SlideIn(335, 0.8f);
    } else if (isFree) {
        OfferFirstLevel();
    } else {
        OfferTwo(numThemeNow);
    }
    if (!isTrial) SlideIn(235, 1.0f);
    ShowOffers();
}

void UIChooseSkinDoReMi::OnClickTheme(int button) {
    bool free = button == 1 ? isFreeButton1 : isFreeButton2;
    Click();
    if (free) {
        Close();
        return;
    }
    // The advert can outlast this panel, so the callback holds a Ref and tests it before closing.
    engine::Ref<UIChooseSkinDoReMi> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->Close();
        },
        "video_theme_doremi", true);
}

void UIChooseSkinDoReMi::OnClickTrial() {
    if (!isTrial) return;
    // One gift is spent per trial, and the count is held at 0 or above.
    DataBlindBag::SetGiftThemeDoReMi(numThemeTrial,
                                     std::max(0, DataBlindBag::GetGiftThemeDoReMi(numThemeTrial) - 1));
    Close();
    Click();
}

void UIChooseSkinDoReMi::OnClickClose() {
    Close();
    Click();
}

void UIChooseSkinDoReMi::Close() {
    if (DoReMiManager* gm = DoReMiManager::Ins.get())
        if (gm->objTapToPlay) gm->objTapToPlay->SetActive(true);
    Show(false, false);
}

}  // namespace TobiRK::Minigame::DoReMi
