#pragma once

#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::UserLevel {

class PlayerLevelController;
class UiDisplayLevelReward;
class UiTopExp;

// The experience side of the hub's top bar: plays an experience gain (the gained amount, icons that fly
// into the bar, one bar fill per level-up with the level's reward popup) while a blocker stops input.
class UiTopLeftSide : public engine::Component {
public:
    engine::Ref<engine::SceneObject> noInteractPanel;
    engine::Ref<::Quillo::Minigame::UserLevel::UiDisplayLevelReward> UiDisplayLevelReward;
    engine::Ref<engine::Text> txtLevelLeft;
    engine::Ref<engine::Image> expFill;
    engine::Ref<engine::Text> txtAddedAmount;
    engine::Ref<engine::Image> iconAddedAmount;
    engine::Ref<engine::RectTransform> leftSideHolder;
    engine::Ref<engine::RectTransform> iconExp;
    // The top bar's level badge, which follows every gain the side plays.
    engine::Ref<UiTopExp> topExp;
    float pendingPosX = -700.0f;
    float activePosX = 0.0f;
    float txtPendingPosY = -40.0f;
    float txtActivePosY = 40.0f;
    std::vector<engine::Ref<engine::RectTransform>> arrMovingExp;
    std::vector<engine::Ref<engine::RectTransform>> arrPresetPos;
    bool isAnimating = false;
    int numberOfLevelUp = 0;
    int oldLevel = 0;

    int NumberOfLvlUp() const { return numberOfLevelUp; }

    void Init();
    void ToggleNoInteractPanel(bool isOn);
    void AddExpToLeftSideHalfAnim(float amount);
    // A gain that came while a minigame covered the hub was granted at once; the bar plays it (panel,
    // blocker, level-ups and their reward popups) once the hub shows again.
    void PlayDeferredGain();
    bool HasDeferredGain() const { return deferred_.amount > 0.0f || deferred_.levelUps > 0; }
    // One step of the level-up chain; the reward popup calls it again when it closes.
    void FillExpBar(PlayerLevelController* controller);
    void DisappearLeftSide();
    void CoroutineDelayedCall(float delayTime, std::function<void()> callback);

    // Whether the chain waits for the reward popup to close.
    bool IsWaitingForReward() const { return waitingReward_; }

private:
    // The bar before the gains it plays, and what they add.
    struct Gain {
        float amount = 0.0f;
        float expBefore = 0.0f;
        int levelBefore = 0;
        int levelUps = 0;
    };
    void Play(const Gain& gain);
    // Adds the experience to the controller and the lifetime total; answers the level-ups it gave.
    static int Grant(PlayerLevelController& controller, float amount);
    bool HubCovered() const;
    void StartFlight();
    void FadeLabelOut();
    engine::Routine DelayedCall(float delayTime, std::function<void()> callback);

    bool flightStarted_ = false;  // the panel has arrived and the bar fills have begun
    bool levelFilling_ = false;   // a fill towards a level-up is running
    bool waitingReward_ = false;
    Gain deferred_;
    engine::TweenHandle fillTween_;
    engine::TweenHandle panelTween_;
};

}  // namespace Quillo::Minigame::UserLevel
