#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/onet/UseGuard.h"

namespace engine {
class Text;
}

namespace Onet {

class Board;
class OnetGame;
class Tile;
class TilePathFinder;
class TileSelectionHandler;

// The reshuffle booster: the remaining picture tiles trade cells at random until a joinable pair exists.
// Passes are limited; past the limit one tile is moved next to another of its kind.
class ReshuffleTiles : public engine::Component {
public:
    static constexpr float kStepSeconds = 0.2f;
    static constexpr int kMaxPasses = 10;
    int maxPasses = kMaxPasses;

    engine::Ref<Board> board;
    engine::Ref<TilePathFinder> tilePathFinder;
    engine::Ref<TileSelectionHandler> tileSelectionHandler;
    engine::Ref<OnetGame> gameManager;
    engine::Ref<engine::Text> remainedShuffelsText;
    engine::Ref<engine::SceneObject> quantityObj;
    engine::Ref<engine::SceneObject> addItemObj;
    // The classic warning arrow and text near the control.
    engine::Ref<engine::SceneObject> arrowObj;
    engine::Ref<engine::SceneObject> textWarning;
    std::vector<engine::Ref<Tile>> tiles;
    std::vector<engine::Vector2> tilePositions;
    UseGuard lastReshuffleTime;
    // Passes of the last reshuffle (for tests and the log).
    int lastPasses = 0;

    // The control: a count or a video.
    void ReshuffleButton();
    // Level mode.
    void Reshuffle(bool isPlayerActive, bool showAd);
    // Classic mode.
    void Reshuffle(bool isUsingButton);
    // The free reshuffle of the no-move check.
    void AutoReshuffle();
    bool IsRunning() const { return running_; }

    engine::Routine ReshuffleAction();
    void CollectTilesFromBoard();
    engine::Routine ShuffleTilesAsync();
    bool HasMatchingPair() const;
    bool HasValidPath() const;
    void UpdateTextReshuffle();
    void UpdateShuffleUI() { UpdateTextReshuffle(); }
    void OnWarningReshuffle();
    void OffWarningReshuffle();

    void OnEnable() override;
    void Update() override;

private:
    void Begin();
    void StartAction();
    void SetHomeButton(bool on);
    // Moves one tile next to another of its kind; false when no kind has two tiles.
    bool PlacePairSideBySide();
    engine::Routine MoveTile(engine::Ref<Tile> tile, engine::Vector3 centre, engine::Vector3 target);
    int pendingMoves_ = 0;
    bool running_ = false;
};

}  // namespace Onet
