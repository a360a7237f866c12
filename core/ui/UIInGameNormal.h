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
class TweenAnimation;
}  // namespace engine

// The in-game bar of free play: home, a favourite heart for the running minigame and a jump to the next
// minigame of the hub order (wrapping to the first), plus side groups the minigames switch on or off.
class UIInGameNormal : public UICanvas {
public:
    bool ClosesOnBack() const override { return false; }
    engine::Ref<engine::Button> btnHome;
    engine::Ref<engine::Button> btnHeart;
    engine::Ref<engine::Button> btnNextLevel;
    engine::Ref<engine::Image> iconNextLevel;
    engine::Ref<engine::TweenAnimation> doScaleBtnNext;
    int levelNext = 0;
    bool isNextLevel = false;
    bool isHeartLevel = false;
    bool isClickBtnHeart = false;
    bool isFirstLove = false;
    engine::Ref<engine::Text> txtMoveTopList;
    engine::Ref<engine::SceneObject> objLeftSide;
    engine::Ref<engine::SceneObject> objRightSide;
    // The heart's two sprites: set, clear.
    std::vector<std::string> spriteHeartLvl{"heart_level_on", "heart_level_off"};

    void Show(bool isShown, bool isShowAni) override;
    void InitHeart();
    void SetupNextLevel();
    void OnClickBtnHome();
    void OnClickBtnNextLevel();
    void OnClickBtnHeart();
    void ChangeNextLevel(bool isFake);
    void CheckHeartNew();
    void ActiveLeftSide(bool isActive);
    void ActiveRightSide(bool isActive);

    void Start() override;
    void OnDestroy() override;

private:
    void SetHeartSprite(bool isSet);
    bool bound_ = false;
};
