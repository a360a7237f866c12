#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace engine
namespace Pelican {
class UIChooseItem;
}
class LevelControl;
class MissionTimeBar;
class SoundAll;
class UIChooseSkinAll;
class UIGameWin;
class UILeftMove;
class UILoseNormal;
namespace Quillo::Minigame::ToiletPicking {
class UiRevive;
}

namespace Parvand::Game2 {

class CandyPrefab;
class DalgonaManager;
class DrawLine;
class NeedleMovement;
class UiChooseMode;
class UILoseChallengeCandy;

// Opens the tin: the closed lid shows, and 0.75 s later the open look, the countdown and the needle.
class LidAnim : public engine::Component {
public:
    static constexpr float kOpenSeconds = 0.75f;
    engine::Ref<engine::SceneObject> objOpenFirst;
    engine::Ref<engine::SceneObject> objOpenAnim;
    std::function<void()> onOpened;

    void OpenLid();

private:
    engine::Routine Open();
    engine::RoutineHandle routine_;
};

// The candy in play, its shape chooser and the needle's look.
class ChangeTheme : public engine::Component {
public:
    static constexpr const char* kNeedleKey = "Needle_Dalgona";
    engine::Ref<DalgonaManager> manager;
    engine::Ref<engine::SpriteRenderer> renderNeedle;
    std::vector<int> candyOrigins;  // shape indices, one template per entry
    engine::Ref<CandyPrefab> candyPrefab;
    engine::Ref<UIChooseSkinAll> uIChooseSkinAll;
    std::vector<std::string> needleSprites;  // the needle row's sprites
    engine::Ref<Pelican::UIChooseItem> uIChooseNeedle;
    engine::Ref<UILeftMove> UiLeftMove;  // the side panel holding the needle row
    int currentShape = -1;

    void Init(int indexLvl);
    void SetupLevelChallengeCandy(int level);
    void ChangeCandy(int index);
    void ChangeNoThank();
    void ChangeNeedle(int index);
    // The needle row's click: applies the row's choice, slides the panel and remembers the choice.
    void ChangeNeedle();
    void SaveNeedle(int index);
    int LoadNeedle();

private:
    void PlaceNeedle();
};

// The needle-and-candy minigame: drag the needle along the stamped outline; each outer piece breaks off
// once both of its checkpoints are passed, and the free shape wins. Straying too long off the outline or
// touching a danger mark shatters the candy; the countdown running out offers a revive.
class DalgonaManager : public engine::Component {
public:
    static constexpr const char* kLevelKey = "Level_Dalgona";
    static constexpr const char* kTutKey = "TutCandySquid";
    static constexpr float kWinScreenAfter = 1.75f;
    static constexpr float kLoseScreenAfter = 1.05f;
    static DalgonaManager* Instance;

    engine::Ref<ChangeTheme> changeTheme;
    engine::Ref<NeedleMovement> needleMovement;
    engine::Ref<DrawLine> drawLine;
    engine::Ref<LidAnim> lidAnim;
    engine::Ref<LevelControl> levelControl;
    engine::Ref<MissionTimeBar> missionTime;
    engine::Ref<Quillo::Minigame::ToiletPicking::UiRevive> uiRevive;
    engine::Ref<UIGameWin> uIGameWin;
    engine::Ref<UILoseNormal> uILoseNormal;
    engine::Ref<UiChooseMode> uiChooseMode;                  // opened before the first set-up
    engine::Ref<UILoseChallengeCandy> uILoseChallengeCandy;  // a loss in the challenge mode
    engine::Ref<SoundAll> soundAll;       // 0 a piece breaks off, 2 the lid is open, 3 the candy shatters
    engine::Ref<SoundAll> soundLoopMove;  // the scraping loop at 0
    engine::Ref<engine::SceneObject> objTut;
    int numberError = 12;
    bool isDoneGame = false;
    bool isStartTut = false;
    bool isLevelStarted = false;  // the start was reported (a visit that ends in the mode chooser has none)
    int levelNow = 0;

    void InitChallengeModeCandy();
    void CheckShowTut();
    void WinGame();
    void LoseGame(bool isOutTime);
    void TimeOver();
    void Revive();
    // The lid is open: the countdown runs and the needle takes input.
    void StartCutting();
    void Vibrate(int milliseconds);
    bool IsChallengeMode() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WinSequence();
    engine::Routine LoseSequence(bool isOutTime);
    void StopNeedle();
    void LeaveForHome(const std::string& why);
};

}  // namespace Parvand::Game2
