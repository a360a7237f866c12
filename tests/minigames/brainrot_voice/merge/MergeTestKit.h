#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/LevelName.h"
#include "engine/core/Math.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace engine {
class SceneObject;
class UiDriver;
}  // namespace engine

namespace Minigame::MergeBrainrot {
class FruitCircle;
class FruitsManager;
}  // namespace Minigame::MergeBrainrot

namespace mergetest {

// The master scene with the merge game: hub tiles, pointer drops into the box, the analytics output.
class MergeTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Clicks the minigame's hub tile at its screen point, as the player would.
    // Opens a minigame as its hub tile does, in the given play type.
    void Open(LEVEL_NAME level, bool challenge = false);
    // Clicks a UI object at its screen centre.
    // The screen point of a world point.
    engine::Vector2 ScreenOf(engine::Vector3 world);
    // Presses and releases over the box at a world x: the ready piece follows and drops there.
    void DropAt(engine::UiDriver& driver, float worldX);
    // Drops pieces over the box (left to right and back) until `done` holds or `maxDrops` were dropped;
    // answers the number dropped. The free-booster popup, when it opens, is claimed and its booster used.
    int DropUntil(engine::UiDriver& driver, const std::function<bool()>& done, int maxDrops);
    // Claims the free-booster popup when it shows and finishes the selection it may start.
    void SettleBoosters(engine::UiDriver& driver);
    // Taps a piece on the board (a selection's target).
    void TapPiece(engine::UiDriver& driver, Minigame::MergeBrainrot::FruitCircle* piece);
    // Pieces on the board, the waiting piece left out.
    static int BoardPieces(const Minigame::MergeBrainrot::FruitsManager* gm);

    std::vector<nlohmann::json> Events(const std::string& name);
    int Count(const std::string& name) { return static_cast<int>(Events(name).size()); }

    std::vector<std::string> placements_;
};

}  // namespace mergetest
