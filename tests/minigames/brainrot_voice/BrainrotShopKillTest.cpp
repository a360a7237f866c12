/*
 * Buys one item in each of two brainrot minigames and hands ExpectAllOrNothing a setup step, a
 * purchase step and the preference keys that must change together. Setup grants stars and opens
 * the minigame from its hub tile; the purchase step reports whether its click went through.
 * Balance, spend total and ownership are listed side by side, so an interrupted purchase may not
 * leave only some of them written.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/LevelName.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiDriver.h"
#include "minigames/brainrot_voice/mix/ButtonMixBrainrot.h"
#include "minigames/brainrot_voice/mix/MergeMixManager.h"
#include "tests/support/game/AllOrNothingFixture.h"

namespace mix = TobiRK::Minigame::BrainrotMix;

namespace {

// The brainrot games' star purchases, killed after each store write they make.
class BrainrotShopKillTest : public testsupport::AllOrNothingTest {
protected:
    // Gives false when the hub tile can't be clicked; the two seconds let the minigame load before
    // its objects are looked up.
    bool Open(LEVEL_NAME level) {
        engine::UiDriver driver(E());
        if (!ClickHubTile(driver, level)) return false;
        RunSeconds(2.0);
        return true;
    }
};

TEST_F(BrainrotShopKillTest, AMixItemIsPaidAndOwnedTogether) {
    ExpectAllOrNothing({"brainrot mix item",
                        [this] {
                            E().prefs().SetInt("MIX_TUTORIAL_DONE", 1);
                            Store()->SetStar(25);
                            // The manager must exist as well, since the purchase step dereferences
                            // it unchecked.
                            return Open(LEVEL_NAME::LVL_BRAINROT_MIX) && mix::MergeMixManager::Ins;
                        },
                        [this] {
                            for (auto& item : mix::MergeMixManager::Ins->currentButtons) {
                                if (!item || item->mergeId != 6) continue;
                                engine::UiDriver driver(E());
                                bool clicked = ClickObject(driver, item->gameObject());
                                RunSeconds(0.3);
                                return clicked;
                            }
                            // Without a button of id 6 the step fails instead of passing with
                            // nothing bought.
                            return false;
                        },
                        {"_STAR_AMOUNT", "TotalStampSpend", "MIX_NORMAL_COIN_6"}});
}

TEST_F(BrainrotShopKillTest, AMergeBackgroundIsPaidAndOwnedTogether) {
    ExpectAllOrNothing(
        {"brainrot merge background",
         [this] {
             Store()->SetStar(40);
             if (!Open(LEVEL_NAME::LVL_BRAINROT_MERGE)) return false;
             bool opened = engine::UiDriver(E()).Click("MergeCanvas/UIInGameBrainrot/BtnShop");
             RunFrames(2);
             return opened;
         },
         [this] {
             bool bought =
                 engine::UiDriver(E()).Click("MergeCanvas/ShopBrainrot/Panel/Box/TabBrainrotBG/Entry_1");
             RunFrames(2);
             return bought;
         },
         {"_STAR_AMOUNT", "TotalStampSpend", "LockBrainrotMergeBG1", "CurrentBrainrotMergeBG"}});
}

}  // namespace
