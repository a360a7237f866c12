#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/UICanvas.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace Challenge {

// The theme-pair chooser a challenge game opens at the start of NORMAL play: two looks other than the one
// shown, a close button. The very first choice is free (the game's free key is still 0); from then on
// both offers cost a rewarded video. Applying or closing starts the game once.
class UIChooseTheme : public UICanvas {
public:
    engine::Ref<engine::Button> btnSkinOne;
    engine::Ref<engine::Button> btnSkinTwo;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Image> imgSkinOne;
    engine::Ref<engine::Image> imgSkinTwo;
    engine::Ref<engine::SceneObject> objVideo1;
    engine::Ref<engine::SceneObject> objVideo2;
    int numThemeOne = -1;
    int numThemeTwo = -1;
    std::vector<std::string> spriteSkin;  // one preview sprite per theme
    bool isFree = false;

    // --- Set by the game ---
    std::string freeKey;    // "free_" and the game's word
    std::string placement;  // the rewarded video of a paid offer
    std::function<void(int)> onApply;
    std::function<void()> onStart;

    // Prepares the offers around the look the game shows now. With fewer than two other themes it offers
    // what exists; with none it starts the game at once.
    void Init(int numThemeNow);
    void OnClickOne() { Choose(numThemeOne); }
    void OnClickTwo() { Choose(numThemeTwo); }
    void OnClickNoThanks();
    // The back button declines the offers: the game starts.
    void OnBackPressed() override { OnClickNoThanks(); }

    void Awake() override;

private:
    void Choose(int theme);
    void Apply(int theme);
    void Close();
    bool started_ = false;
};

}  // namespace Challenge
