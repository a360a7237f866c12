/*
 * Offers two themes before a 3D level and puts the picked one on the map. Init settles the offers
 * and then shows them; a click on a free offer applies its theme at once, while any other offer
 * applies it from the video's reward callback. Both ways end in Close.
 */
#include "minigames/brainrot_voice/doremi3d/UIChooseSkinDoReMi3D.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "minigames/brainrot_voice/doremi3d/DoReMiManager3D.h"
#include "minigames/brainrot_voice/doremi3d/SkinManager3D.h"
#include "services/ads/PelicanAdManager.h"

void UIChooseSkinDoReMi3D::Awake() {
    if (btnSkinOne) btnSkinOne->onClick.AddListener([this] { OnClickTheme(1); });
    if (btnSkinTwo) btnSkinTwo->onClick.AddListener([this] { OnClickTheme(2); });
    if (btnSkinTrial) btnSkinTrial->onClick.AddListener([this] { OnClickTheme(3); });
    if (btnClose) btnClose->onClick.AddListener([this] { OnClickClose(); });
}

void UIChooseSkinDoReMi3D::Init(int numThemeNow, bool isFree) {
    isTrial = false;
    if (btnSkinTrial) btnSkinTrial->gameObject()->SetActive(false);
    if (isFree)
        OfferFirstLevel();
    else
        OfferTwo(numThemeNow);
    SlideIn(235, 1.0f);
    ShowOffers();
}

void UIChooseSkinDoReMi3D::OnClickTheme(int button) {
    int theme = button == 1 ? numThemeOne : button == 2 ? numThemeTwo : numThemeTrial;
    bool free = button == 1 ? isFreeButton1 : button == 2 ? isFreeButton2 : true;
    Click();
    // The reward can arrive after this screen is gone, so the callback tests its Ref before
    // touching anything.
    engine::Ref<UIChooseSkinDoReMi3D> self(this);
    auto take = [self, theme] {
        if (!self) return;
        if (DoReMiManager3D* gm = DoReMiManager3D::Ins.get())
            if (gm->skinManager) gm->skinManager->ChangeMatAll(theme);
        self->Close();
    };
    if (free) {
        take();
        return;
    }
    Pelican::PelicanAdManager::ShowAdsReward(take, "video_theme_doremi", true);
}

void UIChooseSkinDoReMi3D::OnClickClose() {
    Close();
    Click();
}

// A taken theme and a refusal both pass through here, so the manager leaves choose mode and the
// tap-to-play object comes back in either case.
void UIChooseSkinDoReMi3D::Close() {
    if (DoReMiManager3D* gm = DoReMiManager3D::Ins.get()) {
        if (gm->objTapToPlay) gm->objTapToPlay->SetActive(true);
        gm->isInChooseMode = false;
    }
    Show(false, false);
}
