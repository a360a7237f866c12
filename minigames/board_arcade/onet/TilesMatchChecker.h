#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/onet/UseGuard.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Onet {

class Board;
class OnetGame;
class ReshuffleTiles;
class Tile;
class TilePathFinder;

// The hint booster and the no-move check: finds the first joinable pair in column-major order, makes it
// pulse, and reshuffles for free when a board has no pair left.
class TilesMatchChecker : public engine::Component {
public:
    static constexpr float kPulsePeriod = 1.5f;

    engine::Ref<Board> board;
    engine::Ref<TilePathFinder> tilePathFinder;
    engine::Ref<ReshuffleTiles> reshuffleTiles;
    engine::Ref<OnetGame> gameManager;
    engine::Ref<engine::Text> remainedHintsText;
    engine::Ref<engine::SceneObject> quantityObj;
    engine::Ref<engine::SceneObject> addItemObj;
    std::vector<engine::RoutineHandle> pulseCoroutines;
    engine::Ref<engine::SpriteRenderer> highlightedTile1;
    engine::Ref<engine::SpriteRenderer> highlightedTile2;
    UseGuard lastCheckAndHighlightTime;

    // The hint control.
    void CheckAndHighlight();
    bool FindAndHighlightPairs(bool shouldHighlight);
    // The first joinable pair in column-major order; false when there is none.
    bool FindPair(Tile*& first, Tile*& second);
    void CheckAndReshuffle();
    void ResetHighlightCoroutines();
    void UpdateTextHint();

    void OnEnable() override;
    void Start() override;

private:
    engine::Routine PulseColor(engine::Ref<engine::SpriteRenderer> renderer);
    void StopPulses();
};

}  // namespace Onet
