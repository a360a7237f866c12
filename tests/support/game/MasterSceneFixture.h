#pragma once

#include "tests/support/EngineFixture.h"

namespace Pelican {
class GameManager;
class PlayerDataManager;
namespace UI {
class UiController;
}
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

    Pelican::GameManager* GM() const;
    Pelican::PlayerDataManager* Store() const;
    Pelican::UI::UiController* Ui() const;
};

}  // namespace testsupport
