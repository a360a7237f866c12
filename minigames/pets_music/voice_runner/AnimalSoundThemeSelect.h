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

namespace Minigame::KirPA {

// The theme offer before every level from the second on: two other themes (free, or for a rewarded video
// unless owned) and, when blind bags gave one, a trial theme.
class AnimalSoundThemeSelect : public UICanvas {
public:
    static constexpr const char* kOfferOne = "num_AS_1";
    static constexpr const char* kOfferTwo = "num_AS_2";
    static constexpr const char* kVideoPlacement = "video_AS_mode_select";
    static constexpr float kSlideSeconds = 0.5f;

    engine::Ref<engine::Button> btnSkinOne, btnSkinTwo, btnSkinTrial, btnClose;
    engine::Ref<engine::Image> imgSkinOne, imgSkinTwo, imgSkinTrial;
    engine::Ref<engine::SceneObject> objVideo1, objVideo2;
    engine::Ref<engine::Text> txtNameOne, txtNameTwo, txtNameTrial;
    int numThemeOne = 0, numThemeTwo = 0, numThemeTrial = 0;
    std::vector<std::string> spriteSkin;  // by theme value
    bool isFreeButton1 = false, isFreeButton2 = false, isTrial = false;
    engine::Ref<engine::Text> txtNumTrial;
    const TobiRK::Minigame::BlindBag::DataBlindBag* dataBlindBag = nullptr;

    // Binds the four buttons.
    void Bind();
    void Init(int numThemeNow, bool isFree);
    bool GetTrial();
    void OnClickBtnOne();
    void OnClickBtnTwo();
    void OnClickBtnTrial();
    void OnClickNoThank();
    void ChangeThemeAll(int theme);
    void BackTurnOff();

private:
    void Offer(int theme, bool free, const engine::Ref<engine::Image>& image,
               const engine::Ref<engine::Text>& name, const engine::Ref<engine::SceneObject>& video);
    void Pick(int numThemeNow, std::vector<int> exclude);
    void Choose(int theme, bool free);
    void Place(engine::Button* button, float x, float scale);
    // Slides an offer button in from where it was placed to x over the offer's 0.5 s.
    void SlideTo(engine::Button* button, float x);
};

}  // namespace Minigame::KirPA
