#pragma once

#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

namespace Onet {

class Board;
class OnetGame;
class Tile;
class TilePathFinder;
class TilesMatchChecker;

// Two taps pick two tiles: a joinable pair of one kind pops off the board with its path drawn and a combo
// word shown; anything else is a wrong match with a short feedback.
class TileSelectionHandler : public engine::Component {
public:
    static constexpr float kWrongMatchSeconds = 0.3f;
    static const std::array<const char*, 20> comboTexts;
    // Raised after every match and every wrong match.
    static inline engine::Event<> OnTilesMatch;
    static inline engine::Event<> OnWrongMatch;

    engine::Ref<TilePathFinder> matchingPathFinder;
    engine::Ref<Board> board;
    engine::Ref<TilesMatchChecker> tilesMatchChecker;
    engine::Ref<OnetGame> gameManager;
    float comboResetTime = 5.0f;
    engine::Ref<engine::Text> textCombo;
    engine::Ref<Tile> selectedTile1;
    engine::Ref<Tile> selectedTile2;
    double lastMatchTime = 0.0;
    int comboCount = 1;
    bool blockInput = false;

    void Update() override;
    // One tap at a screen point.
    void HandleSelection();
    void HandleSelectionAt(engine::Vector3 screenPoint);
    void TryMatchTiles();
    void TilesMatch();
    engine::Routine WrongMatchFeedback();
    void SpawnPopEffect(engine::SpriteRef tileSprite, engine::Vector3 pos);
    void AnimateTileSelection(Tile* tile);
    static void ChangeTileAlpha(Tile* tile, float deltaAlpha);
    void CancelSelection();
    void ResetSelection();
    // "X{0} {1}" for a combo count.
    static std::string ComboLabel(int count);

private:
    void HideCombo();
    static void StopTween(Tile* tile, bool resetScale);
};

}  // namespace Onet
