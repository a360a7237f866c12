#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/board_arcade/onet/GameState.h"
#include "minigames/board_arcade/onet/OnetMode.h"

namespace engine {
class Button;
class Camera;
}  // namespace engine
namespace Quillo::Minigame::ToiletPicking {
class UiRevive;
}

namespace Onet {

class Board;
class ExtraTime;
class OnetTimer;
class ReshuffleTiles;
class TileSelectionHandler;
class TileSpawner;
class TilesMatchChecker;

// What the board, the boosters and the selection share of a tile-matching game's manager; each game's
// GameManager derives from it and adds its own flow.
class OnetGame : public engine::Component {
public:
    // The manager of the loaded tile-matching scene, or null.
    static OnetGame* Current();

    const OnetMode* mode = &OnetMode::Level();
    GameState gameState = GameState::MainMenu;
    int gridWidth = 8;
    int gridHeight = 12;
    int remainedTiles = 0;
    int remainedShuffles = 1;
    int remainedHints = 1;
    int remainedExtraTime = 1;
    // A booster's rewarded video is on its way.
    bool isPause = false;

    engine::Ref<Board> board;
    engine::Ref<TileSpawner> tileSpawner;
    engine::Ref<TileSelectionHandler> tileSelectionHandler;
    engine::Ref<TilesMatchChecker> tilesMatchChecker;
    engine::Ref<ReshuffleTiles> reshuffleTiles;
    engine::Ref<ExtraTime> extraTime;
    engine::Ref<OnetTimer> timer;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Button> HomeButton;
    engine::Ref<Quillo::Minigame::ToiletPicking::UiRevive> uiRevive;

    // A level load is running (guards a second one).
    bool levelIsLoaded = false;
    bool hasStarted = false;
    // The revive of this scene load has been offered.
    bool isRevive = false;
    // A time-out is being handled.
    bool checkLose = false;

    engine::Event<> OnLevelStart;
    engine::Event<> OnWin;
    engine::Event<> OnLose;

    // One star of a match's path has reached the score.
    virtual void AddScore() = 0;
    // The level reported with booster spend records.
    virtual int SpendLevel() const = 0;
    // The gravity rule after a match: 0 none, 1 down, 2 up, 3 left, 4 right.
    virtual int CollapseRule() const { return 0; }
    // Raises OnLevelStart (the clock resets and the board is built), then plays.
    void Shuffle();
    // The clock ran out: the revive popup the first time, the loss after that.
    void ShowUIRevive();
    void Revive();
    virtual void GameOver() = 0;
    // Refreshes the three booster badges.
    virtual void UpdateUIItem();

    double Now() const;
    bool IsClassic() const { return mode->classic; }

    void Awake() override;
    void OnDestroy() override;

protected:
    // Hooks the revive popup's answers to Revive and GameOver.
    void BindRevive();
    // The scene draws with its own camera while it runs.
    static void ShowCoreCamera(bool shown);
};

}  // namespace Onet
