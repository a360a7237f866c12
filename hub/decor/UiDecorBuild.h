#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace Quillo::Minigame::LobbyDecoration {

class ChapterPreviewReward;
class DecorManager;
class ItemDecorBuild;
struct D_ChapterInfo;

// The build screen: the current purchase group in up to three rows, the chapter's progress and the
// reward preview. A purchase is stored the moment the player taps; the flying stamps, the counting price
// and the object's entrance only show it.
class UiDecorBuild : public UICanvas {
public:
    engine::Ref<ChapterPreviewReward> chapterPreviewReward;
    engine::Ref<engine::Button> btnPreviewReward;
    engine::Ref<engine::SceneObject> decorTutHand;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Image> imgProgressFill;
    engine::Ref<engine::Button> btnClose;
    std::vector<engine::Ref<ItemDecorBuild>> arrItems;
    std::array<bool, 3> isDoneArr{true, true, true};
    // The stamp sprite copied for each star, and where the copies start (local to the screen).
    std::string stampSprite = "icon_star";
    engine::Vector2 pointSpawnStamp{0, -700};
    engine::Ref<DecorManager> decorManager;
    std::vector<std::function<void(bool)>> OnToggleBtnBuilds;
    std::array<engine::Vector2, 3> pointMoveUp{};

    void Start() override;
    // Like its close button, not while a purchase runs.
    bool ClosesOnBack() const override;
    void Show(bool isShown, bool isShowAni) override;
    void Refresh();
    void CheckFill();
    void SetUpNoAnim();
    void SetUpAnim();
    void OnClickBtnPreview();
    // Stores a purchase at once: the price taken and logged, the object bought and, for the chapter's last
    // object, the next chapter and the chapter's avatars and frames. Answers false when the player lacks
    // the stars or the object is unknown.
    bool StorePurchase(int chapterIndex, int objectIndex);
    void OnObjectPurchased(int chapterIndex, int objectIndex, int numInArr);
    void PlayAnimDone(int numInArr);
    // With every row done the next group (or the finished chapter's gift) is shown, else the rows move up.
    void CheckDoneNow();
    void SpawnStampAnim(engine::Transform* pointMove, std::function<void()> actRotate);
    void ToggleTutHand(bool isOn);
    void ToggleBtnCloseInteractable(bool isOn);
    int GetNumberOfUnlockedObjects() const;

private:
    const D_ChapterInfo* Current() const;
    void ToggleBuilds(bool isOn);
    void OnRowPurchased(int chapterIndex, int objectIndex, int numInArr);
    void OnRowTickDone(int numInArr);
    void PlaceRows(bool isAnim);
    engine::Routine StampRoutine(int chapterIndex, int objectIndex, int numInArr, int price);
    // The top bar's star counter while stamps still fly: the balance plus the stars not yet taken.
    static void ShowTopStars(int stillToTake);
    bool started_ = false;
};

}  // namespace Quillo::Minigame::LobbyDecoration
