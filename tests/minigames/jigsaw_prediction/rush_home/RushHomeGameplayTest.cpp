#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/screen/ScaleNguocScreen.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/device/SimulatedDeviceServices.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "minigames/jigsaw_prediction/rush_home/Hazards.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeData.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeGameplay.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeManager.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomePieces.h"
#include "tests/support/game/HubRoadFixture.h"

namespace rh = Minigames::TobiRK::RushHome;
using engine::Vector2;

namespace {

class RushHomeGameplayTest : public testsupport::HubRoadTest {
protected:
    // Opens Rush Home at a saved level (0-based) with the skin chooser closed.
    rh::RushHomeManager* Open(int level) {
        StartApp();
        E().prefs().SetInt(rh::RushHomeManager::kLevelKey, level);
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_RUSH_HOME));
        RunSeconds(2.0);
        Ui()->uiChooseLevel->Show(false, false);
        RunFrames(2);
        rh::RushHomeManager* m = rh::RushHomeManager::Instance();
        if (m && m->UIChooseSkinAllScreen && m->UIChooseSkinAllScreen->IsShow()) {
            engine::UiDriver driver(E());
            ClickObject(driver, m->UIChooseSkinAllScreen->btnClose->gameObject());
            RunSeconds(1.0);
        }
        return m;
    }
    rh::RushHomeGameplay* G(rh::RushHomeManager* m) { return m->rushHomeGameplay.get(); }
    rh::StartPoint* Point(rh::RushHomeManager* m, size_t i) {
        return m->levelManagerNow->allStartPoints[i].get();
    }
    // Where the effect drawn with this sprite stands, or nowhere when none is shown.
    std::optional<engine::Vector3> FxAt(rh::RushHomeManager* m, const std::string& sprite) {
        engine::Transform* t = G(m)->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            engine::SceneObject* fx = t->GetChild(i)->gameObject();
            auto* r = fx->GetComponent<engine::SpriteRenderer>();
            if (fx->name() == "Fx" && r && r->sprite && r->sprite->name == sprite)
                return t->GetChild(i)->position();
        }
        return std::nullopt;
    }
    // The raise of an effect over its point: the screen factor and the scene's character scale.
    static float Raise(float up) { return up * ScaleNguocScreen::numScreen * rh::kCharacterRaiseScale; }
    int Loses() {
        int n = 0;
        for (const auto& e : BackendEvents())
            if (e.value("name", "") == "corvid_level_lose") ++n;
        return n;
    }
};

TEST(RushHomeDataTest, TheFirstEntryOfAColourWinsAndBadGroupsKeepTheMap) {
    rh::RushHomeData data;
    // Before any group: the warning answers, nothing and white.
    EXPECT_EQ(data.GetCharacterTemplate(rh::StartPointColor::Red), "");
    EXPECT_EQ(data.GetLineColor(rh::StartPointColor::Red).g, 1.0f);
    rh::CharacterGroup group;
    group.characters = {{rh::StartPointColor::Red, "first", "houseA", "houseA2", {1, 0, 0, 1}},
                        {rh::StartPointColor::Red, "second", "houseB", "houseB2", {0, 1, 0, 1}}};
    data.characterGroups = {group};
    data.UseGroup(0);
    EXPECT_EQ(data.GetCharacterTemplate(rh::StartPointColor::Red), "first");
    EXPECT_EQ(data.GetEndPointObject(rh::StartPointColor::Red), "houseA");
    EXPECT_EQ(data.GetLineColor(rh::StartPointColor::Red).r, 1.0f);
    EXPECT_EQ(data.GetCharacterTemplate(rh::StartPointColor::Blue), "");
    EXPECT_EQ(data.GetLineColor(rh::StartPointColor::Blue).b, 1.0f);  // missing colour: white
    data.UseGroup(3);                                                 // out of range: map kept
    EXPECT_EQ(data.GetCharacterTemplate(rh::StartPointColor::Red), "first");
}

