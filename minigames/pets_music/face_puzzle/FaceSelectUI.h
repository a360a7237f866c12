#pragma once

#include <functional>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleManager.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Minigame::KirPA {

class FaceControl;

// One face offered by the face chooser, shown as a small preview: the first swap ever is free, later ones
// cost a rewarded video.
class FaceSelectElement : public engine::Component {
public:
    static constexpr const char* kVideoPlacement = "video_FP_face_select";
    engine::Ref<engine::SceneObject> displayHold;
    engine::Ref<engine::SceneObject> adsIcon;
    engine::Ref<engine::Button> button;
    std::function<void(FaceControl*)> clickAction;
    engine::Ref<FaceControl> targetFace;

    void Bind();
    void SetUp(FaceControl* target, std::function<void(FaceControl*)> callback);
    void Select();
    void SendReward();
};

// The face chooser before a classic level from the second on: other faces to play this level with.
class FaceSelectUI : public UICanvas {
public:
    engine::Ref<engine::Button> backBtn;
    std::vector<engine::Ref<FaceSelectElement>> elements;

    void Bind();
    void Open(int excluded, const std::vector<FacePuzzleLevel>& levels);
    void SelectFace(FaceControl* target);
    void Close();
    // A popup over the level: the back button keeps the current face, as its own button does.
    bool ClosesOnBack() const override { return true; }
    void OnBackPressed() override { Close(); }

private:
    void DropPreviews(FaceControl* keep);
};

}  // namespace Minigame::KirPA
