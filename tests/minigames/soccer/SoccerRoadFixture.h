#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "tests/support/SdkOutput.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace soccertest {

// The soccer opened from its hub tile through the pointer, with the analytics records it writes.
class SoccerRoadTest : public testsupport::MasterSceneTest {
protected:
    // The soccer tile of the hub list, clicked at its screen point; a locked tile is opened by its videos.
    bool OpenFromHubTile(engine::UiDriver& driver) {
        if (!ClickHubTile(driver, LEVEL_NAME::LVL_SOCCER_WC)) return false;
        RunFrames(2);
        UnlockByVideos(driver);
        RunSeconds(2.0);
        return SimpleLevelMenuManager::Instance() != nullptr;
    }
};

}  // namespace soccertest
