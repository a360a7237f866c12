/*
 * Buys one level through the real UI as two steps handed to the fixture: the first opens the
 * collection from its hub tile and sets the stars, the second presses the level's select button.
 * The two preference keys at the end name the values that have to change together.
 */
#include <gtest/gtest.h>

#include "core/LevelName.h"
#include "core/data/PlayerDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "minigames/satisfying/task_collection/ItemChooseLevel.h"
#include "minigames/satisfying/task_collection/LoadManager.h"
#include "tests/minigames/satisfying/task_collection/MoravindPlayer.h"
#include "tests/support/game/AllOrNothingFixture.h"

namespace {

namespace mv = Quillo::Moravind;

class MoravindUnlockKillTest : public testsupport::AllOrNothingTest {};

// The ticket level is paid and unlocked together, wherever the game is killed.
TEST_F(MoravindUnlockKillTest, ATicketLevelIsPaidAndUnlockedTogether) {
    ExpectAllOrNothing({"ticket level",
                        [this] {
                            engine::UiDriver driver(E());
                            if (!ClickHubTile(driver, LEVEL_NAME::LVL_MORAVIND)) return false;
                            RunSeconds(2.5);
                            // The balance is set in the setup step, so this write is not part of
                            // the purchase being checked.
                            Store()->SetStar(5);
                            return mv::LoadManager::Instance() != nullptr;
                        },
                        [this] {
                            // Page 7 has to match the level number in the `_IS_LEVEL_7_UNLOCKED`
                            // key below; change both together.
                            moravindtest::MoravindPlayer player(E());
                            ::Minigame::Moravind::ItemChooseLevel* page = player.Page(7);
                            engine::UiDriver driver(E());
                            // The null test comes first because `btnSelect` is read through
                            // `page`.
                            if (!page || !ClickObject(driver, page->btnSelect->gameObject())) return false;
                            RunSeconds(1.0);
                            return true;
                        },
                        {"_STAR_AMOUNT", "_IS_LEVEL_7_UNLOCKED"}});
}

}  // namespace
