/*
 * Offers cat skins and reports the outcome through onApply and onClose. Init sorts the skins by
 * their stored keys, draws the offers and lays out the buttons; an accepted offer then goes
 * through Apply, which passes the skin on, and Close, which ends the round. The first Close sets
 * closed_, which blocks later clicks and rewards until the next Init. listSpritesLive has to be
 * filled before Init, as it determines the number of skins.
 */
#include "minigames/challenge/pinwood/UIChooseSkinPinWood.h"

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/PelicanAdManager.h"

namespace Challenge::PinWood {
namespace {

std::string SkinKey(int skin) {
    std::string key = UIChooseSkinPinWood::kSkinKey;
    key.append(std::to_string(skin));
    return key;
}

void Place(engine::Button* button, float x, float scale) {
    if (!button) return;
    auto* rt = button->gameObject()->GetComponent<engine::RectTransform>();
    if (rt) rt->setAnchoredPosition({x, rt->anchoredPosition().y});
    button->transform()->setLocalScale({scale, scale, 1});
}

}  // namespace

void UIChooseSkinPinWood::Awake() {
    engine::Ref<UIChooseSkinPinWood> self = this;
    auto bind = [self](const engine::Ref<engine::Button>& button, void (UIChooseSkinPinWood::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (self) (self.get()->*action)();
            });
    };
    bind(btnSkinOne, &UIChooseSkinPinWood::OnClickOne);
    bind(btnSkinTwo, &UIChooseSkinPinWood::OnClickTwo);
    bind(btnSkinTrial, &UIChooseSkinPinWood::OnClickTrial);
    bind(btnClose, &UIChooseSkinPinWood::OnClickNoThanks);
}

// Removes what it returns, so repeated draws from one list give different skins; an empty list
// gives -1.
int UIChooseSkinPinWood::Draw(std::vector<int>& from) {
    if (from.empty()) return -1;
    int at = engine().random().Range(0, static_cast<int>(from.size()));
    int skin = from[static_cast<size_t>(at)];
    from.erase(from.begin() + at);
    return skin;
}

void UIChooseSkinPinWood::Init() {
    closed_ = false;
    listSkinFree.clear();
    listSkinVideo.clear();
    auto& prefs = engine().prefs();
    // A missing key reads as 0, so a skin that was never chosen counts as free.
    for (int n = 1; n < SkinCount(); ++n)
        (prefs.GetInt(SkinKey(n), 0) == 0 ? listSkinFree : listSkinVideo).push_back(n);
    std::vector<int> free = listSkinFree;
    std::vector<int> video = listSkinVideo;
    numThemeOne = numThemeTwo = numThemeTrial = -1;
    // With no free skin left, a third one is drawn for the trial; the other branches leave
    // numThemeTrial at -1.
    if (free.empty()) {
        numThemeOne = Draw(video);
        numThemeTwo = Draw(video);
        numThemeTrial = Draw(video);
        isFreeBtnOne = isFreeBtnTwo = false;
    } else if (video.empty()) {
        numThemeOne = Draw(free);
        numThemeTwo = Draw(free);
        isFreeBtnOne = isFreeBtnTwo = true;
    } else if (engine().random().Value() <= 0.5f) {
        // Both kinds are available here, and the coin flip only decides which side gets the free
        // one.
        numThemeOne = Draw(free);
        numThemeTwo = Draw(video);
        isFreeBtnOne = true;
        isFreeBtnTwo = false;
    } else {
        numThemeOne = Draw(video);
        numThemeTwo = Draw(free);
        isFreeBtnOne = false;
        isFreeBtnTwo = true;
    }
    // Reached only when there is no skin beyond skin 0; onClose still runs, onApply does not.
    if (numThemeOne < 0) {
        engine::Log::Warning("The pin-wood chooser has no skin to offer; the game starts.");
        Close();
        return;
    }
    // Two counted declines make the value 2 and pass the test; the reset below means the next
    // trial needs two more.
    isTrial = prefs.GetInt(kNoThankKey, 0) > 1 && numThemeTrial >= 0;
    if (btnSkinTrial) btnSkinTrial->gameObject()->SetActive(isTrial);
    if (isTrial) {
        Place(btnSkinOne.get(), -335, 0.8f);
        Place(btnSkinTwo.get(), 335, 0.8f);
        Fill(imgSkinTrial, numThemeTrial);
        prefs.SetInt(kNoThankKey, 0);
    } else {
        // The positions are set on every Init, because Close slides both buttons out to -961 and
        // 961.
        Place(btnSkinOne.get(), -235, 1.0f);
        Place(btnSkinTwo.get(), 235, 1.0f);
    }
    if (btnSkinTwo) btnSkinTwo->gameObject()->SetActive(numThemeTwo >= 0);
    Fill(imgSkinOne, numThemeOne);
    Fill(imgSkinTwo, numThemeTwo);
    if (objVideo1) objVideo1->SetActive(!isFreeBtnOne);
    if (objVideo2) objVideo2->SetActive(!isFreeBtnTwo);
}

