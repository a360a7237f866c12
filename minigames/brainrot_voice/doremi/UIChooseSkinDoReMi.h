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

namespace TobiRK::Minigame::BlindBag {
struct DataBlindBag;
}

namespace TobiRK::Minigame::DoReMi {

// The 2D scene's theme chooser: two theme offers, free when owned or else for a rewarded video, and a
// trial of a theme the blind bags gave (one gift spent per trial). It applies no theme itself; the 2D
// runner's own flow uses the shared skin chooser, so this one acts only when the scene initialises it.
class UIChooseSkinDoReMi : public UICanvas {
public:
    engine::Ref<engine::Button> btnSkinOne, btnSkinTwo, btnClose, btnSkinTrial;
    engine::Ref<engine::Image> imgSkinOne, imgSkinTwo, imgSkinTrial;
    engine::Ref<engine::SceneObject> objVideo1, objVideo2;
    int numThemeOne = 0, numThemeTwo = 0, numThemeTrial = 0;
    std::vector<std::string> spriteSkin;  // theme pictures; the count is the theme count
    bool isFreeButton1 = false, isFreeButton2 = false, isTrial = false;
    engine::Ref<engine::Text> txtNumTrial;
    // The blind-bag table whose theme gifts the trial spends.
    const BlindBag::DataBlindBag* dataBlindBag = nullptr;

    bool ClosesOnBack() const override { return false; }
    void Awake() override;
    void Init(int numThemeNow, bool isFree);
    void OnClickTheme(int button);
    void OnClickTrial();
    void OnClickClose();
    void Close();

private:
    bool bound_ = false;
};

}  // namespace TobiRK::Minigame::DoReMi
