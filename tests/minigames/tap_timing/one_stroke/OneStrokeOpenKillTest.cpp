#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "engine/ui/UiDriver.h"
#include "minigames/tap_timing/one_stroke/GameDefine.h"
#include "minigames/tap_timing/one_stroke/OneStrokeSceneBuilder.h"
#include "tests/support/game/AllOrNothingFixture.h"

namespace {

class OneStrokeOpenKillTest : public testsupport::AllOrNothingTest {};

// The day's first open gives a hint to every pack: killed after any store write of it, the four hint
// counts and the day they were given for are saved together or not at all.
TEST_F(OneStrokeOpenKillTest, TheDailyHintsAndTheirDayAreSavedTogether) {
    int writes = ExpectAllOrNothing(
        {"one-line daily hints",
         [] { return true; },
         [this] {
             const auto& words = GM()->listUnnamed;
             auto at = std::find(words.begin(), words.end(), OnelineGame::OneStrokeSceneBuilder::kWord);
             if (at == words.end()) return false;
             engine::UiDriver driver(E());
             if (!ClickHubTile(driver, kLevelNameCount + static_cast<int>(at - words.begin()), true))
                 return false;
             RunSeconds(2.0);
             return true;
         },
         {"HintsBeginner", "HintsMedium", "HintsExpert", "HintsMaster",
          OnelineGame::GameDefine::kTimeLoginKey}});
    EXPECT_GT(writes, 0);
}

}  // namespace