TEST_F(RushHomeGameplayTest, PointsSpacingWallsAndTheRedLine) {
    rh::RushHomeManager* m = Open(1);  // red and blue with a wall between x -0.4 and 0.4, y -3 to 3
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->isChooseSkin);
    rh::RushHomeGameplay* g = G(m);
    rh::StartPoint* red = Point(m, 0);
    engine::AudioSource* loop = m->soundAllLoop->fxSound.get();
    auto device = dynamic_cast<engine::device::SimulatedDeviceServices*>(
        &E().System<engine::PlatformServices>().device());
    ASSERT_NE(device, nullptr);
    g->OnPress({-2, -4});
    ASSERT_TRUE(g->isDrawing);
    ASSERT_EQ(red->pathPoints.size(), 1u);
    EXPECT_TRUE(loop->isPlaying());  // the drawing loop
    EXPECT_EQ(loop->clip, m->soundAllLoop->audioClips[0]);
    g->OnHold({-2, -3.8f});  // 0.2: too close
    EXPECT_EQ(red->pathPoints.size(), 1u);
    g->OnHold({-2, -3.7f});  // 0.3: a point
    EXPECT_EQ(red->pathPoints.size(), 2u);
    // Straight through the wall: the new point sits 0.05 off its left face, and the red line shows.
    g->OnHold({-1, -2});
    g->OnHold({1.5f, -2});
    ASSERT_GE(red->pathPoints.size(), 3u);
    EXPECT_NEAR(red->pathPoints.back().x, -0.45f, 1e-4);
    ASSERT_TRUE(g->isOverLap);
    ASSERT_NE(g->currentLineOverLap, nullptr);
    size_t held = red->pathPoints.size();
    g->OnHold({1.5f, -1});  // still behind the wall
    EXPECT_TRUE(g->isOverLap);
    EXPECT_EQ(red->pathPoints.size(), held);
    g->OnHold({-1.5f, -1});  // back in sight
    EXPECT_FALSE(g->isOverLap);
    RunFrames(1);
    EXPECT_EQ(g->currentLineOverLap, nullptr);
    // Blocked again, then lifted: the path and the red line are gone.
    g->OnHold({1.5f, -1});
    g->OnHold({1.5f, 0});
    ASSERT_TRUE(g->isOverLap);
    g->OnRelease();
    EXPECT_TRUE(red->pathPoints.empty());
    EXPECT_FALSE(g->isDrawing);
    EXPECT_FALSE(g->isOverLap);
    EXPECT_FALSE(loop->isPlaying());

    // Reaching the blue house with the red path erases it while the finger is still down.
    g->OnPress({-2, -4});
    for (Vector2 p : std::vector<Vector2>{{-1, -4.5f}, {1, -4.5f}, {2.9f, -4}, {2.9f, 3}, {2, 4}})
        g->OnHold(p);
    EXPECT_FALSE(g->isDrawing);
    EXPECT_TRUE(red->pathPoints.empty());
    EXPECT_FALSE(red->isEndPoint);
    // One finished path starts nothing; the second starts both walks.
    g->OnPress({2, -4});
    size_t buzzes = device->Vibrations().size();
    g->OnHold({2, 4});
    EXPECT_TRUE(Point(m, 1)->isEndPoint);
    EXPECT_FALSE(g->isWalking);
    EXPECT_FALSE(loop->isPlaying());
    ASSERT_EQ(device->Vibrations().size(), buzzes + 1);  // a finished path
    EXPECT_EQ(device->Vibrations().back(), 40);
    g->OnPress({-2, -4});
    g->OnHold({-2, 4});
    EXPECT_TRUE(g->isWalking);
    EXPECT_TRUE(loop->isPlaying());  // the walking loop
    EXPECT_EQ(loop->clip, m->soundAllLoop->audioClips[1]);
}