void UIChooseSkinPinWood::Fill(const std::vector<engine::Ref<engine::Image>>& images, int skin) {
    if (skin < 0) return;
    for (int j = 0; j < static_cast<int>(images.size()); ++j) {
        // Skin 2 uses entries 6, 7 and 8; an index beyond the list is skipped.
        size_t at = static_cast<size_t>(kCharacters * skin + j);
        if (!images[static_cast<size_t>(j)] || at >= listSpritesLive.size()) continue;
        images[static_cast<size_t>(j)]->setSprite(engine::SpriteLibrary::Load(listSpritesLive[at]));
        images[static_cast<size_t>(j)]->SetNativeSize();
    }
}

void UIChooseSkinPinWood::Choose(int skin, bool isFree) {
    Pelican::SoundManager::PlayClick();
    if (skin < 0 || closed_) return;
    if (isFree) {
        Apply(skin);
        // From the next Init on, this skin is in the paid list.
        engine().prefs().SetInt(SkinKey(skin), 1);
        Close();
        return;
    }
    engine::Ref<UIChooseSkinPinWood> self = this;
    Pelican::PelicanAdManager::ShowAdsReward(
        [self, skin] {
            // The reward may arrive after the chooser is gone or closed, and a second Apply must
            // not follow.
            if (!self || self->closed_) return;
            self->Apply(skin);
            self->Close();
        },
        kPlacement);
}

void UIChooseSkinPinWood::OnClickTrial() {
    Pelican::SoundManager::PlayClick();
    if (closed_ || numThemeTrial < 0) return;
    Apply(numThemeTrial);
    Close();
}

void UIChooseSkinPinWood::OnClickNoThanks() {
    if (closed_) return;
    // Counted before Apply, which sets the key back to 0: after a declined trial offer the count
    // is 0, not 1.
    if (!isFreeBtnOne && !isFreeBtnTwo)
        engine().prefs().SetInt(kNoThankKey,
                                engine::AddSaturated(engine().prefs().GetInt(kNoThankKey, 0), 1));
    if (isTrial) Apply(numThemeTrial);
    Close();
    Pelican::SoundManager::PlayClick();
}

void UIChooseSkinPinWood::Apply(int skin) {
    engine().prefs().SetInt(kNoThankKey, 0);
    if (onApply) onApply(skin);
}

void UIChooseSkinPinWood::Close() {
    if (closed_) return;
    // Set before onClose, so a call back into Close returns at once.
    closed_ = true;
    for (auto [button, x] : {std::pair{btnSkinOne.get(), -961.0f}, std::pair{btnSkinTwo.get(), 961.0f}}) {
        auto* rt = button ? button->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        if (rt) engine::Tweens::DOAnchorPosX(rt, x, 0.5f);
    }
    if (onClose) onClose();
    Show(false, true);
}

}  // namespace Challenge::PinWood
