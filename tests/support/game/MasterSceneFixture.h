#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/LevelName.h"
#include "engine/core/Math.h"
#include "tests/support/EngineFixture.h"

namespace engine {
class SceneObject;
class UiDriver;
}  // namespace engine

namespace Pelican {
class GameManager;
class PlayerDataManager;
namespace UI {
class UiController;
}
class ItemChooseLevel;
}  // namespace Pelican

namespace testsupport {

// An engine with the app's scene table: either the whole start-up from the loading scene, or the master
// scene alone (with the services the loading scene would have left behind).
class MasterSceneTest : public EngineTest {
protected:
    void SetUp() override;
    // Loads the loading scene and runs until the hub is shown (or the time runs out).
    void StartApp(double maxSeconds = 10.0);
    // Builds the loading scene's lasting services and the master scene at once, and runs one frame.
    void LoadMaster();
    // A new app run on the same data folder.
    void RestartApp();

    // The analytics events named `name` that the backend wrote to its JSON-lines file, oldest first.
    std::vector<nlohmann::json> Events(const std::string& name) const;
    // The quit reports: the level log sends a quit as a loss whose reason is "quit".
    std::vector<nlohmann::json> Quits() const;
    // Exactly one event `name` was logged, for `level` (and of the minigame `mode` unless it is empty).
    void ExpectOneEvent(const std::string& name, int level, const std::string& mode = "") const;

    Pelican::GameManager* GM() const;
    Pelican::PlayerDataManager* Store() const;
    Pelican::UI::UiController* Ui() const;

    // Scrolls the hub list row by row until the tile of this scene-list entry is on screen where a click
    // reaches it; the tile and its centre on screen, or null. fromEnd searches from the last row up (the
    // entries without a LEVEL_NAME sit at the end).
    Pelican::ItemChooseLevel* FindHubTile(int numChoose, engine::Vector2& centre, bool fromEnd = false);
    // Clicks that tile's centre; false when no tile could be hit.
    bool ClickHubTile(engine::UiDriver& driver, int numChoose, bool fromEnd = false);
    bool ClickHubTile(engine::UiDriver& driver, LEVEL_NAME level);
    // Clicks the centre of an active UI object.
    bool ClickObject(engine::UiDriver& driver, engine::SceneObject* object);
    // When the hub's unlock popup is open, watches its videos until the game is unlocked (at most
    // maxVideos) and opens the game; true when every click landed (or no popup was open).
    bool UnlockByVideos(engine::UiDriver& driver, int maxVideos = 6);
};

}  // namespace testsupport
