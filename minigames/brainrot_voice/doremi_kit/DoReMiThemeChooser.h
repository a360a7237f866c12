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

namespace TobiRK::Minigame::DoReMi {

// The theme chooser of the DoReMi runners: two theme offers that slide in, free when the player owns the
// theme or else for a rewarded video, and (where the runner has one) a trial of a gifted theme. Level 1
// offers Christmas (9) and theme 2, both free; later levels offer two others. What a choice does is the
// runner's.
class DoReMiThemeChooser : public UICanvas {
public:
    engine::Ref<engine::Button> btnSkinOne, btnSkinTwo, btnClose, btnSkinTrial;
    engine::Ref<engine::Image> imgSkinOne, imgSkinTwo, imgSkinTrial;
    engine::Ref<engine::SceneObject> objVideo1, objVideo2;
    int numThemeOne = 0, numThemeTwo = 0, numThemeTrial = 0;
    std::vector<std::string> spriteSkin;  // theme pictures; the count is the theme count
    bool isFreeButton1 = false, isFreeButton2 = false, isTrial = false;
    engine::Ref<engine::Text> txtNumTrial;

    // The two themes offered from level 2 on: never the current theme or the two offered last time (when
    // too few are left, those exclusions are dropped first, then the current theme).
    static std::vector<int> Candidates(int themeCount, int numThemeNow, int last1, int last2);

protected:
    // Level 1's offer: Christmas and theme 2, both free.
    void OfferFirstLevel();
    // The offer from level 2 on: two of the candidates, free when owned, remembered as the last offer.
    void OfferTwo(int numThemeNow);
    // Two themes of the list at random, different while the list holds two (an empty list offers theme 0).
    void PickTwo(std::vector<int> list);
    // Slides both offers in from off screen, at a scale.
    void SlideIn(float x, float scale);
    // The offers' pictures (and the trial's while one is offered) and their video badges.
    void ShowOffers();
    static void Click();
    static bool Owned(int theme);
};

}  // namespace TobiRK::Minigame::DoReMi
