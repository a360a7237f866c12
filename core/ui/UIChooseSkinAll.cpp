/*
 * Offers skins to choose from and reports the outcome through callbacks. Init sorts the skins by
 * their saved flags and draws the ones to show. A pick passes through ChangeThemeAll, which
 * records numChooseFinal and calls ActionTouchBtn, and then through BackTurnOff, which closes the
 * screen. ActionNoThank is called at the end of BackTurnOff, so it follows a pick as well as a
 * decline. The saved keys contain textNameLvl, so Init sets that name before it reads them.
 */
#include "core/ui/UIChooseSkinAll.h"

#include <algorithm>

#include "core/TypeLevelName.h"
#include "core/game/GameManager.h"
#include "core/gateways/AnalyticsGateway.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/EndScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

// Removes what it draws, so a second draw from the same list can't return the same entry. An empty
// list gives -1, which Preview and Init treat as no skin.
int TakeRandom(std::vector<int>& list) {
    if (list.empty()) return -1;
    int i = engine::Engine::Current()->random().Range(0, static_cast<int>(list.size()));
    int value = list[static_cast<size_t>(i)];
    list.erase(list.begin() + i);
    return value;
}

int PeekRandom(const std::vector<int>& list) {
    if (list.empty()) return -1;
    return list[static_cast<size_t>(
        engine::Engine::Current()->random().Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void UIChooseSkinAll::Awake() {
    // Binds once, as soon as the buttons are there.
    if (bound_ || (!btnSkinOne && !btnSkinTwo && !btnSkinTrial && !btnClose)) return;
    bound_ = true;
    if (btnSkinOne) btnSkinOne->onClick.AddListener([this] { OnClickBtnOne(); });
    if (btnSkinTwo) btnSkinTwo->onClick.AddListener([this] { OnClickBtnTwo(); });
    if (btnSkinTrial) btnSkinTrial->onClick.AddListener([this] { OnClickBtnTrial(); });
    if (btnClose) btnClose->onClick.AddListener([this] { OnClickNoThank(); });
}

std::string UIChooseSkinAll::SkinKey(int skin) const {
    // With the name "cat_rotate", skin 3 is saved under "Skin_cat_rotate3".
    return "Skin_" + textNameLvl + std::to_string(skin);
}

bool UIChooseSkinAll::GetTrial() const {
    // The saved value counts declines: 0 and 1 give false, and the second decline makes it 2 and
    // the answer true.
    return engine().prefs().GetInt("No_Thank_" + textNameLvl, 0) > 1;
}

void UIChooseSkinAll::SetTrial(int value) {
    engine().prefs().SetInt("No_Thank_" + textNameLvl, value);
}

void UIChooseSkinAll::SlideX(const engine::Ref<engine::Button>& button, float x, float delay) {
    if (!button) return;
    engine::SceneObject* o = button->gameObject();
    engine::Ref<engine::SceneObject> ref(o);
    // BackTurnOff can start its slide while the one from Init is still running; without the kill,
    // both would write x.
    engine::Tween::KillTarget(o);
    engine::Tween::To(
        o, [ref] { return ref ? ref->transform()->localPosition().x : 0.0f; },
        [ref](float v) {
            if (!ref) return;
            engine::Vector3 p = ref->transform()->localPosition();
            ref->transform()->setLocalPosition({v, p.y, p.z});
        },
        x, 0.5f)
        .SetDelay(delay)
        .SetUpdate(true);
}

void UIChooseSkinAll::Preview(int skin, const engine::Ref<engine::Image>& image,
                              const engine::Ref<engine::SceneObject>& parent) {
    if (isUseSpine) {
        if (image) image->gameObject()->SetActive(false);
        // A skin of -1, or one past the end of the list, gets no preview.
        if (skin >= 0 && skin < static_cast<int>(spineSkin.size()) && parent)
            engine().Instantiate(spineSkin[static_cast<size_t>(skin)], parent->transform());
        return;
    }
    if (!image) return;
    image->gameObject()->SetActive(true);
    if (skin >= 0 && skin < static_cast<int>(spriteSkin.size())) {
        image->setSprite(spriteSkin[static_cast<size_t>(skin)]);
        image->SetNativeSize();
    }
}

std::string UIChooseSkinAll::MinigameName() const {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return TypeLevelName::Label(gm ? gm->CurrentMinigamePlaying : LEVEL_NAME::NONE);
}

void UIChooseSkinAll::Init() {
    textNameLvl = MinigameName();
    // The end is exclusive and skin numbers index the preview lists directly: startChoose 1 with
    // five sprites gives skins 1 to 4. endChoose counts only for sprites, not for spine previews.
    int end = isUseSpine ? static_cast<int>(spineSkin.size())
                         : (endChoose == -1 ? static_cast<int>(spriteSkin.size()) : endChoose);
    engine::PreferenceStore& prefs = engine().prefs();
    for (int n = startChoose; n < end; ++n)
        (prefs.GetInt(SkinKey(n), 0) != 0 ? listSkinVideo : listSkinFree).push_back(n);
    // The default skin leaves both lists, so it can't be drawn; -1 means there is none to leave
    // out.
    if (defaultChoose != -1) {
        std::erase(listSkinFree, defaultChoose);
        std::erase(listSkinVideo, defaultChoose);
    }
    // The draws erase entries, so they work on copies and the member lists keep the full split.
    std::vector<int> freeList = listSkinFree;
    std::vector<int> videoList = listSkinVideo;
    if (freeList.empty()) {
        numThemeOne = TakeRandom(videoList);
        numThemeTwo = TakeRandom(videoList);
        // Read after both draws, so the trial differs from the two choices; a set of only two
        // skins leaves it at -1.
        numThemeTrial = PeekRandom(videoList);
        isFreeBtnOne = isFreeBtnTwo = false;
    } else if (videoList.empty()) {
        numThemeOne = TakeRandom(freeList);
        numThemeTwo = TakeRandom(freeList);
        numThemeTrial = PeekRandom(freeList);
        isFreeBtnOne = isFreeBtnTwo = true;
    } else if (engine().random().Range(0.0f, 1.0f) <= 0.5f) {
        numThemeOne = TakeRandom(freeList);
        numThemeTwo = TakeRandom(videoList);
        isFreeBtnOne = true;
        isFreeBtnTwo = false;
    } else {
        numThemeOne = TakeRandom(videoList);
        numThemeTwo = TakeRandom(freeList);
        isFreeBtnOne = false;
        isFreeBtnTwo = true;
    }
    if (numThemeOne < 0 || numThemeTwo < 0)
        engine::Log::Error("UIChooseSkinAll: the skin set of " + textNameLvl + " is too small.");

    trialShown_ = GetTrial();
    if (trialShown_) {
        if (btnSkinTrial) btnSkinTrial->gameObject()->SetActive(true);
        for (auto* b : {&btnSkinOne, &btnSkinTwo})
            if (*b)
                (*b)->gameObject()->transform()->setLocalScale(
                    {trialChoiceScale, trialChoiceScale, trialChoiceScale});
        SlideX(btnSkinOne, -trialSlideX, 0.4f);
        SlideX(btnSkinTwo, trialSlideX, 0.4f);
        Preview(numThemeTrial, imgSkinTrial, parentObjTrail);
        // The count is spent once the trial is on screen, so another trial takes two new declines.
        // GetTrial is false from here on, which is why trialShown_ keeps the answer for this
        // showing.
        SetTrial(0);
    } else {
        if (btnSkinTrial) btnSkinTrial->gameObject()->SetActive(false);
        SlideX(btnSkinOne, -235.0f, 0.4f);
        SlideX(btnSkinTwo, 235.0f, 0.4f);
    }
    Preview(numThemeOne, imgSkinOne, parentObj1);
    Preview(numThemeTwo, imgSkinTwo, parentObj2);
    if (objVideo1) objVideo1->SetActive(!isFreeBtnOne);
    if (objVideo2) objVideo2->SetActive(!isFreeBtnTwo);
}

void UIChooseSkinAll::Choose(int skin, bool isFree) {
    if (isFree) {
        // Puts the skin in the video list at the next Init. The video branch has no need to write
        // it, because a skin drawn from that list already carries the flag.
        engine().prefs().SetInt(SkinKey(skin), 1);
        ChangeThemeAll(skin);
        BackTurnOff();
    } else {
        // The reward callback can run after the screen is gone, so it holds a reference to test
        // instead of a bare pointer.
        engine::Ref<UIChooseSkinAll> self(this);
        ScreenAds::Reward(
            [self, skin] {
                if (!self) return;
                self->ChangeThemeAll(skin);
                self->BackTurnOff();
            },
            textVideo);
    }
    if (!isNotSound) EndScreenKit::Click();
}

void UIChooseSkinAll::OnClickBtnOne() {
    Choose(numThemeOne, isFreeBtnOne);
}

void UIChooseSkinAll::OnClickBtnTwo() {
    Choose(numThemeTwo, isFreeBtnTwo);
}

void UIChooseSkinAll::OnClickBtnTrial() {
    ChangeThemeAll(numThemeTrial);
    BackTurnOff();
    if (!isNotSound) EndScreenKit::Click();
}

void UIChooseSkinAll::OnClickNoThank() {
    // Only turning down two video offers counts; a decline with a free skin on show leaves the
    // count as it is. The saturated add stops at the top of the range instead of wrapping.
    if (!isFreeBtnOne && !isFreeBtnTwo)
        SetTrial(engine::AddSaturated(engine().prefs().GetInt("No_Thank_" + textNameLvl, 0), 1));
    BackTurnOff();
    if (!isNotSound) EndScreenKit::Click();
}

void UIChooseSkinAll::ChangeThemeAll(int numChange) {
    SetTrial(0);
    // Set before the callback, so that its receiver can read the chosen skin.
    numChooseFinal = numChange;
    if (ActionTouchBtn) ActionTouchBtn();
}

void UIChooseSkinAll::BackTurnOff() {
    SlideX(btnSkinOne, -961.0f, 0.0f);
    SlideX(btnSkinTwo, 961.0f, 0.0f);
    if (reportSelectContent) {
        // Skin 3 of "cat_rotate" reports "cat_rotate_3"; a decline with nothing chosen before
        // reports "cat_rotate_-1".
        std::string contentId = textNameLvl + "_" + std::to_string(numChooseFinal);
        Pelican::AnalyticsGateway::Get().LogSelectContent(contentId, "skin_select");
        engine::Log::Info("select content " + contentId);
    }
    Show(false, true);
    if (ActionNoThank) ActionNoThank();
}
