/*
 * Declares the shared state of a ludo match and the turn, ranking and end-of-game methods that
 * work on it. The scene builder fills the lists and references before play, appending per-colour
 * entries as Green, Red, Blue, Yellow, so one index reaches the same colour's die, arrow, tap hint
 * and corner. Code elsewhere finds the manager through the static instance, as each corner does
 * when it starts. Counts such as steps to move and sixes are public, so dice and pieces can share
 * them.
 */
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/kits/horse_racing/SoundEffect.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/board_arcade/ludo/PlayerType.h"

namespace engine {
class AudioSource;
class Image;
class SceneObject;
class SpriteRenderer;
}  // namespace engine
class UIGameWin;

namespace Ludo::SamoLD {

class ObjectPool;
class PathObjectParent;
class PathPoint;
class PlayerPice;
class RolingDice;
class WinPopup;

// The ludo game: turns and their hand-over, the ranking of colours as they finish, the end screens and
// the level events.
class GameManager : public engine::Component {
public:
    static constexpr int kEventLevel = 1;
    static constexpr float kComputerRollDelay = 0.6f;
    static constexpr float kTapHintAfter = 2.5f;
    static constexpr float kRankPopupDelay = 1.0f;
    static constexpr float kWinScreenDelay = 5.0f;

    // Declared inline so that every file including this header shares one variable. It can be
    // empty, so callers test it first, as LudoHome::Start does.
    static inline engine::Ref<GameManager> instance;

    engine::Ref<WinPopup> winPopup;
    engine::Ref<UIGameWin> winUI;
    // Indexed by finishing place, not by colour: entry 0 is the first-place row of the ranking
    // popup. playerTypeImages runs parallel to it.
    std::vector<engine::Ref<engine::Image>> rankImages;
    std::vector<engine::Ref<engine::Image>> playerTypeImages;
    // Sprite names for a human seat, a computer seat and an empty seat, in that order.
    std::vector<std::string> spritePlayer;
    std::vector<std::string> rankResults;
    engine::Ref<RolingDice> rolingDice;
    // One die per colour, in colour order; the seat menu picks its die from here by colour index.
    std::vector<engine::Ref<RolingDice>> rolingDiceList;
    std::vector<engine::Ref<engine::SceneObject>> arrowYourTurn;
    std::vector<engine::Ref<engine::SceneObject>> tapHandYourTurn;
    std::vector<engine::Ref<engine::SpriteRenderer>> playerHomes;
    std::vector<engine::Ref<engine::SpriteRenderer>> playerHomeResuls;
    std::vector<std::string> playerHomeSprites;
    // By default Green is played by a person and the other three colours by the computer.
    std::vector<PlayerType> playerTypes{PlayerType::Player, PlayerType::Computer, PlayerType::Computer,
                                        PlayerType::Computer};
    // Each of these four lists holds one colour's pieces in the order of the number that ends
    // their names, 0 to 3.
    std::vector<engine::Ref<PlayerPice>> greenPlayerPices;
    std::vector<engine::Ref<PlayerPice>> redPlayerPices;
    std::vector<engine::Ref<PlayerPice>> bluePlayerPices;
    std::vector<engine::Ref<PlayerPice>> yellowPlayerPices;
    engine::Ref<ObjectPool> pool;
    engine::Ref<engine::AudioSource> movementAudio;
    // Each colour's corner, shown when its seat is taken.
    std::vector<engine::Ref<engine::SceneObject>> homeObjects;
    engine::Ref<PathObjectParent> board;
    engine::Ref<engine::SceneObject> gameplay;
    int numberOfStepsToMove = 0;
    int totalPlayerCanPlay = 0;
    int totalBotCanPlay = 0;
    int totalSix = 0;
    int blueOutPlayer = 0;
    int greenOutPlayer = 0;
    int redOutPlayer = 0;
    int yellowOutPlayer = 0;
    int blueCompletePlayer = 0;
    int greenCompletePlayer = 0;
    int redCompletePlayer = 0;
    int yellowCompletePlayer = 0;
    bool canPlayerMove = true;
    bool canDiceRoll = true;
    bool transferDice = false;
    bool blockInput = false;
    int rankComplete = 0;
    bool isSoundOn = false;
    bool isEndGame = false;
    engine::RoutineHandle checkTapTutCoroutine;
    float checkTime = 0.0f;

    // Outlet to the shared effect player; unset does nothing.
    std::function<void(MiniGame::HorseRacing::SoundEffect)> playSound;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RolingDiceTranfer();
    void TransferRolingDice();
    void Role();
    int GetNextValidPlayer(int start) const;
    bool IsValidPlayer(int index) const;
    void CheckTimeTutTap(int index);
    void CompleteGame(const std::string& pieceName);
    int GetWinnerIndex(const std::string& name) const;
    void AnnounceWinner(const std::string& colour);
    void UpdatePlayerSpriteWinPopup(engine::Image* image, int colour);
    bool IsColorCompleted(int index) const;
    static std::string GetColorByIndex(int index);
    void ShowWin();
    void ResetAllPlayerPices();
    void ResetPlayerGroup(const std::vector<engine::Ref<PlayerPice>>& pieces,
                          const std::vector<engine::Ref<PathPoint>>& baseSpots, int offset);
    void PlayAudioMove();
    void QuitLevelEvent();

    // Per-colour views of the counts, pieces and routes.
    int& OutCount(int color);
    int& CompleteCount(int color);
    const std::vector<engine::Ref<PlayerPice>>& PiecesOf(int color) const;
    const std::vector<engine::Ref<PathPoint>>& RouteOf(int color) const;
    int DiceIndex(const RolingDice* dice) const;
    void PlaySound(MiniGame::HorseRacing::SoundEffect sound) const;

private:
    engine::Routine TapHint(int index);
    void Rank(int colour);
    bool quitSent_ = false;
    // One flag per colour index; the empty braces make all four start false.
    std::array<bool, 4> ranked_{};
};

}  // namespace Ludo::SamoLD
