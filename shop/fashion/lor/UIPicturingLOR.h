#pragma once

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Pelican {
class CharacterManager;
}

namespace Pelican::LeftOrRight {

// The photo after a won battle: the outfit dances, is saved to the album, and collecting replays the
// minigame with the battle level raised; a video also keeps the outfit as the character's own.
class UIPicturingLOR : public UICanvas {
public:
    engine::Ref<engine::SceneObject> imgBg;
    engine::Ref<CharacterManager> character;
    engine::Ref<engine::Text> txtCollect;
    engine::Ref<engine::Button> btnCollect;
    engine::Ref<engine::Button> btnCollectX3;
    engine::Ref<engine::Text> txtCollectX3;
    // Switches the lobby character to the female one (after the outfit is kept).
    std::function<void()> switchMainToFemale;

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    bool ClosesOnBack() const override { return false; }
    void Setup(CharacterManager* targetCharacter, int reward);
    void OnClickCollect();
    void OnClickCollectX3();
    void OnRewardCollectX3();
    void LoadReplay();
    void ApplySkin();

private:
    engine::Routine CameraRoutine();
};

}  // namespace Pelican::LeftOrRight