TEST_F(RushHomeGameplayTest, NearestCharacterLeavesFirstAndTheLabelCountsArrivals) {
    rh::RushHomeManager* m = Open(3);  // three red characters at x -1.2, 0, 1.2 on y -5
    ASSERT_NE(m, nullptr);
    rh::RushHomeGameplay* g = G(m);
    rh::StartPoint* red = Point(m, 0);
    ASSERT_EQ(red->pieces.size(), 3u);
    EXPECT_EQ(red->txtNumMonster->text, "0/3");
    std::vector<Vector2> start;
    for (auto& p : red->pieces) start.push_back({p->transform()->position().x, p->transform()->position().y});
    auto moved = [&](size_t i) {
        auto at = red->pieces[i]->transform()->position();
        return Vector2::Distance({at.x, at.y}, start[i]) > 1e-3f;
    };
    g->OnPress({1.2f, -5});  // the right-hand one, then the middle one, then the left one
    for (Vector2 p : std::vector<Vector2>{{3, -1}, {3, 2}, {0, 5}}) g->OnHold(p);
    ASSERT_TRUE(g->isWalking);
    // The touched one leaves at once, the middle one 0.1 s later, the far one at 0.2 s.
    RunSeconds(0.05);
    EXPECT_TRUE(moved(2));
    EXPECT_FALSE(moved(1));
    RunSeconds(0.1);
    EXPECT_TRUE(moved(1));
    EXPECT_FALSE(moved(0));
    RunSeconds(0.1);
    EXPECT_TRUE(moved(0));
    int frames = 0;
    while (red->txtNumMonster->text == "0/3" && frames++ < 300) RunFrames(1);
    EXPECT_EQ(red->txtNumMonster->text, "1/3");
    // The house shakes its scale on each arrival and settles back.
    engine::Transform* house = red->endPoint->transform();
    float most = 0;
    for (int f = 0; f < 12; ++f) {
        RunFrames(1);
        most = std::max(most, std::fabs(house->localScale().x - 1.0f));
    }
    EXPECT_GT(most, 0.02f);
    EXPECT_FALSE(red->pieces[2]->gameObject()->activeSelf());
    EXPECT_TRUE(red->pieces[0]->gameObject()->activeSelf());
    RunSeconds(1.0);
    EXPECT_EQ(red->txtNumMonster->text, "3/3");
    RunSeconds(0.45);
    EXPECT_NEAR(house->localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(m->isGameOver());
    EXPECT_EQ(Count("corvid_level_win"), 0);  // the win screen and its event come 2 s after the arrival
    RunSeconds(2.0);
    EXPECT_EQ(Count("corvid_level_win"), 1);
}

// The win's overlay and the hidden in-game bar come 0.5 s after the win, the win screen 1.5 s later.
TEST_F(RushHomeGameplayTest, TheWinsConfettiComesHalfASecondBeforeItsScreen) {
    rh::RushHomeManager* m = Open(1);
    ASSERT_NE(m, nullptr);
    Pelican::UIInGame* overlay = Ui()->UIEmoji.get();
    ASSERT_EQ(overlay->LastPicture(), -1);
    m->WinGame();
    RunSeconds(0.45);
    EXPECT_EQ(overlay->LastPicture(), -1);
    RunSeconds(0.1);
    EXPECT_GE(overlay->LastPicture(), 0);
    EXPECT_FALSE(Ui()->uiInGameNormal->IsShow());
    RunSeconds(1.4);
    EXPECT_FALSE(m->UIGameWinScreen->IsShow());
    RunSeconds(0.1);
    EXPECT_TRUE(m->UIGameWinScreen->IsShow());
}

// A loss vibrates 60 ms once, hides the in-game bar at once and shows the lose screen 1.75 s later.
TEST_F(RushHomeGameplayTest, ALossVibratesOnceAndShowsItsScreenAfterOneAndThreeQuarterSeconds) {
    rh::RushHomeManager* m = Open(1);
    ASSERT_NE(m, nullptr);
    auto* device = dynamic_cast<engine::device::SimulatedDeviceServices*>(
        &E().System<engine::PlatformServices>().device());
    ASSERT_NE(device, nullptr);
    size_t before = device->Vibrations().size();
    m->LoseGame();
    m->LoseGame();
    ASSERT_EQ(device->Vibrations().size(), before + 1);
    EXPECT_EQ(device->Vibrations().back(), 60);
    EXPECT_FALSE(Ui()->uiInGameNormal->IsShow());
    RunSeconds(1.7);
    EXPECT_FALSE(m->UIGameLose->gameObject()->activeInHierarchy());
    EXPECT_EQ(Loses(), 0);
    RunSeconds(0.1);
    EXPECT_TRUE(m->UIGameLose->gameObject()->activeInHierarchy());
    EXPECT_EQ(Loses(), 1);
}

TEST_F(RushHomeGameplayTest, ATrapFellsTheCharacterAndTwoLossesInOneFrameReportOnce) {
    rh::RushHomeManager* m = Open(2);  // one green character, a trap straight across the way
    ASSERT_NE(m, nullptr);
    rh::RushHomeGameplay* g = G(m);
    g->OnPress({0, -5});
    g->OnHold({0, 5});
    ASSERT_TRUE(g->isWalking);
    RunSeconds(1.0);
    ASSERT_TRUE(m->isGameOver());
    rh::Piece* piece = Point(m, 0)->pieces[0].get();
    EXPECT_TRUE(piece->hasCollided);
    EXPECT_TRUE(piece->characterController->isFalling);
    EXPECT_LT(piece->transform()->position().y, 0.0f);  // stopped at the trap
    auto poison = FxAt(m, "Rush_FxPoison_Round");
    ASSERT_TRUE(poison);
    const rh::LevelBox& trap = m->levelManagerNow->traps[0];
    EXPECT_NEAR(poison->x, (piece->transform()->position().x + trap.centre.x) * 0.5f, 1e-4f);
    EXPECT_NEAR(poison->y, (piece->transform()->position().y + trap.centre.y) * 0.5f + Raise(1.9f), 1e-4f);
    m->LoseGame();
    RunSeconds(2.0);
    EXPECT_TRUE(m->UIGameLose->gameObject()->activeInHierarchy());
    EXPECT_EQ(Loses(), 1);
}

TEST_F(RushHomeGameplayTest, AMonsterCatchesAWalkerAndStandsStill) {
    rh::RushHomeManager* m = Open(4);  // a monster across the middle
    ASSERT_NE(m, nullptr);
    rh::RushHomeGameplay* g = G(m);
    rh::MonsterEvent* monster = m->levelManagerNow->monsters[0].get();
    // Once the monster walks right past x = -1, the character is sent up across its way.
    rh::MonsterPatrol* patrol = monster->monsterPatrol.get();
    int wait = 0;
    while (!(patrol->direction == 1 && !patrol->isWaiting && monster->transform()->position().x > -1.0f) &&
           wait++ < 600)
        RunFrames(1);
    g->OnPress({0, -5});
    g->OnHold({0, 5});
    int frames = 0;
    while (!m->isGameOver() && frames++ < 600) RunFrames(1);
    ASSERT_TRUE(monster->isTouchChar) << "the monster never met the character";
    EXPECT_EQ(monster->currentAnim, "3-scare");
    {
        auto entry = monster->skeletonAnimation->state()->GetCurrent(0);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->animationName(), "3-scare");
        EXPECT_FALSE(entry->Loop);
        EXPECT_EQ(entry->TimeScale, 2.0f);
    }
    rh::Piece* piece = Point(m, 0)->pieces[0].get();
    EXPECT_FALSE(piece->characterController->isFalling);
    RunSeconds(0.25);
    EXPECT_TRUE(piece->characterController->isFalling);
    EXPECT_FALSE(FxAt(m, "Rush_FxMonster_Star"));
    RunSeconds(0.5);
    auto death = FxAt(m, "Rush_FxMonster_Star");
    ASSERT_TRUE(death);
    EXPECT_NEAR(death->x, piece->transform()->position().x, 1e-4f);
    EXPECT_NEAR(death->y, piece->transform()->position().y + Raise(1.5f), 1e-4f);
    auto at = monster->transform()->position();
    RunSeconds(1.6);
    EXPECT_EQ(monster->transform()->position().x, at.x);
    EXPECT_EQ(Loses(), 1);
}

