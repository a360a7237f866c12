#pragma once

#include <array>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"
#include "minigames/satisfying/task_collection/InteractSender.h"
#include "minigames/satisfying/task_collection/MoravellTask.h"

namespace engine {
class ChangeCounter;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Quillo::Moravind {

class PenTarget;
class S_AcneReceiver;
class S_CheckToolReceiver;
class S_EmotionController;
class S_MaskSlot;

enum class AcneStatus : int { ORIGINAL = 0, NEEDLED = 1, CREAMED = 2 };

// A tool of the face-care row: it wipes or paints through its pen target, or works on pimples it passes.
class S_MakeupTool : public VEffectInteractSender {
public:
    engine::Ref<engine::SpriteRenderer> deselectSprite;
    bool isPainter = false;
    engine::Ref<PenTarget> penTarget;
    bool autoDisableOnStart = true;
    bool isAcne = false;
    engine::Transform* acneCheckPoint = nullptr;
    float acneCheckRadius = 0.4f;
    float overlapTime = 0.1f;
    float currentTimer = 0.0f;
    engine::Ref<S_CheckToolReceiver> checkToolReceiver;
    bool isRightTool = false;

    void Start() override;
    void Update() override;
    void OverlapAcne();
    void OnSelectTool();
    void OnDeselectTool();
    void ToggleDeselectSprite(bool isOn);
    void ToggleInteractable(bool isOn);
    void ToggleIsRightTool(bool isOn) { isRightTool = isOn; }
    void MoveToSlot(engine::Transform* slot);
};

// Tells the character which tool was picked: a wrong one makes it angry once per tool in a row.
class S_CheckToolReceiver : public engine::Component {
public:
    engine::Ref<S_EmotionController> emotionController;
    engine::Ref<S_MakeupTool> rightTool;
    engine::Ref<S_MakeupTool> receivedTool;

    S_EmotionController* EmotionController() const { return emotionController.get(); }
    void Check(S_MakeupTool* item);
    bool IsRightTool(const S_MakeupTool* tool) const { return tool == rightTool.get(); }
    void SetTool(S_MakeupTool* tool) { rightTool = tool; }
};

// A face-care step with its right tool: a wiped face area, pimples brought to a status, or a mask laid on.
class S_MakeupTask : public MoravellTask {
public:
    engine::Ref<S_CheckToolReceiver> toolChecker;
    engine::Ref<S_MakeupTool> taskTool;
    bool checkCompleteOnUpdate = true;
    float completeThreshHold = 0.95f;
    engine::Ref<engine::ChangeCounter> changeCounter;
    bool hasOnOffObjects = false;
    bool isToggleOnActivate = false;
    std::vector<engine::Ref<engine::SceneObject>> arrOnOffObjects;
    bool isAcne = false;
    AcneStatus statusToCheck = AcneStatus::NEEDLED;
    std::vector<engine::Ref<S_AcneReceiver>> arrAcnes;
    bool isSlot = false;
    engine::Ref<S_MaskSlot> maskSlot;

    void Activate() override;
    void Deactivate() override {}
    void CheckComplete();
    bool IsAcneAllCompleted() const;
    void ToggleObjects(bool isOn);

protected:
    void DoComplete() override;

private:
    engine::Event<>::Token deselectToken_ = 0;
    engine::Event<>::Token slotToken_ = 0;
    bool listening_ = false;
};

// A pimple: untouched, needled, then creamed, each with its picture.
class S_AcneReceiver : public InteractReceiver {
public:
    AcneStatus status = AcneStatus::ORIGINAL;
    bool IsActive = false;
    engine::Ref<S_MakeupTool> needle;
    engine::Ref<S_MakeupTool> cream;
    std::array<engine::Ref<engine::SpriteRenderer>, 3> arrStatusVisual;
    bool playSound = true;
    ::Minigame::Moravinth::MoravinthSoundType munSound = ::Minigame::Moravinth::MoravinthSoundType::LayMun;
    ::Minigame::Moravinth::MoravinthSoundType creamSound =
        ::Minigame::Moravinth::MoravinthSoundType::BoiThuoc;

    void Start() override;
    void Overlapped(S_MakeupTool* tool);
    void Receive(InteractSender*) override {}

private:
    engine::TweenHandle disappearTween_, appearTween_;
};

// Where the sheet mask goes: it takes its mask only while its step runs.
class S_MaskSlot : public InteractReceiver {
public:
    engine::Transform* targetSlot = nullptr;
    engine::Ref<S_MakeupTool> targetMask;
    bool isSlotted = false;
    bool IsActive = false;
    engine::Event<> OnItemSlotted;

    void Receive(InteractSender* sender) override;
};

}  // namespace Quillo::Moravind
