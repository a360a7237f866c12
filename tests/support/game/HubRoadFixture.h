#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/LevelName.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace engine {
class SceneObject;
class UiDriver;
}  // namespace engine

namespace testsupport {

// A road test of a minigame played from its hub tile: the screen advertisements go through the ad facade
// (their placements recorded in order), and the helpers press what a player would press.
class HubRoadTest : public MasterSceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The analytics events the backend wrote to its JSON-lines file, oldest first.
    std::vector<nlohmann::json> BackendEvents();
    int Count(const std::string& name);
    // The run ended as one loss for `reason`: one level start, no win and one lose event.
    void ExpectOneRunLost(const std::string& reason);

    std::vector<std::string> placements_;
};

}  // namespace testsupport
