#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace Pelican::VintorSoccer {
class ButtonBooster;
struct D_Config;
}  // namespace Pelican::VintorSoccer

// The campaign in-game screen: competition title, ball icons, the last shot's power and angle, the drag
// tutorial, the booster buttons, the add-ball popup button and the home button. Each showing sets it up
// afresh for the level.
class UiSingleInGame : public UICanvas {
public:
    Pelican::VintorSoccer::D_Config* dataConfig = nullptr;
    engine::Ref<engine::Text> txtTitleCompetition;
    engine::Ref<engine::SceneObject> holderBooster;
    std::vector<engine::Ref<Pelican::VintorSoccer::ButtonBooster>> arrBtnBooster;
    std::vector<engine::Ref<engine::Image>> ammoImgs;
    engine::SpriteRef ammoOn;
    engine::SpriteRef ammoOff;
    engine::Color offColor{0.35f, 0.35f, 0.4f, 1};
    engine::Ref<engine::SceneObject> outOfBallWarning;
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Button> btnAddBall;
    engine::Ref<engine::Button> btnRetryEndgame;
    engine::Ref<engine::Button> btnAddBallPopup;  // opens the add-ball popup
    engine::Ref<UICanvas> popupAddBall;
    engine::Ref<engine::Text> playerPower;
    engine::Ref<engine::Text> playerAngle;
    engine::Ref<engine::SceneObject> tutParent;
    engine::Ref<engine::Image> handInstuctor;
    engine::Ref<engine::Image> instructionLine;
    bool isShowingTut = false;
    engine::SequenceHandle sequence;

    void Start() override;
    void Show(bool isShown, bool isHideMain) override;
    void Init();
    void Refresh();
    void UpdateAmmo(int ammo);
    void DisplayInfo(int angle, int powerPercent);
    void ToggleTutorial(bool on);
    void ToggleWarning(bool on);
    void ToggleButtonAddBall(bool on);
    void ToggleBtnBooster(bool on);
    void OnClickBtnAddBall();
    void OnRewardAddBall();
    void OnClickBtnHome();
    void TutorialDrag();
    void StopTutorial();
};

namespace Pelican::VintorSoccer {

// A popup that grants three more balls for a rewarded video or for 500 stars.
class UiPopupAddBall : public UICanvas {
public:
    static constexpr int kStarPrice = 500;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnVideo;
    engine::Ref<engine::Button> btnCoin;
    engine::Ref<engine::Text> txtCoin;
    int coinToAddBall = kStarPrice;

    void Start() override;
    void Show(bool isShown, bool isHideMain) override;
    void OnClickBtnClose();
    void OnClickBtnVideo();
    // Charges the price in stars; with too few stars it says so and grants nothing.
    void OnClickBtnCoin();
    void OnRewardVideo();
};

}  // namespace Pelican::VintorSoccer
