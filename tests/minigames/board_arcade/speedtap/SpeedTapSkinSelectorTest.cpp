/*
 * Builds a skin selector in an empty scene, with a score total of 120 and four skins, and pages
 * through it by direct calls instead of clicks. The thresholds cover a free skin, one within the
 * total, one beyond it and one marked -1 for video. The steps depend on each other, since each
 * starts on the entry the last one reached. What is compared is the skin the game manager holds,
 * the index saved under the selector's key, and which unlock widgets show.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/speedtap/GameManager.h"
#include "minigames/board_arcade/speedtap/SkinManager.h"
#include "minigames/board_arcade/speedtap/SkinSelector.h"
#include "tests/support/EngineFixture.h"

namespace st = SpeedTap::SamoLD;

namespace {

class SpeedTapSkinSelectorTest : public testsupport::EngineTest {};

TEST_F(SpeedTapSkinSelectorTest, PagingAppliesAndSavesReachedEntriesOnlyAndVideoEntriesStayLocked) {
    // 120 lies between the thresholds 100 and 250, so index 1 can be reached and index 2 cannot.
    E().prefs().SetInt("TotalScore", 120);
    engine::Scene* scene = LoadScene("Skins", [](engine::Scene&) {});
    auto* gm = scene->CreateObject("GameManager")->AddComponent<st::GameManager>();
    engine::SceneObject* root = scene->CreateObject("Selector");
    auto* manager = root->AddComponent<st::SkinManager>();
    manager->skinType = st::SkinType::Player;
    auto* selector = root->AddComponent<st::SkinSelector>();
    selector->skinManager = manager;
    selector->skinKey = "SpeedTapPlayer";
    selector->skinList = {"a", "b", "c", "d"};
    selector->scoreToUnlockSkin = {0, 100, 250, -1};
    selector->skinIcon = root->CreateChild("Icon")->AddComponent<engine::Image>();
    selector->nextButton = root->CreateChild("Next")->AddComponent<engine::Button>();
    selector->previousButton = root->CreateChild("Prev")->AddComponent<engine::Button>();
    selector->scoreUnlockCondition = root->CreateChild("Unlock")->AddComponent<engine::Text>();
    selector->adsButton = root->CreateChild("Video")->AddComponent<engine::Button>();
    // The references are set before this first frame. The selector then stands on index 0, so
    // there is nothing to page back to.
    RunFrames(1);
    EXPECT_FALSE(selector->previousButton->interactable());

    selector->NextButton();
    EXPECT_EQ(gm->playerSkinCurrent, 1);
    EXPECT_EQ(E().prefs().GetInt("SpeedTapPlayer", 0), 1);

    // Past the total: shown grey with its threshold, the choice kept.
    selector->NextButton();
    EXPECT_EQ(gm->playerSkinCurrent, 1);
    EXPECT_EQ(E().prefs().GetInt("SpeedTapPlayer", 0), 1);
    EXPECT_TRUE(selector->scoreUnlockCondition->gameObject()->activeSelf());
    EXPECT_EQ(selector->scoreUnlockCondition->text(), "UNLOCK AT 250");
    EXPECT_LT(selector->skinIcon->color.r, 0.2f);

    // A video entry: the video button instead, whatever the total; its reward applies it for the visit only.
    selector->NextButton();
    EXPECT_TRUE(selector->adsButton->gameObject()->activeSelf());
    EXPECT_FALSE(selector->scoreUnlockCondition->gameObject()->activeSelf());
    // Index 3 is the last of the four entries, so paging forward ends here.
    EXPECT_FALSE(selector->nextButton->interactable());
    selector->OnVideoReward();
    EXPECT_EQ(gm->playerSkinCurrent, 3);
    EXPECT_EQ(E().prefs().GetInt("SpeedTapPlayer", 0), 1);
    // Paging goes from 3 to 2 and back to 3; the video button showing again proves that the reward
    // left no lasting unlock.
    selector->PreviousButton();
    selector->NextButton();
    EXPECT_TRUE(selector->adsButton->gameObject()->activeSelf());
}

}  // namespace
