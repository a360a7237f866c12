/*
 * Draws up to two themes other than the current one and turns a click into either a free or an
 * ad-paid choice. Init sets up the round, Choose decides how the offer is paid for, Apply reports
 * the theme, and Close hides the canvas and starts the game. The started_ flag is shared by all of
 * these, so late or repeated clicks and ad callbacks cannot start the game twice.
 */
#include "minigames/challenge/skeleton/UIChooseTheme.h"

#include "core/PelicanExtensions.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/PelicanAdManager.h"

namespace Challenge {
namespace {

void ShowOffer(engine::Image* image, engine::Button* button, const std::vector<std::string>& sprites,
               int theme) {
    // A missing offer is passed as -1, which hides its button and leaves the image untouched.
    bool offered = theme >= 0 && theme < static_cast<int>(sprites.size());
    if (button) button->gameObject()->SetActive(offered);
    if (!offered || !image) return;
    image->setSprite(engine::SpriteLibrary::Load(sprites[static_cast<size_t>(theme)]));
    image->SetNativeSize();
}

}  // namespace

void UIChooseTheme::Awake() {
    // The listeners test this reference before use, because a click may come after the component
    // is gone.
    engine::Ref<UIChooseTheme> self = this;
    if (btnSkinOne)
        btnSkinOne->onClick.AddListener([self] {
            if (self) self->OnClickOne();
        });
    if (btnSkinTwo)
        btnSkinTwo->onClick.AddListener([self] {
            if (self) self->OnClickTwo();
        });
    if (btnClose)
        btnClose->onClick.AddListener([self] {
            if (self) self->OnClickNoThanks();
        });
}

void UIChooseTheme::Init(int numThemeNow) {
    started_ = false;
    isFree = engine().prefs().GetInt(freeKey, 0) == 0;
    std::vector<int> others;
    for (int i = 0; i < static_cast<int>(spriteSkin.size()); ++i)
        if (i != numThemeNow) others.push_back(i);
    numThemeOne = numThemeTwo = -1;
    // Removes what it returns, so the two offers always differ. With four themes and theme 1
    // shown, others is {0, 2, 3}; drawing position 1 gives theme 2 and leaves {0, 3}. It must not
    // be called on an empty list.
    auto draw = [this, &others]() {
        int at = engine().random().Range(0, static_cast<int>(others.size()));
        int theme = others[static_cast<size_t>(at)];
        others.erase(others.begin() + at);
        return theme;
    };
    if (!others.empty()) numThemeOne = draw();
    if (!others.empty()) numThemeTwo = draw();
    if (numThemeOne < 0) {
        engine::Log::Warning("The theme chooser has no other theme to offer; the game starts.");
        Close();
        return;
    }
    ShowOffer(imgSkinOne.get(), btnSkinOne.get(), spriteSkin, numThemeOne);
    ShowOffer(imgSkinTwo.get(), btnSkinTwo.get(), spriteSkin, numThemeTwo);
    if (objVideo1) objVideo1->SetActive(!isFree);
    if (objVideo2) objVideo2->SetActive(!isFree);
}

void UIChooseTheme::Choose(int theme) {
    if (theme < 0 || started_) return;
    if (isFree) {
        Pelican::SoundManager::PlayClick();
        Apply(theme);
        return;
    }
    engine::Ref<UIChooseTheme> self = this;
    // Nothing is applied or saved until the reward callback runs, so the chooser stays open until
    // then.
    Pelican::PelicanAdManager::ShowAdsReward(
        [self, theme] {
            if (self) self->Apply(theme);
        },
        placement);
    Pelican::SoundManager::PlayClick();
}

void UIChooseTheme::Apply(int theme) {
    // The player may have closed the chooser before the reward callback arrives.
    if (started_) return;
    // Only a taken offer uses up the free choice; declining leaves the key alone.
    engine().prefs().SetInt(freeKey, 1);
    // The theme is reported before Close, so onStart runs with the look already chosen.
    if (onApply) onApply(theme);
    Close();
}

void UIChooseTheme::OnClickNoThanks() {
    Close();
    Pelican::SoundManager::PlayClick();
}

void UIChooseTheme::Close() {
    if (started_) return;
    // Set before the calls below, so a nested Close returns at once.
    started_ = true;
    Show(false, true);
    if (onStart) onStart();
}

}  // namespace Challenge
