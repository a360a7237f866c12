/*
 * Drives tile selection with taps that go from a tile's world position through the camera to a
 * screen point and on to the handler. The outcome is read from the tiles, the combo label, the
 * audio log and the device's vibrations, while two counters fed by the handler's events tell a
 * match from a wrong pair. Feedback for a wrong pair comes some time after the second tap, so
 * those tests step time forward before they read it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/SimulatedDeviceServices.h"
#include "engine/render/Camera.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/board_arcade/onet/AudioManager.h"
#include "minigames/board_arcade/onet/ScreenShake.h"
#include "tests/minigames/board_arcade/onet/OnetBoardFixture.h"

namespace {

using Onet::TileSelectionHandler;
using onettest::OnetBoardTest;

class SelectionTest : public OnetBoardTest {
protected:
    void SetUp() override {
        OnetBoardTest::SetUp();
        engine::SceneObject* cam = scene_->CreateObject("Camera");
        // Cell (3, 2) is the middle of the 7 by 5 board, the largest one drawn in these tests.
        cam->transform()->setPosition({3, 2, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        game->mainCamera = camera;
        engine::SceneObject* canvas = engine::UiFactory::CreateCanvas(*scene_, "Canvas");
        selection->textCombo = engine::UiFactory::AddLabel(
            canvas, "Combo", engine::UiPlacement::Center({0, 0}, {600, 100}), "", 60);
        matches = TileSelectionHandler::OnTilesMatch.Add([this] { ++matched; });
        wrongs = TileSelectionHandler::OnWrongMatch.Add([this] { ++wrong; });
    }
    // The callbacks capture this fixture and the events are static, so a callback left behind
    // would write to counters that no longer exist in a later test. They are removed before the
    // base class takes its scene down.
    void TearDown() override {
        TileSelectionHandler::OnTilesMatch.Remove(matches);
        TileSelectionHandler::OnWrongMatch.Remove(wrongs);
        OnetBoardTest::TearDown();
    }
    // A tap on a tile as drawn, through the camera and the physics query.
    void Tap(int x, int row) {
        // A frame passes first, so tiles that were only just drawn have had an update before the
        // query looks for them.
        RunFrames(1);
        engine::Vector3 screen = camera->WorldToScreenPoint(At(x, row)->transform()->position());
        selection->HandleSelectionAt(screen);
    }
    std::string Combo() const { return selection->textCombo->text(); }

    engine::Camera* camera = nullptr;
    engine::Event<>::Token matches = 0, wrongs = 0;
    int matched = 0;
    int wrong = 0;
};

TEST_F(SelectionTest, AJoinablePairOfOneKindPopsOffTheBoard) {
    Draw({"......", ".AB.A.", ".CCBD.", "......"});
    Onet::Tile* a1 = At(1, 1);
    Onet::Tile* a2 = At(4, 1);
    // A level starts with the combo at 0.
    selection->comboCount = 0;
    Tap(1, 1);
    EXPECT_EQ(selection->selectedTile1.get(), a1);
    // The B in column 2 blocks the straight line, so the pair joins up through the empty top row,
    // across and down again, with two bends.
    Tap(4, 1);
    EXPECT_TRUE(a1->isEmpty);
    EXPECT_TRUE(a2->isEmpty);
    EXPECT_EQ(matched, 1);
    // Seven tiles were drawn and two are gone.
    EXPECT_EQ(game->remainedTiles, 5);
    EXPECT_EQ(selection->selectedTile1.get(), nullptr);
    EXPECT_EQ(Combo(), "X1 GOOD");
}

TEST_F(SelectionTest, TappingTheFirstTileAgainDeselectsItAndRestoresItsLook) {
    Draw({".....", ".AA..", "....."});
    Tap(1, 1);
    EXPECT_FLOAT_EQ(At(1, 1)->tileSpriteRenderer->color.a, 0.7f);
    // A picked tile bounces (0.9, 1.1, 1 in 0.1 s steps), then breathes up to 1.05 and back.
    float smallest = 1.0f, largest = 0.0f;
    for (int i = 0; i < 48; ++i) {
        RunFrames(1);
        float s = At(1, 1)->transform()->localScale().x;
        smallest = std::min(smallest, s);
        largest = std::max(largest, s);
    }
    EXPECT_LT(smallest, 0.99f) << "the bounce dips first";
    EXPECT_GT(largest, 1.04f);
    // The bounce peaks at 1.1, above the 1.05 of the breathing, so the bound is that peak plus a
    // small margin for rounding.
    EXPECT_LE(largest, 1.1f + 1e-4f);
    Tap(1, 1);
    EXPECT_FLOAT_EQ(At(1, 1)->tileSpriteRenderer->color.a, 1.0f);
    EXPECT_EQ(selection->selectedTile1.get(), nullptr);
    EXPECT_EQ(matched, 0);
}

TEST_F(SelectionTest, AWrongPairOrABlockedPairGivesFeedbackAfterAMomentAndResetsTheCombo) {
    // The two C are of one kind but boxed in.
    Draw({".......", ".ABAB..", ".BCAC..", ".ABAB..", "......."});
    // Starting above zero lets the first wrong pair show the reset.
    selection->comboCount = 4;
    engine::SceneObject* audioObj = scene_->CreateObject("Audio");
    auto* audio = audioObj->AddComponent<Onet::AudioManager>();
    audio->soundEffectsSource = audioObj->AddComponent<engine::AudioSource>();
    audio->wrongSelect = std::make_shared<engine::AudioClip>("Onet_Wrong", 0.3f);
    // The first pair is A and B, neighbours of different kinds. The second is two C, where the one
    // in column 2 has a tile on all four sides, so no path can leave it.
    for (auto [first, second] :
         {std::pair{std::pair{1, 1}, std::pair{2, 1}}, std::pair{std::pair{2, 2}, std::pair{4, 2}}}) {
        Tap(first.first, first.second);
        Tap(second.first, second.second);
        EXPECT_TRUE(selection->blockInput);
        // The two checks bracket the hold: input is still blocked after 0.25 s and free again
        // after 0.35 s.
        RunSeconds(0.3 - 0.05);
        EXPECT_TRUE(selection->blockInput) << "held for 0.3 s";
        RunSeconds(0.1);
        EXPECT_FALSE(selection->blockInput);
        EXPECT_EQ(selection->selectedTile1.get(), nullptr);
        EXPECT_EQ(selection->comboCount, 0);
        EXPECT_FALSE(At(first.first, first.second)->isEmpty);
    }
    EXPECT_EQ(wrong, 2);
    EXPECT_EQ(matched, 0);
    EXPECT_EQ(E().System<engine::AudioSystem>().CountStarts("Onet_Wrong"), 2);
}

// A wrong pair buzzes the device for 40 ms, a frame after its feedback.
TEST_F(SelectionTest, AWrongPairBuzzesTheDeviceAFrameLater) {
    scene_->CreateObject("Shake")->AddComponent<Onet::ScreenShake>();
    Draw({".......", ".AB....", "......."});
    // The list of vibrations belongs to the simulated device; with another device the cast gives
    // null and the test stops at the check below.
    auto* device = dynamic_cast<engine::device::SimulatedDeviceServices*>(
        &E().System<engine::PlatformServices>().device());
    ASSERT_NE(device, nullptr);
    // Vibrations already on the list are taken as the base, so that only new ones count.
    size_t buzz = device->Vibrations().size();
    Tap(1, 1);
    Tap(2, 1);
    // Stepping one frame at a time stops on the very frame in which the event fires, which the
    // check for no vibration yet depends on. The limit of 120 turns a missing event into a failure
    // instead of an endless loop.
    for (int i = 0; i < 120 && wrong == 0; ++i) RunFrames(1);
    ASSERT_EQ(wrong, 1);
    EXPECT_EQ(device->Vibrations().size(), buzz);
    RunFrames(2);
    ASSERT_EQ(device->Vibrations().size(), buzz + 1);
    EXPECT_EQ(device->Vibrations().back(), 40);
}

TEST_F(SelectionTest, MatchesWithinFiveSecondsCarryTheComboOnAndLaterOnesRestartIt) {
    selection->comboCount = 0;
    // The match handler is called directly, since the combo depends on the time between matches
    // and not on which tiles were joined.
    selection->TilesMatch();
    EXPECT_EQ(Combo(), "X1 GOOD");
    RunSeconds(5.0);
    selection->TilesMatch();
    EXPECT_EQ(Combo(), "X2 GREAT");
    // The time counts from the latest match, not the first: 5.0 s after the first one still
    // carried on, 5.1 s after the second is too late.
    RunSeconds(5.1);
    selection->TilesMatch();
    EXPECT_EQ(Combo(), "X1 GOOD");
}

// The number goes on rising after the words run out, so 25 keeps the words of 20, and a count of 0
// takes the first word. The label needs no board, hence the plain test without a fixture.
TEST(ComboLabelTest, WordsFollowTheCountAndStopAtTheLast) {
    const std::pair<int, const char*> cases[] = {{1, "X1 GOOD"},
                                                 {2, "X2 GREAT"},
                                                 {10, "X10 FANTASTIC!"},
                                                 {19, "X19 ARE YOU HUMAN?!"},
                                                 {20, "X20 COMBO KING!!!"},
                                                 {25, "X25 COMBO KING!!!"},
                                                 {0, "X0 GOOD"}};
    for (auto [count, label] : cases) EXPECT_EQ(TileSelectionHandler::ComboLabel(count), label);
}

}  // namespace
