/*
 * Opens the horse race and the beat jump with four racers and checks the name label floating over
 * each bot. Both tests store the level before opening the game, then walk the manager's characters
 * from index 1, since index 0 is the player. The race bots have only the label, while the beat
 * jump bots must show the same name as their score board cell. Label and camera rotations are
 * compared through ExpectSameTurn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/tap_timing/beat_jumping/BeatJumpingSceneBuilder.h"
#include "minigames/tap_timing/beat_jumping/JumpingQuabiGameManager.h"
#include "minigames/tap_timing/core/CharacterBot.h"
#include "minigames/tap_timing/core/CharacterName.h"
#include "minigames/tap_timing/horse_racing/HorseRacingManager.h"
#include "minigames/tap_timing/horse_racing/HorseRacingSceneBuilder.h"
#include "tests/minigames/tap_timing/TapTimingRoadFixture.h"

namespace {

using namespace MiniGame::HorseRacing;

class BotNameLabelTest : public testsupport::TapTimingRoadTest {
protected:
    std::string CanvasName() const override { return "HorseRacingCanvas"; }
};

// Both rotations turn the forward and up axes the same way (a quaternion and its negative are one turn).
void ExpectSameTurn(const engine::Quaternion& a, const engine::Quaternion& b, const std::string& what) {
    // Two axes are needed: forward alone would let a roll about that axis pass unnoticed.
    for (engine::Vector3 axis : {engine::Vector3::forward(), engine::Vector3::up()}) {
        engine::Vector3 pa = a * axis, pb = b * axis;
        EXPECT_NEAR(pa.x, pb.x, 1e-4f) << what;
        EXPECT_NEAR(pa.y, pb.y, 1e-4f) << what;
        EXPECT_NEAR(pa.z, pb.z, 1e-4f) << what;
    }
}

TEST_F(BotNameLabelTest, EachBotCarriesItsDrawnNameOverItsHeadTurnedToTheCamera) {
    StartApp();
    // The stored level counts from zero and must be set before Open, because the number of racers
    // depends on it: 3 gives the player and three bots.
    E().prefs().SetInt(HorseRacingSceneBuilder::kLevelKey, 3);
    Open(LEVEL_NAME::LVL_HORSE_RACING);
    HorseRacingManager* m = HorseRacingManager::Instance();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->characters.size(), 4u);
    engine::Transform* camera = m->skyCamera->transform();
    for (size_t i = 1; i < m->characters.size(); ++i) {
        auto* bot = dynamic_cast<CharacterBot*>(m->characters[i].get());
        ASSERT_NE(bot, nullptr);
        ASSERT_TRUE(bot->nameLabel) << i;
        EXPECT_FALSE(bot->botName) << "the race has no score board to name the bots";
        EXPECT_FALSE(bot->nameLabel->text.empty()) << i;
        // Both heights are world positions, so the label must sit more than 1.5 units above the
        // bot's own origin.
        EXPECT_GT(bot->nameLabel->transform()->position().y, bot->transform()->position().y + 1.5f);
        auto* facing = bot->nameLabel->gameObject()->GetComponent<CharacterName>();
        ASSERT_NE(facing, nullptr) << i;
        // cameraTransform refers to the camera's scene object, so it is compared with gameObject()
        // and not with the Transform pointer.
        EXPECT_EQ(facing->cameraTransform.get(), camera->gameObject());
        ExpectSameTurn(bot->nameLabel->transform()->rotation(), camera->rotation(),
                       "bot " + std::to_string(i));
    }
    // The player carries no name label.
    EXPECT_EQ(m->characters[0]->transform()->Find("NameLabel"), nullptr);

    // A bot turned round keeps its label parallel to the screen.
    auto* bot = dynamic_cast<CharacterBot*>(m->characters[1].get());
    // A label that merely followed its parent would now face 180 degrees away from where it did.
    // The one frame that follows gives CharacterName the chance to turn it back to the camera.
    bot->transform()->setRotation(engine::Quaternion::Euler(0, 180, 0));
    RunFrames(1);
    ExpectSameTurn(bot->nameLabel->transform()->rotation(), camera->rotation(), "after the turn");
}

class BeatJumpingNameLabelTest : public testsupport::TapTimingRoadTest {
protected:
    std::string CanvasName() const override { return "BeatJumpingCanvas"; }
};

TEST_F(BeatJumpingNameLabelTest, TheLabelOverABotShowsTheNameOfItsScoreBoardCell) {
    StartApp();
    E().prefs().SetInt(BeatJumpingSceneBuilder::kLevelKey, 3);
    Open(LEVEL_NAME::LVL_JUMPING_MYSTERY);
    JumpingQuabiGameManager* m = JumpingQuabiGameManager::Instance();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->characters.size(), 4u);
    for (size_t i = 1; i < m->characters.size(); ++i) {
        auto* bot = dynamic_cast<CharacterBot*>(m->characters[i].get());
        ASSERT_NE(bot, nullptr);
        // Both references are checked first because the text comparison below goes through each of
        // them.
        ASSERT_TRUE(bot->nameLabel && bot->botName) << i;
        EXPECT_FALSE(bot->nameLabel->text.empty()) << i;
        // Comparing the two texts, after making sure the label is not empty, catches a name drawn
        // separately for the label and the cell.
        EXPECT_EQ(bot->nameLabel->text, bot->botName->text()) << "bot " << i;
        ExpectSameTurn(bot->nameLabel->transform()->rotation(), m->skyCamera->transform()->rotation(),
                       "bot " + std::to_string(i));
    }
}

}  // namespace
