#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}
class MissionTime;
class MissionCount;
class UIGameWin;
class UIGameLose;
class UILoseNormal;
class UILoseHighscore;

namespace Challenge {

// What every challenge game shares: the play type read once at the start, the play state with its
// one-result guard, the win and lose sequences with the end screens, what a win advances (the NORMAL item
// position or own level, the CHALLENGE level), the high-score end and the endless loop's interstitial.
// A game's manager owns one and calls it; the game's own rules stay in the manager.
class ChallengeGame : public engine::Component {
public:
    enum class PlayState { Waiting = 0, Playing = 1, Ended = 2 };

    // --- Scene data ---
    std::string word;        // the game's word, the suffix of its saved keys ("Spine", "XRay")
    std::string indexKey;    // the NORMAL position key when it is not "index_" and the word
    int variantCount = 1;    // CHALLENGE variants (designs, maps) of the game
    float winDelay = 1.5f;   // from the win to the win screen
    float loseDelay = 1.0f;  // from the loss to the lose screen
    // The game keeps its own level in both play types: a win writes no Win key and no currentLevel key.
    bool ownProgress = false;
    // A win hides only the normal bar: no success overlay, the countdown stays in view (stopped).
    bool quietWin = false;
    engine::Ref<MissionTime> missionTime;
    engine::Ref<MissionCount> missionCount;
    engine::Ref<UIGameWin> uIGameWin;
    engine::Ref<UIGameLose> uIGameLose;
    engine::Ref<UILoseNormal> uILoseNormal;
    engine::Ref<UILoseHighscore> uILoseHighscore;
    engine::Ref<engine::SceneObject> pickerPanel;  // hidden in CHALLENGE and at the end

    // --- Run-time state ---
    bool isChallenge = false;
    bool isChooserOpen = false;
    PlayState state = PlayState::Waiting;
    int challengeLevel = 1;  // the game's own 1-based CHALLENGE level (its currentLevel key)
    bool IsEnded() const { return state == PlayState::Ended; }

    // Reads the play type. In CHALLENGE: starts the countdown with onTimeOut, hides the picker and returns
    // the variant to show (the level data record's, else the saved currentLevel key - 1, both within
    // variantCount). In NORMAL returns -1.
    int Begin(std::function<void()> onTimeOut);
    // True in the frame the first button or touch went down outside the UI while the game takes input.
    bool PressedInGame() const;
    // The level data record's variant for this CHALLENGE level, or -1.
    static int RecordVariant();

    // The win sequence; returns false (and does nothing) once the result is decided. normalWinLevel is the
    // level of the NORMAL win event (0: none, for games that log it themselves). records writes what the
    // game itself keeps of the win (its level, its first-win key): it runs as the win screen opens, in the
    // one save step that also keeps the skeleton's records, the challenge level and the screen's counts.
    bool Win(int normalWinLevel, std::function<void()> records = {});
    // The lose sequence; normalLevel is the NORMAL start event's level for the lose event.
    bool Lose(int normalLevel);
    // A time-out: only the result is decided. The countdown opens the challenge lose screen itself; in
    // NORMAL the normal lose screen follows a second later, with no lose event.
    bool EndByTimeOut();
    // The high-score end of NORMAL play: stores a better score, opens the score screen, logs the win of
    // level 1. Returns whether it was a new best.
    bool EndHighscore(int score);
    int Highscore() const;

    // The end screens are drawn over everything the game's canvas holds, whatever its builder added after
    // them (counters, ticks, hints); their buttons wait for the taps aimed at the game to stop
    // (EndScreenTapGuard).
    void Start() override;

    // NORMAL picker play: the unlocked positions and the saved one (within the list).
    int SavedIndex(int unlockedCount) const;
    void SaveIndex(int position);
    std::string IndexKey() const;
    // An impact: the device vibrates unless vibration is switched off.
    void Vibrate(int milliseconds);
    // The first-win rule: whether the game has been won once.
    bool HasWon() const;
    bool TutDone() const;
    void SetTutDone();

    // The endless NORMAL loop: the in-game interstitial and the played-minigame count.
    void NextLoop();
    // The played-minigame count of the running entry, once per minigame.
    static void CountPlayed();

private:
    engine::Routine ShowAfter(float seconds, std::function<void()> show);
    void AdvanceChallengeLevel();
    void HideBars();
    // The win's screen and records, saved as one step when the screen opens.
    void SaveWin(int normalWinLevel, const std::function<void()>& records);
};

}  // namespace Challenge
