#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/knifehit/BoardController.h"
#include "tests/support/EngineFixture.h"

namespace kh = KnifeHit::SamoLD;

namespace {

class BoardSpinTest : public testsupport::EngineTest {
protected:
    kh::BoardController* Board(const kh::LevelData& level) {
        engine::Scene* scene = LoadScene("Spin", [](engine::Scene&) {});
        auto* board = scene->CreateObject("Board")->AddComponent<kh::BoardController>();
        // The board is stepped by hand, not by frames.
        board->setEnabled(false);
        board->currentLevelData = level;
        board->spinDirection = level.rotateClockwise ? -1 : 1;
        board->currentSpinSpeed = board->targetSpinSpeed = level.initialSpinSpeed * board->spinDirection;
        if (level.isSpinChanging) board->spinChangeStartDelayTimer = level.spinChangeStartDelay;
        return board;
    }
    static void Step(kh::BoardController* board, float seconds) {
        const float dt = 1.0f / 60.0f;
        for (float t = 0; t < seconds - 1e-4f; t += dt) board->HandleSpin(dt);
    }
};

TEST_F(BoardSpinTest, SpeedChangesFollowTheStagesPhases) {
    struct Case {
        const char* name;
        bool reverse;
        float delay, change;
        // Speed at the end of the first change phase, and at the end of the next steady phase.
        float afterChange, afterNextSteady;
    };
    // Clockwise at 120 deg/s.
    const Case cases[] = {
        // Without both lengths the board keeps its speed.
        {"steady", false, 0.0f, 0.5f, -120.0f, -120.0f},
        {"steady without a change phase", true, 1.0f, 0.0f, -120.0f, -120.0f},
        // Stop mode: at rest after the change phase, back to full speed the same way round after the next.
        {"stops", false, 1.0f, 0.5f, 0.0f, -120.0f},
        // Reverse mode: the change phase aims at the other way round but only brings the board to rest in its
        // length; the next steady phase aims back and speeds it up the first way again.
        {"reverses", true, 1.0f, 0.5f, 0.0f, -120.0f},
    };
    for (const Case& c : cases) {
        kh::LevelData level;
        level.rotateClockwise = true;
        level.initialSpinSpeed = 120.0f;
        level.isSpinChanging = c.reverse;
        level.spinChangeStartDelay = c.delay;
        level.spinChangeDuration = c.change;
        kh::BoardController* board = Board(level);
        // The stop mode's first change phase begins at once (its timers start at 0).
        float firstSteady = c.reverse ? c.delay : 0.0f;
        Step(board, firstSteady + c.change - 0.02f);
        EXPECT_NEAR(board->currentSpinSpeed, c.afterChange, 6.0f) << c.name;
        Step(board, c.delay - 0.1f);
        EXPECT_NEAR(board->currentSpinSpeed, c.afterNextSteady, 4.0f) << c.name;
        // The board turns by the speed.
        float before = board->transform()->eulerAngles().z;
        board->HandleSpin(0.1f);
        float turned = std::remainder(board->transform()->eulerAngles().z - before, 360.0f);
        EXPECT_NEAR(turned, board->currentSpinSpeed * 0.1f, 1.0f) << c.name;
    }
}

// A slot that holds a pre-placed knife shows no apple; the other slots follow their own lists.
TEST_F(BoardSpinTest, ASlotWithAPrePlacedKnifeShowsNoApple) {
    kh::LevelData level;
    level.preAttachedKnifeSlots = {false, false, true, false};
    level.appleSlots = {false, false, true, true};
    kh::BoardController* board = Board(level);
    engine::Scene* scene = board->gameObject()->scene();
    for (int i = 0; i < 4; ++i) {
        board->knifeBoards.emplace_back(scene->CreateObject("Knife" + std::to_string(i)));
        board->apple.emplace_back(scene->CreateObject("Apple" + std::to_string(i)));
    }
    board->SpawnKnifeAndApple();
    const bool knives[] = {false, false, true, false}, apples[] = {false, false, false, true};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(board->knifeBoards[i]->activeSelf(), knives[i]) << "knife slot " << i;
        EXPECT_EQ(board->apple[i]->activeSelf(), apples[i]) << "apple slot " << i;
    }
    EXPECT_EQ(board->knifeBoardCount, 1);
}

}  // namespace
