#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/core/GameState.h"

class LevelControl;
class UIGameWin;
class UILoseNormal;

namespace engine {
class AudioSource;
class Button;
class SceneObject;
}  // namespace engine

namespace MiniGame::HorseRacing {

class Character;
class FocusObjectTut;
class ITapStrategy;
class Player;

// What differs between the tap-timing games in their shared flow.
struct TapTimingSettings {
    std::string tutStep1Key;
    std::string tutStep2Key;
    float focusDelay = 1.0f;
    float winDelayTutorial = 3.0f;  // the win screen's delay on level 0
    float winDelay = 3.0f;
    float loseDelay = 3.0f;
    bool nextLevelAtEveryEnd = false;  // else stored on a win only
};

// The flow the tap-timing games share: a lobby with a tap-to-play button, a one-second start cue, play,
// an end that compares the racers, and the win or lose screen after a delay. Level 0 is a solo tutorial.
// Each game derives its manager and fills in its start, its end and its settings.
class TapTimingManager : public engine::Component {
public:
    engine::Ref<Player> playerHorse;
    GameState gameState = GameState::Lobby;
    engine::Ref<engine::SceneObject> LobbyUI;
    engine::Ref<engine::SceneObject> loadingPanel;
    engine::Ref<engine::SceneObject> fadingPanel;
    engine::Ref<engine::SceneObject> startText;
    engine::Ref<engine::AudioSource> startCue;  // on startText
    engine::Ref<engine::SceneObject> gameplayUI;
    engine::Ref<engine::SceneObject> finishText;
    engine::Ref<engine::SceneObject> winCam;
    bool IsBlockInput = false;
    std::vector<engine::Ref<Character>> characters;  // the player first
    engine::Ref<engine::Button> tapToPlay;
    engine::Ref<UIGameWin> winUI;
    engine::Ref<UILoseNormal> loseUI;
    engine::Ref<LevelControl> levelControl;
    engine::Ref<engine::SceneObject> tutorialPanel;
    engine::Ref<FocusObjectTut> focusTut;
    bool isShowTut = false;
    std::vector<engine::Ref<engine::SceneObject>> characterScore;  // parallel to characters, may be empty
    std::vector<engine::Ref<engine::SceneObject>> cannon;          // the wave games' launchers, parallel
    engine::Ref<engine::AudioSource> audioSource;                  // the game's music, optional

    // The manager of the loaded tap-timing scene, or null.
    static TapTimingManager* Instance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The level being played (0-based), read when the manager was created.
    int LevelNow() const;
    void StartGame();
    void CheckGameStart();
    void UpdateInPlaying();
    virtual void EndGame() = 0;
    // Poses every racer: the top scores win, the rest lose.
    virtual void SetCharactersEndGame(int maxscore);
    void Win();
    void Lose();
    void OpenWinUI();
    void OpenLoseUI();
    void ShowTut(bool isShow);
    bool CheckNeedTut() const;
    void ContinuePlaying();
    engine::Routine LoadNextScene();
    // A theme chosen on the theme panel; only the races have themes.
    virtual void SelectTheme(int i) { (void)i; }

    virtual TapTimingSettings Settings() const = 0;

protected:
    // Per-game settings put on every racer at creation (after its strategy).
    virtual void ConfigureCharacter(Character& c) { (void)c; }
    // How many racers, the player first, play on a level.
    virtual int RacersKept(int level) const;
    // The game's own start, after the level start is reported and play began.
    virtual void OnGameStart() {}
    // The game's own look put back when the scene unloads.
    virtual void RestoreSceneLook() {}
    // The end by score: maxscore, poses, then a win (ties included) or a loss.
    void EndByScore();
    int MaxScore() const;
    void PlayMusic();

private:
    void RemoveRacersAbove(int kept);
    void ShowMasterCamera(bool shown);
    int levelNow_ = 0;  // read once at creation: the level being played
    static engine::Ref<TapTimingManager> instance_;
};

}  // namespace MiniGame::HorseRacing
