#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "minigames/scream_chicken/common/ScreamChickenTypes.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

class PlatformLevelManager;

// The in-level bar: the three boosters (stock first, else a rewarded video) from a mode's second level
// on, and the back button to the control chooser.
class UiIngame : public UICanvas {
public:
    bool ClosesOnBack() const override { return false; }
    engine::Ref<engine::Button> btnBubble;
    engine::Ref<engine::Text> txtAmountBubble;
    engine::Ref<engine::SceneObject> objVideoBubble;
    engine::Ref<engine::Button> btnLifeboay;
    engine::Ref<engine::Text> txtAmountLifeboay;
    engine::Ref<engine::SceneObject> objVideoLifeboay;
    engine::Ref<engine::Button> buttonHelicap;
    engine::Ref<engine::Text> txtAmountHelicap;
    engine::Ref<engine::SceneObject> objVideoHelicap;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::SceneObject> boosterHolder;
    engine::Ref<PlatformLevelManager> levelManager;

    void Start() override;
    void Init(PlatformLevelManager* manager);
    void UpdateBooster();
    void ToggleButtonBooster(TypeBuff type, bool isOn);
    void OnClickBtnBooster(TypeBuff type);
    void OnClickBtnBackChoose();

private:
    engine::Button* ButtonOf(TypeBuff type) const;
};

// A microphone meter fed by a chicken-fly manager; without one it reads 0.
class UIPowerVoice : public engine::Component {
public:
    engine::Ref<engine::Image> powerBar;
    void Update() override;
};

}  // namespace Quillo::Minigame::HoriEndless