// The monster's animations start once and are not restarted by the patrol's calls every frame; a switch
// flips, plays its shrinking tween and sounds once however often it is touched.
TEST_F(RushHomeGameplayTest, AMonstersRunIsStartedOnceAndASwitchFlipsAndShrinksOnce) {
    rh::RushHomeManager* m = Open(4);
    ASSERT_NE(m, nullptr);
    rh::MonsterEvent* monster = m->levelManagerNow->monsters[0].get();
    RunSeconds(0.5);
    auto run = monster->skeletonAnimation->state()->GetCurrent(0);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->animationName(), "2-run");
    EXPECT_TRUE(run->Loop);
    RunSeconds(0.3);
    EXPECT_EQ(monster->skeletonAnimation->state()->GetCurrent(0), run);  // the same entry, still running
    EXPECT_GT(run->TrackTime, 0.5f);

    ASSERT_FALSE(m->levelManagerNow->switches.empty());
    rh::SwitchEvent* sw = m->levelManagerNow->switches[0].get();
    auto& audio = E().System<engine::AudioSystem>();
    audio.ClearLog();
    sw->OnTouchActor();
    sw->OnTouchActor();
    EXPECT_EQ(audio.log().size(), 1u);
    RunSeconds(0.15);
    float mid = sw->transform()->localScale().y;
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    RunSeconds(0.3);
    EXPECT_NEAR(sw->transform()->localScale().y, 0.0f, 1e-3f);
}

