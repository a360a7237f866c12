/*
 * These tests check the landing rules of a stick bridge without playing a level. The fixture
 * builds a small map with known platform edges, and its helpers give a bridge an exact length and
 * ask it for the verdict on the next platform. The verdict comes back as a result plus two output
 * flags, one for a caught pick-up and one for a tip beyond the finish platform. The last test lets
 * a bridge fall and follows its split into note tiles and its reset.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/scream_chicken/stickbridge/D_MapStickBridges.h"
#include "minigames/scream_chicken/stickbridge/PlatformPrefab.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Bridge.h"
#include "minigames/scream_chicken/stickbridge/SBridge_ItemInstrument.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelManager.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelMap.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Note.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Platform.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Quillo::Minigame::StickBridge;

// A map of three platforms: the start [-1, 1], a middle one [3, 5] and the finish [7, 9].
class BridgeLandingTest : public testsupport::EngineTest {
protected:
    // Each template pair is a centre and a width, so {4, 2} spans 3 to 5. The map is handed to the
    // manager and its platforms are switched on here, and one frame runs before a test uses them.
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Landing", [this](engine::Scene& scene) {
            PlatformPrefab::RegisterSprites();
            manager = scene.CreateObject("Manager")->AddComponent<SBridge_LevelManager>();
            map = PlatformPrefab::CreateMap(manager->transform(), MapTemplate{{{0, 2}, {4, 2}, {8, 2}}});
            manager->levelMap = map;
            for (auto& p : map->arrPlatforms) p->gameObject()->SetActive(true);
        });
        RunFrames(1);
    }
    // Sets the bridge of `from` to this length at once.
    SBridge_Bridge* BridgeOf(int from, float length) {
        SBridge_Bridge* bridge = map->GetPlatformByIndex(from)->childBridge.get();
        E().time().deltaTime = 0.2f;
        bridge->SetScaleY(length);
        return bridge;
    }
    // Takes the tip as a world position and turns it into a length by subtracting the bridge's
    // foot, so the cases can be written against the platform edges. The values 0.6 and 0.25 are
    // the body width and the offset: a tip up to 0.6 / 2 + 0.25 = 0.55 short still counts as
    // ALMOST, which separates the 0.5 and 0.6 cases.
    TypeBridgeFall Judge(int from, float tipX, bool& hit, bool& out) {
        float foot = map->GetPlatformByIndex(from)->childBridge->transform()->position().x;
        return BridgeOf(from, tipX - foot)
            ->GetTypeBridgeFall(map->GetPlatformByIndex(from + 1), 0.6f, 0.25f, hit, out);
    }
    SBridge_LevelManager* manager = nullptr;
    SBridge_LevelMap* map = nullptr;
};

TEST_F(BridgeLandingTest, TheTipIsJudgedAgainstTheNextPlatformsEdges) {
    struct Case {
        int from;
        float tip;
        TypeBridgeFall result;
        bool out;
    } cases[] = {
        {0, 2.8f, TypeBridgeFall::ALMOST, false},   // 0.2 short: within half a body and the offset
        {0, 2.5f, TypeBridgeFall::ALMOST, false},   // 0.5 short
        {0, 2.4f, TypeBridgeFall::FAILED, false},   // 0.6 short
        {0, 3.0f, TypeBridgeFall::SUCCESS, false},  // on the near edge
        {0, 5.0f, TypeBridgeFall::SUCCESS, false},  // on the far edge of a middle platform
        {0, 5.01f, TypeBridgeFall::FAILED, false},  // just beyond it
        {1, 9.5f, TypeBridgeFall::SUCCESS, true},   // beyond the finish platform: still a win
        {1, 8.0f, TypeBridgeFall::SUCCESS, false},
    };
    for (const Case& c : cases) {
        // Both flags start at the opposite of what is expected, so a call that leaves them
        // unwritten fails the test.
        bool hit = true, out = !c.out;
        EXPECT_EQ(Judge(c.from, c.tip, hit, out), c.result) << c.tip;
        EXPECT_EQ(out, c.out) << c.tip;
        EXPECT_FALSE(hit) << c.tip;
    }
}

TEST_F(BridgeLandingTest, ALivePickUpIsCaughtWhenTheTipReachesItsRange) {
    SBridge_Platform* middle = map->GetPlatformByIndex(1);
    middle->InitItem(true);
    RunFrames(1);
    SBridge_ItemInstrument* item = middle->itemInstrument.get();
    // With the tip at 3.2 the item is 1.5 away in the first round and 0.9 in the second; only the
    // second is in reach, while the landing succeeds in both. The caught position comes last, so
    // the miss after Fly() below is due to the flight and not to the distance.
    for (auto [itemX, caught] : {std::pair{4.7f, false}, std::pair{4.1f, true}}) {
        item->transform()->setPosition({itemX, 1.3f, 0});
        bool hit = false, out = false;
        EXPECT_EQ(Judge(0, 3.2f, hit, out), TypeBridgeFall::SUCCESS);
        EXPECT_EQ(hit, caught) << itemX;
    }
    // A flying or hidden pick-up is not caught.
    item->Fly();
    bool hit = false, out = false;
    Judge(0, 3.2f, hit, out);
    EXPECT_FALSE(hit);
    middle->InitItem(false);
    Judge(0, 4.5f, hit, out);
    EXPECT_FALSE(hit);
}

TEST_F(BridgeLandingTest, AFallingBridgeBecomesFullNoteTilesAndASilentRemainder) {
    SBridge_Bridge* bridge = BridgeOf(0, 2.0f);
    bridge->Fall({});
    // A length of 2.0 holds four full tiles of 0.41, together 1.64, and leaves a fifth of 0.36.
    // The full tiles are numbered from 0 for their sounds; the remainder gets -1 and cannot be
    // popped.
    ASSERT_EQ(bridge->arrNotes.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bridge->arrNotes[static_cast<size_t>(i)]->soundIndex, i);
        EXPECT_TRUE(bridge->arrNotes[static_cast<size_t>(i)]->IsAbleToPop());
        EXPECT_FLOAT_EQ(bridge->arrNotes[static_cast<size_t>(i)]->Height(), 0.41f);
    }
    EXPECT_EQ(bridge->arrNotes[4]->soundIndex, -1);
    EXPECT_FALSE(bridge->arrNotes[4]->IsAbleToPop());
    EXPECT_NEAR(bridge->arrNotes[4]->Height(), 0.36f, 1e-5f);
    RunSeconds(0.6);
    // Lying flat to the right is a turn of -90 degrees, which reads as 270 here.
    EXPECT_NEAR(bridge->transform()->localEulerAngles().z, 270.0f, 0.5f);
    // The reset removes the tiles and stands the bridge up at length 0.
    bridge->Setup();
    RunFrames(1);
    EXPECT_TRUE(bridge->arrNotes.empty());
    EXPECT_FLOAT_EQ(bridge->GetDistanceToMoveAccross(), 0.0f);
}

}  // namespace
