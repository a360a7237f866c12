#include "minigames/brainrot_voice/doremi/UIChooseSkinDoReMi.h"

#include <algorithm>

#include "core/SharedEnums.h"
#include "core/data/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/blindbag/DataBlindBag.h"
#include "minigames/brainrot_voice/doremi/DoReMiManager.h"
#include "minigames/brainrot_voice/doremi3d/UIChooseSkinDoReMi3D.h"
#include "services/ads/PelicanAdManager.h"

namespace TobiRK::Minigame::DoReMi {

namespace {

using BlindBag::DataBlindBag;

void Click() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

bool Owned(int theme) {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    return store && store->GetUnlockSkin(Pelican::TypeEquipment::DO_RE_MI, theme);
}

void Slide(const engine::Ref<engine::Button>& button, float from, float to, float scale) {
    if (!button) return;
    auto* rect = button->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->transform()->setLocalScale({scale, scale, 1});
    rect->setAnchoredPosition({from, 30});
    engine::Tweens::DOAnchorPosX(rect, to, 0.5f);
}

int Pick(engine::Engine& engine, std::vector<int>& list) {
    size_t at = static_cast<size_t>(engine.random().Range(0, static_cast<int>(list.size())));
    int value = list[at];
    list.erase(list.begin() + static_cast<long>(at));
    return value;
}

}  // namespace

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
    engine::PreferenceStore& prefs = engine().prefs();
    int count = static_cast<int>(spriteSkin.size());
    // A trial of a theme the blind bags gave, while any gift is left.
    std::vector<int> gifts;
    if (dataBlindBag)
        for (int theme : dataBlindBag->skinDoReMiGift)
            if (DataBlindBag::GetGiftThemeDoReMi(theme) > 0) gifts.push_back(theme);
    isTrial = !gifts.empty();
    if (isTrial) {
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
        if (list.size() < 2) list = UIChooseSkinDoReMi3D::Candidates(count, numThemeNow, -1, -1);
        if (list.empty()) list.push_back(0);
        numThemeOne = Pick(engine(), list);
        if (list.empty()) list.push_back(numThemeOne);
        numThemeTwo = Pick(engine(), list);
        isFreeButton1 = isFree || Owned(numThemeOne);
        isFreeButton2 = isFree || Owned(numThemeTwo);
        Slide(btnSkinOne, -961, -335, 0.8f);
        Slide(btnSkinTwo, 961, 335, 0.8f);
    } else if (isFree) {
        isFreeButton1 = isFreeButton2 = true;
        numThemeOne = 9;
        numThemeTwo = 2;
    } else {
        std::vector<int> list = UIChooseSkinDoReMi3D::Candidates(
            count, numThemeNow, prefs.GetInt("num_do_1", 0), prefs.GetInt("num_do_2", 0));
        if (list.empty()) list.push_back(0);
        numThemeOne = Pick(engine(), list);
        if (list.empty()) list.push_back(numThemeOne);
        numThemeTwo = Pick(engine(), list);
        isFreeButton1 = Owned(numThemeOne);
        isFreeButton2 = Owned(numThemeTwo);
        prefs.SetInt("num_do_1", numThemeOne);
        prefs.SetInt("num_do_2", numThemeTwo);
    }
    if (!isTrial) {
        Slide(btnSkinOne, -961, -235, 1.0f);
        Slide(btnSkinTwo, 961, 235, 1.0f);
    }
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(engine());
    auto picture = [&](const engine::Ref<engine::Image>& image, int theme) {
        if (image && theme >= 0 && theme < count)
            image->setSprite(sprites.Get(spriteSkin[static_cast<size_t>(theme)]));
    };
    picture(imgSkinOne, numThemeOne);
    picture(imgSkinTwo, numThemeTwo);
    if (isTrial) picture(imgSkinTrial, numThemeTrial);
    if (objVideo1) objVideo1->SetActive(!isFreeButton1);
    if (objVideo2) objVideo2->SetActive(!isFreeButton2);
}

void UIChooseSkinDoReMi::OnClickTheme(int button) {
    bool free = button == 1 ? isFreeButton1 : isFreeButton2;
    Click();
    if (free) {
        Close();
        return;
    }
    engine::Ref<UIChooseSkinDoReMi> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->Close();
        },
        "video_theme_doremi", true);
}

void UIChooseSkinDoReMi::OnClickTrial() {
    if (!isTrial) return;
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
