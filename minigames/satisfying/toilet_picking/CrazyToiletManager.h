#pragma once

#include "core/SharedEnums.h"
#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class UIGameWin;
class UILoseNormal;

namespace Quillo::Minigame::ToiletPicking {
class LevelTimer;
}

namespace Quillo::Minigame::CrazyToilet {

class CrazyToilet;
class PeeTrajectory;
class UiChooseSkin;

// The game's sound bank: the loop that plays while the stream lands in the toilet.
class CrazyToiletSoundStorage : public engine::Component {
public:
    engine::AudioClipRef peeLoop;
};

// Reads taps anywhere off the interface and makes the stream reach further.
class InteractManager : public engine::Component {
public:
    engine::Ref<PeeTrajectory> peeTrajectory;

    void Update() override;
    void ToggleInputHandler(bool isOn) { isOn_ = isOn; }
    bool IsInputOn() const { return isOn_; }

private:
    bool isOn_ = false;
};

// The in-game bar: the countdown.
class UiIngame : public engine::Component {
public:
    engine::Ref<engine::SceneObject> timerHolder;
    engine::Ref<engine::Text> txtTimer;

    void ToggleTimer(bool isOn);
    void DisplayTimer(float seconds);
};

// Runs the aiming toy: after the look chooser a countdown starts; while the stream's force stays inside
// the toilet's window the fill meter rises, else it falls. A full meter wins, the countdown's end loses.
class CrazyToiletManager : public engine::Component {
public:
    static constexpr const char* kWord = "crazytoilet";
    static constexpr const char* kTitle = "Crazy Toilet";
    static CrazyToiletManager* Instance;

    // --- Scene data ---
    engine::Ref<ToiletPicking::LevelTimer> levelTimer;
    engine::Ref<InteractManager> interactManager;
    engine::Ref<PeeTrajectory> peeTrajectory;
    engine::Ref<CrazyToilet> crazyToilet;
    engine::Ref<CrazyToiletSoundStorage> soundStorage;
    engine::Ref<UiIngame> uiIngame;
    engine::Ref<engine::SceneObject> uiTut;
    engine::Ref<UIGameWin> uiGameWin;
    engine::Ref<UILoseNormal> uiLoseNormal;
    engine::Ref<UiChooseSkin> uiChooseSkin;
    float progressIncreaseRate = 1.0f;  // per second on target
    float progressDecreaseRate = 2.0f;  // per second off target
    float timeEachLevel = 60.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartLevel();
    void Endgame(LevelResult result);
    void TimesUp() { Endgame(LevelResult::Lose); }
    void ShowUiEndgame(LevelResult result);
    CrazyToiletSoundStorage* SoundStorage() const { return soundStorage.get(); }

    float CurrentProgress() const { return currentProgress_; }
    void SetCurrentProgress(float value) { currentProgress_ = value; }
    bool IsEndgame() const { return isEndgame_; }

private:
    engine::Routine DelayShowUiEndgame(LevelResult result, float delay);

    float currentProgress_ = 0.0f;
    bool isEndgame_ = false;
};

}  // namespace Quillo::Minigame::CrazyToilet
