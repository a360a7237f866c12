#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/LevelName.h"
#include "core/SharedEnums.h"
#include "core/data/LevelConstraint.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"

namespace Pelican::UI {
class UiController;
}
class CameraShake;
class ScrollerController;

namespace Pelican {

class GameFSM;
class LevelManager;
class PelicanDataLevel;
class PlayerDataManager;
class Profile;
class IapController;
struct ImpressionData;

// The master scene camera.
class CameraController : public engine::Component {};

// The controller of the persistent master scene: it holds the scene list indexed by LEVEL_NAME, loads one
// minigame scene at a time on top of the master scene and unloads it again, owns the game state machine,
// the profile and the level data record, counts play time, and runs the master scene's start-up.
class GameManager : public engine::Component {
public:
    static GameManager* Instance();
    // The device vibrates for the given time, unless the player turned vibration off.
    static void Vibrate(engine::Engine& engine, int milliseconds);

    GameManager();
    ~GameManager() override;

    // --- Scene data ---
    LevelConstraint levelConstraint;
    engine::Ref<UI::UiController> uiController;
    engine::Ref<CameraController> mainCamera;
    engine::Ref<IapController> iap;
    engine::Ref<CameraShake> cameraShake;
    int scrollerRowCount = 0;                       // the hub list's rows (two tiles a row)
    engine::Ref<::ScrollerController> hubScroller;  // the hub list's data source, given that row count
    std::vector<std::string> listLevels;  // minigame scene per LEVEL_NAME value, then the unnamed list's
    // Words of the minigames without a LEVEL_NAME value, in list order: entry i is scene-list index
    // kLevelNameCount + i.
    std::vector<std::string> listUnnamed;
    // Scene-list indices of the challenge games, in the order CHALLENGE play runs through them.
    std::vector<int> listChallenge;
    std::vector<LEVEL_NAME> ListLevelChoose;
    int LevelDisplay = 1;
    // Called once the master scene's hub is set up (the hub's one-time set-up calls).
    std::function<void()> hubSetUp;

    // --- Run-time state ---
    GameFSM* GameStateController() const { return fsm_.get(); }
    Profile* GetProfile() const { return profile_.get(); }
    PelicanDataLevel* DataLevel() const { return dataLevel_; }
    int CurrentLevel() const;
    LevelManager* GetLevelManager() const;
    bool IsLevelLoading() const { return isLevelLoading_; }
    // A minigame scene is loaded besides the master scene.
    bool MinigameScenePresent() const;
    UI::UiController* UiController() const { return uiController.get(); }
    PlayerDataManager* GetPlayerDataManager() const;
    bool IsNoAds() const;

    TypeLevelPlay typeLevelPlay = TypeLevelPlay::NORMAL;
    int levelNow = 0;
    LEVEL_NAME CurrentMinigamePlaying = LEVEL_NAME::NONE;
    const std::string& CurrentSubModePlaying() const { return currentSubModePlaying_; }
    void SetCurrentSubModePlaying(const std::string& value);
    int levelEnterChoose = 0;
    int numChooseVertical = 0;
    int numChooseHorizontal = 0;
    int isPlaying = 0;
    int MINIGAME_CURRENT_MODE = 0;
    BuyIAP HOW_BUY_IAP = BuyIAP::NONE;
    int TurnOnCam = 0;
    bool isVibration = true;
    bool IsFirstOpenNormalGame = true;
    bool isFirstOpenGame = false;
    bool IsFirstOpenChickenScream = false;
    int NumberChooseLevel = 0;
    std::vector<int> listNumLevels;
    double TimePlay = 0.0;
    bool isStartCount = false;
    engine::Event<> GamePaused;
    engine::Event<> GameResumed;

    // --- Lifecycle ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // --- Operations ---
    void LoadAddressbleLevel(int indexLevel);
    void LoadLevelReplay() { LoadAddressbleLevel(levelNow); }
    void LoadLevelRandom();
    void LoadHome();
    void LoadLevel();
    void BackLobbyLevel();
    void RegisterLevelManager(LevelManager* levelManager);
    void StartLevel();
    void EndLevel(LevelResult result);
    void DelayedEndgame(LevelResult result, float delayTime);
    void IncreaseLevel();
    void Revive();
    void Pause();
    void Resume();
    void SetupStartCountTime();
    void StopStartCountTime();
    void OpenUIMain();
    bool CheckNoTouchUI() const;
    int GetValueLevel() const;
    // The name the core builds labels from for a scene-list index: the LEVEL_NAME text, the unnamed
    // entry's word, or "NONE".
    std::string MinigameName(int index) const;
    // The same for the running minigame: its LEVEL_NAME text, or the word of the unnamed entry it runs.
    std::string RunningMinigameName() const;
    // The running minigame's analytics label (its word for an unnamed entry).
    std::string RunningMinigameLabel() const;
    // Starts CHALLENGE play at challenge entry LevelDisplay - 1 (modulo the list).
    void StartChallenge();
    // A CHALLENGE win: the next challenge level, saved as "LevelDisplay".
    void RaiseLevelDisplay();
    void CheckChangeShowLevelMusicBox();
    void SetDataLevelNew() {}
    void OnRevenuePaid(const ImpressionData&) {}

    engine::Routine DelayedEndgameRoutine(LevelResult result, float delayTime);
    engine::Routine WaitThenPlaceAudioIcon();
    engine::Routine WaitSecondsRoutine(float seconds);

private:
    void LoadSceneAt(int indexLevel);
    void FailLoad(const std::string& what);

    std::unique_ptr<GameFSM> fsm_;
    std::unique_ptr<Profile> profile_;
    PelicanDataLevel* dataLevel_ = nullptr;
    engine::Ref<LevelManager> currentLevelManager_;
    bool isLevelLoading_ = false;
    std::string currentSubModePlaying_;
    std::string previousScene_;  // the minigame scene now loaded
    uint64_t revenueToken_ = 0;
};

}  // namespace Pelican
