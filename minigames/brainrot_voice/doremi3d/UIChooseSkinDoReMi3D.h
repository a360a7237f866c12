#pragma once

#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The theme chooser before a 3D level from level 1 on: two offers, free when the player owns the theme,
// else for a rewarded video (that level only). Level 1 offers Christmas (9) and theme 2, both free.
class UIChooseSkinDoReMi3D : public UICanvas {
public:
    engine::Ref<engine::Button> btnSkinOne, btnSkinTwo, btnClose, btnSkinTrial;
    engine::Ref<engine::Image> imgSkinOne, imgSkinTwo, imgSkinTrial;
    engine::Ref<engine::SceneObject> objVideo1, objVideo2;
    int numThemeOne = 0, numThemeTwo = 0, numThemeTrial = 0;
    std::vector<std::string> spriteSkin;  // theme pictures; the count is the theme count
    bool isFreeButton1 = false, isFreeButton2 = false, isTrial = false;
    engine::Ref<engine::Text> txtNumTrial;

    void Awake() override;
    void Init(int numThemeNow, bool isFree);
    void OnClickTheme(int button);
    void OnClickClose();
    void Close();

    // The two themes offered from level 2 on: never the current theme or the two offered last time (when
    // too few are left, those exclusions are dropped first, then the current theme).
    static std::vector<int> Candidates(int themeCount, int numThemeNow, int last1, int last2);
};
