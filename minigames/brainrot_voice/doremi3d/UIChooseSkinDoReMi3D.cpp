#include "minigames/brainrot_voice/doremi3d/UIChooseSkinDoReMi3D.h"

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
#include "minigames/brainrot_voice/doremi3d/DoReMiManager3D.h"
#include "minigames/brainrot_voice/doremi3d/SkinManager3D.h"
#include "services/ads/PelicanAdManager.h"

namespace {

void Click() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

bool Owned(int theme) {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    return store && store->GetUnlockSkin(Pelican::TypeEquipment::DO_RE_MI, theme);
}

void Slide(const engine::Ref<engine::Button>& button, float from, float to) {
    if (!button) return;
    auto* rect = button->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->transform()->setLocalScale({1, 1, 1});
    rect->setAnchoredPosition({from, 30});
    engine::Tweens::DOAnchorPosX(rect, to, 0.5f);
}

}  // namespace

void UIChooseSkinDoReMi3D::Awake() {
    if (btnSkinOne) btnSkinOne->onClick.AddListener([this] { OnClickTheme(1); });
    if (btnSkinTwo) btnSkinTwo->onClick.AddListener([this] { OnClickTheme(2); });
    if (btnSkinTrial) btnSkinTrial->onClick.AddListener([this] { OnClickTheme(3); });
    if (btnClose) btnClose->onClick.AddListener([this] { OnClickClose(); });
}

std::vector<int> UIChooseSkinDoReMi3D::Candidates(int themeCount, int numThemeNow, int last1, int last2) {
    auto build = [themeCount](std::vector<int> excluded) {
        std::vector<int> out;
        for (int i = 0; i < themeCount; ++i)
            if (std::find(excluded.begin(), excluded.end(), i) == excluded.end()) out.push_back(i);
        return out;
    };
    std::vector<int> list = build({numThemeNow, last1, last2});
    if (list.size() < 2) list = build({numThemeNow});
    if (list.size() < 2) list = build({});
    return list;
}

void UIChooseSkinDoReMi3D::Init(int numThemeNow, bool isFree) {
    isTrial = false;
    if (btnSkinTrial) btnSkinTrial->gameObject()->SetActive(false);
    if (isFree) {
        isFreeButton1 = isFreeButton2 = true;
        numThemeOne = 9;
        numThemeTwo = 2;
    } else {
        engine::PreferenceStore& prefs = engine().prefs();
        int count = static_cast<int>(spriteSkin.size());
        std::vector<int> list =
            Candidates(count, numThemeNow, prefs.GetInt("num_do_1", 0), prefs.GetInt("num_do_2", 0));
        if (list.empty()) list.push_back(0);
        size_t one = static_cast<size_t>(engine().random().Range(0, static_cast<int>(list.size())));
        numThemeOne = list[one];
        if (list.size() > 1) list.erase(list.begin() + static_cast<long>(one));
        numThemeTwo = list[static_cast<size_t>(engine().random().Range(0, static_cast<int>(list.size())))];
        isFreeButton1 = Owned(numThemeOne);
        isFreeButton2 = Owned(numThemeTwo);
        prefs.SetInt("num_do_1", numThemeOne);
        prefs.SetInt("num_do_2", numThemeTwo);
    }
    Slide(btnSkinOne, -961, -235);
    Slide(btnSkinTwo, 961, 235);
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(engine());
    auto picture = [&](const engine::Ref<engine::Image>& image, int theme) {
        if (image && theme >= 0 && static_cast<size_t>(theme) < spriteSkin.size())
            image->setSprite(sprites.Get(spriteSkin[static_cast<size_t>(theme)]));
    };
    picture(imgSkinOne, numThemeOne);
    picture(imgSkinTwo, numThemeTwo);
    if (objVideo1) objVideo1->SetActive(!isFreeButton1);
    if (objVideo2) objVideo2->SetActive(!isFreeButton2);
}

void UIChooseSkinDoReMi3D::OnClickTheme(int button) {
    int theme = button == 1 ? numThemeOne : button == 2 ? numThemeTwo : numThemeTrial;
    bool free = button == 1 ? isFreeButton1 : button == 2 ? isFreeButton2 : true;
    Click();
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

void UIChooseSkinDoReMi3D::Close() {
    if (DoReMiManager3D* gm = DoReMiManager3D::Ins.get()) {
        if (gm->objTapToPlay) gm->objTapToPlay->SetActive(true);
        gm->isInChooseMode = false;
    }
    Show(false, false);
}
