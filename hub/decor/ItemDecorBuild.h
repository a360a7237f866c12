#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class TweenAnimation;
}  // namespace engine

namespace Quillo::Minigame::LobbyDecoration {

// One object row of the build screen: picture, description, price and the build button.
class ItemDecorBuild : public engine::Component {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::Button> btnBuild;
    engine::Ref<engine::Image> imgCurrency;
    engine::Ref<engine::Text> txtPrice;
    // The button's scale pop, restarted as each stamp lands.
    engine::Ref<engine::TweenAnimation> doScaleBtn;
    engine::Ref<engine::SceneObject> objTick;
    int objectIndex = 0;
    int chapterIndex = 0;
    // A tap with enough stars: the build screen stores the purchase and runs its animation.
    std::function<void(int chapterIndex, int objectIndex, int numInArr)> OnPurchased;
    std::function<void()> OnClicked;
    // A tap without enough stars.
    std::function<void()> OnNotEnoughStars;
    int price = 0;
    int priceNow = 0;
    int numInArr = 0;

    void Start() override;
    void Display(const std::string& icon, const std::string& des, int objectPrice);
    void SetIndexes(int chapter, int object);
    void ToggleBtnBuildInteractable(bool isOn);
    void OnClickBtnBuild();
    // A stamp landed on the button: the shown price counts down by one.
    void ScaleBtn();
    void SetOffSelf();
    // The end of the row's finished animation (the tick's pop calls it).
    std::function<void()> OnTickDone;
    void ScaleObjTickDone();
    void ResetBtnItem();

private:
    bool started_ = false;
};

}  // namespace Quillo::Minigame::LobbyDecoration
