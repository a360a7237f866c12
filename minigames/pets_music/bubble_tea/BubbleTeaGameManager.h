/*
 * Holds the timings, state flags and scene references of one bubble tea round, and declares the
 * coroutines that run it. The references are public because the scene builder fills them in after
 * adding the component, so code here can rely on them only once that build has ended. The flags
 * share the drinking, detection and win state between the methods, and two routine handles keep
 * hold of started coroutines.
 */
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class LevelControl;
class MissionTimeBar;
class UIGameWin;
class UILoseNormal;

namespace Minigame::BubbleTea {

class BubbleTeaAudioManager;
class BubbleTeaCup;
class PuppetEntity;

// Bubble tea: hold the screen to sip while the watcher looks away. Six seconds of sips in all win; a sip
// while it looks is caught and bonked; the bar running out loses too.
class BubbleTeaGameManager : public engine::Component {
public:
    // The scene builder copies this key into the LevelControl it creates, so changing it changes
    // the key that control works with.
    static constexpr const char* kLevelKey = "Level_BubbleTea";
    static constexpr float kSipStartsAt = 0.4f;
    static constexpr float kWarningSeconds = 1.0f;
    static constexpr float kFirstLookSeconds = 0.5f;
    static constexpr float kQuestionSeconds = 1.5f;

    // Player and enemy are built with an idle loop to fall back to. The warning has autoIdle off
    // and its object starts inactive, so it has to be activated before it can be seen.
    engine::Ref<PuppetEntity> player, enemy, warning;
    engine::Ref<engine::SceneObject> questionMark;
    engine::Ref<BubbleTeaCup> bubbleTeaCup;
    engine::Ref<BubbleTeaAudioManager> audioManager;
    engine::Ref<UIGameWin> uiGameWin;
    engine::Ref<UILoseNormal> uiLose;
    engine::Ref<MissionTimeBar> timeBar;
    engine::Ref<engine::SceneObject> textTut;
    engine::Ref<LevelControl> levelControl;
    engine::Ref<engine::Image> bgSprite;
    // The background image is created with sprite1, so that value is also the scene's opening
    // colour.
    engine::Color sprite1{0.75f, 0.88f, 0.95f, 1}, sprite2{0.95f, 0.6f, 0.55f, 1};

    int timeEachRound = 6;
    float timePlay = 0.0f;
    bool isDrinking = false, isDetected = false, isWin = false, stopDrink = false;
    bool enemyCheckPlayer = false, flagCheckEnemy = false, flagBonkPlayer = false, flagTouch = false;

    int LevelNow() const;
    void PlayDrinkBubbleTea();
    void StopDrinking();
    void PlaySus();
    void Suspect();
    void BongPlayer();
    void PlayerScare();
    void EnemyIdle();
    void HideQuestionMark();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine CalculateWin();
    engine::Routine TriggerEnemy();
    engine::Routine SusRoutine();
    engine::Routine WaitPlayerOver();
    engine::Routine BonkRoutine();
    engine::Routine ShowWinAfter();
    void OnSipStarted();
    void StopDrinkTimer();
    void Win();
    void OnTimeLose();
    void HideBarAndTutorial();

    engine::RoutineHandle drinkTimer_;
    engine::RoutineHandle watcher_;
};

}  // namespace Minigame::BubbleTea