TEST_F(RushHomeGameplayTest, AMonsterPatrolsToTheFirstWaypointAndBackAndForthWithPauses) {
    StartApp();
    engine::SceneObject* o = E().CreateObject("Monster");
    auto* patrol = o->AddComponent<rh::MonsterPatrol>();
    patrol->setEnabled(false);  // stepped by hand below
    patrol->waypoints = {{-2, 0}, {0, 0}, {2, 0}};
    o->transform()->setPosition({-1, 0, 0});
    std::vector<int> waits;  // waypoints where the monster paused, in order
    bool waiting = false;
    for (int f = 0; f < 60 * 9; ++f) {
        patrol->Step(1.0f / 60.0f);
        if (patrol->isWaiting && !waiting) waits.push_back(patrol->currentIndex);
        waiting = patrol->isWaiting;
    }
    ASSERT_GE(waits.size(), 3u);
    EXPECT_EQ(waits[0], 0);
    EXPECT_EQ(waits[1], 2);
    EXPECT_EQ(waits[2], 0);
    // A single waypoint: it never moves.
    patrol->waypoints = {{5, 5}};
    auto before = o->transform()->position();
    patrol->Step(0.5f);
    EXPECT_EQ(o->transform()->position().x, before.x);
}

TEST_F(RushHomeGameplayTest, TheHintShowsTheGuideLinesOnlyAfterTheRewardedVideo) {
    rh::RushHomeManager* m = Open(1);
    ASSERT_NE(m, nullptr);
    rh::StartPoint* red = Point(m, 0);
    ASSERT_TRUE(m->btnHint->gameObject()->activeSelf());
    EXPECT_FALSE(red->tutLine->activeSelf());
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickObject(driver, m->btnHint->gameObject()));
    RunFrames(2);
    EXPECT_FALSE(red->tutLine->activeSelf());  // the video is still playing
    RunSeconds(3.5);
    EXPECT_TRUE(red->tutLine->activeSelf());
    EXPECT_TRUE(Point(m, 1)->tutLine->activeSelf());
    EXPECT_FALSE(m->btnHint->gameObject()->activeSelf());
}

