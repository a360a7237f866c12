#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace Quillo::Moravind {

class InteractSender;
class MoravellTask;
class MoravindGameplayManager;

enum class TypeEmote : int { ANGRY = 0, LOVE = 1 };

// The character's reactions: one shows at a time, for 1.5 s.
class S_EmotionController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> angryReaction;
    engine::Ref<engine::SceneObject> loveReaction;
    engine::Ref<engine::SceneObject> currentReaction;

    void ToggleReaction(TypeEmote emote);

private:
    engine::Routine HideLater(engine::Ref<engine::SceneObject> reaction);
    engine::RoutineHandle hide_;
};

// The manager of a level scene: copies the level camera into the main camera, starts the countdown, runs
// the tasks in list order, reacts to each finished task and reports the win when the last one is done.
class MoravellLevelManager : public engine::Component {
public:
    static constexpr float kWinScreenAfter = 1.5f;
    static MoravellLevelManager* Instance() { return instance_; }

    engine::Ref<MoravindGameplayManager> gameplayManager;
    engine::Ref<engine::Camera> levelCamera;
    std::vector<engine::Ref<MoravellTask>> tasks;
    bool useHeart = false;
    engine::Ref<S_EmotionController> emotionCtrl;
    int maxHeart = 5;
    int heart = 5;
    std::vector<engine::Ref<InteractSender>> validSenders;
    engine::Event<bool> OnToggleInteractable;
    bool showAdsFirst = false;
    bool isWinGame = false;

    int CurrentTaskIndex() const { return currentTaskIndex_; }

    virtual void StartLevel();
    virtual void AdvanceTask();
    virtual void SetupCamera();
    void AddValidSender(InteractSender* sender);
    bool CheckSender(InteractSender* sender) const;
    void DoDamage();
    void ToggleInteractable(bool isOn) { OnToggleInteractable.Invoke(isOn); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartNextFrame();
    engine::Routine WinRoutine();

    static inline MoravellLevelManager* instance_ = nullptr;
    int currentTaskIndex_ = -1;
    engine::Event<>::Token token_ = 0;
};

// A level scripted as one task with numbered steps.
class SequentialLevelManager : public MoravellLevelManager {};

}  // namespace Quillo::Moravind