TEST_F(RushHomeGameplayTest, TwoColoursMeetingBothVanishAndOneLossFollows) {
    rh::RushHomeManager* m = Open(5);  // red and yellow start at opposite corners, their houses crossed
    ASSERT_NE(m, nullptr);
    rh::RushHomeGameplay* g = G(m);
    g->OnPress({-2.5f, -5});
    for (Vector2 p : std::vector<Vector2>{{0, -2.5f}, {2.5f, -1}, {2.5f, 5}}) g->OnHold(p);
    g->OnPress({2.5f, -5});
    for (Vector2 p : std::vector<Vector2>{{0, -2.5f}, {-2.5f, -1}, {-2.5f, 5}}) g->OnHold(p);
    ASSERT_TRUE(g->isWalking);
    RunSeconds(0.6);
    ASSERT_TRUE(m->isGameOver());
    EXPECT_FALSE(Point(m, 0)->pieces[0]->gameObject()->activeSelf());
    EXPECT_FALSE(Point(m, 1)->pieces[0]->gameObject()->activeSelf());
    auto fight = FxAt(m, "Rush_FxFight_Star");
    ASSERT_TRUE(fight);
    engine::Vector3 a = Point(m, 0)->pieces[0]->transform()->position();
    engine::Vector3 b = Point(m, 1)->pieces[0]->transform()->position();
    EXPECT_NEAR(fight->x, (a.x + b.x) * 0.5f, 1e-4f);
    EXPECT_NEAR(fight->y, (a.y + b.y) * 0.5f + Raise(1.9f), 1e-4f);
    RunSeconds(1.0);
    EXPECT_FALSE(m->UIGameLose->gameObject()->activeInHierarchy());
    RunSeconds(0.8);
    EXPECT_TRUE(m->UIGameLose->gameObject()->activeInHierarchy());
    EXPECT_EQ(Loses(), 1);
}

TEST_F(RushHomeGameplayTest, ASkinPickedInTheChooserDressesTheCharactersAndFreesTheInput) {
    StartApp();
    E().prefs().SetInt(rh::RushHomeManager::kLevelKey, 1);
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_RUSH_HOME));
    RunSeconds(2.0);
    Ui()->uiChooseLevel->Show(false, false);
    RunFrames(2);
    rh::RushHomeManager* m = rh::RushHomeManager::Instance();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->isChooseSkin);
    // Input is ignored while the chooser is open.
    engine::Input& in = engine::Input::Of(E());
    in.InjectPointerDown(0, {540.0f - 240.0f, 960.0f - 480.0f});
    RunFrames(2);
    in.InjectPointerUp(0, {540.0f - 240.0f, 960.0f - 480.0f});
    RunFrames(1);
    EXPECT_TRUE(Point(m, 0)->pathPoints.empty());
    auto look = [&] { return Point(m, 0)->pieces[0]->characterController->skeletonView->sprite->name; };
    EXPECT_EQ(look(), "Rush_CharDog_Red_Round");
    UIChooseSkinAll* chooser = m->UIChooseSkinAllScreen.get();
    ASSERT_TRUE(chooser->isFreeBtnOne);
    chooser->OnClickBtnOne();
    RunSeconds(1.0);
    EXPECT_FALSE(m->isChooseSkin);
    const std::string expected =
        chooser->numChooseFinal == 1 ? "Rush_CharCat_Red_Star" : "Rush_CharFrog_Red_Heart";
    EXPECT_EQ(look(), expected);
}

}  // namespace
