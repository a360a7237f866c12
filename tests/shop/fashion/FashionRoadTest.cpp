/*
 * Plays the fashion minigame through the running app, from its hub tile to matchmaking, six
 * choices and the duel, and checks what that leaves behind: analytics events, saved preferences,
 * album photos and ad placements. The tests act through UiDriver clicks or through direct calls on
 * screens they look up, and run simulated time forward so that animations, ads and scene reloads
 * finish before the next step. Events are read back from the app's data folder as one growing
 * list, which the helpers filter by mode or by placement. A replay builds the minigame scene anew,
 * so screens are looked up again after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/ads/SimulatedMediationSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "shop/fashion/AlbumHelper.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/UIMainFashion.h"
#include "shop/fashion/lor/LevelManagerLOR.h"
#include "shop/fashion/lor/UIAlbum.h"
#include "shop/fashion/lor/UIInGameLOR.h"
#include "shop/fashion/lor/UIItemPet.h"
#include "shop/fashion/lor/UIPicturingLOR.h"
#include "shop/fashion/lor/UIReviewLOR.h"
#include "shop/fashion/lor/UISpecialBundle.h"
#include "tests/support/SdkOutput.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

using namespace Pelican::LeftOrRight;

template <typename T>
T* Find(engine::Engine& e) {
    // Gives the first match, or null when there is none; callers that use the result directly rely
    // on the minigame scene being loaded.
    auto found = e.FindObjectsOfType<T>(true);
    return found.empty() ? nullptr : found.front();
}

struct Event {
    std::string name;
    nlohmann::json params;
};

class FashionRoadTest : public testsupport::MasterSceneTest {
protected:
    // Reads the whole list anew on each call, so a later call also holds the events written since.
    // A record without a name or params gets an empty string or an empty object.
    std::vector<Event> Events() {
        std::vector<Event> out;
        for (const auto& r : testsupport::BackendEvents(dataFolder()))
            out.push_back({r.value("name", ""), r.value("params", nlohmann::json::object())});
        return out;
    }
    // The level events of the battle: name, level and reason (when there is one).
    std::vector<std::string> BattleEvents() {
        std::vector<std::string> out;
        // A missing level reads as -1, and the reason adds a word only when it is there: level 2
        // with reason "quit" gives "corvid_level_lose 2 quit", while a start gives just
        // "corvid_level_start 2".
        for (const Event& e : Events())
            if (e.params.value("mode_play", "") == "lvl_fashion_magic_battle")
                out.push_back(std::string(e.name)
                                  .append(" ")
                                  .append(std::to_string(e.params.value("level", -1)))
                                  .append(e.params.contains("reason") ? " " : "")
                                  .append(e.params.value("reason", "")));
        return out;
    }

    // Clicks the minigame's hub tile at its screen point, as the player would.
    void OpenFromHubTile() {
        // A failed ASSERT in a helper leaves the helper and not the test that called it, so the
        // first test checks the scene count itself before going on.
        engine::UiDriver driver(E());
        ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_FASHION_MAGIC))
            << "no reachable hub tile for the fashion minigame";
        RunSeconds(2.0);
    }

    // Battle from the mode lobby to the duel: matchmaking, start, six choices.
    void PlayToTheDuel() {
        engine::UiDriver driver(E());
        ASSERT_TRUE(driver.Click("FashionCanvas/UILobbyLOR/BtnBattle"));
        RunSeconds(6.0);  // the search shakes 5 to 8 times
        ASSERT_TRUE(driver.Click("FashionCanvas/UIMatchMakingLOR/BtnStart"));
        RunSeconds(4.5);
        ASSERT_TRUE(driver.IsVisible("FashionCanvas/UIInGameLOR/BtnLeft/Button"));
        RunSeconds(2.0);
        // Odd phases take the left bubble and even phases the right one, so a battle goes left,
        // right, left, right, left, right and uses both buttons.
        for (int phase = 1; phase <= 6; ++phase) {
            ASSERT_TRUE(driver.Click(std::string("FashionCanvas/UIInGameLOR/") +
                                     (phase % 2 ? "BtnLeft" : "BtnRight") + "/Button"))
                << phase;
            RunSeconds(4.5);
        }
        // Either view counts as having arrived: the duel begins with a countdown for the opponent,
        // and the bar belongs to the scoring after it.
        ASSERT_TRUE(driver.IsVisible("FashionCanvas/UIReviewLOR/VersusBar") ||
                    driver.IsVisible("FashionCanvas/UIReviewLOR/WaitForOpponent"));
    }

    // Looks the screen up on each call instead of keeping it, because collect and retry replay the
    // minigame and an older pointer would belong to the scene that went away.
    UIReviewLOR* Review() {
        auto found = E().FindObjectsOfType<UIReviewLOR>(true);
        return found.empty() ? nullptr : found.front();
    }
};

// One long run whose parts build on each other, since events and preferences pile up. The reported
// level is the saved LevelLOR plus one: the first battle reports 1, the win saves 1, so the second
// reports 2. The loss leaves the saved level alone, so the third battle, which is quit, reports 2
// again.
TEST_F(FashionRoadTest, FromTheHubTileToAWonAndALostDuelWithItsEventsAndSavedLevel) {
    StartApp();
    ASSERT_NE(GM(), nullptr);
    OpenFromHubTile();
    // The minigame is loaded beside the master scene and takes index 1; going home at the end
    // brings the count back to one.
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_FASHION_MAGIC");
    engine::UiDriver driver(E());
    ASSERT_TRUE(driver.IsVisible("FashionCanvas/UILobbyLOR/BtnBattle"));

    // A won duel: the tap button is tapped through the scoring.
    PlayToTheDuel();
    EXPECT_EQ(BattleEvents(), (std::vector<std::string>{"corvid_level_start 1"}));
    RunSeconds(3.3);  // the opponent's countdown
    // At most 60 taps, 0.25 s apart, make 15 s of scoring. The loop ends as soon as the tap button
    // is gone, and the state check after it tells a finished duel from one that ran out of taps.
    for (int i = 0; i < 60; ++i) {
        if (!driver.IsVisible("FashionCanvas/UIReviewLOR/Tap/BtnTap")) break;
        ASSERT_TRUE(driver.Click("FashionCanvas/UIReviewLOR/Tap/BtnTap"));
        RunSeconds(0.25);
    }
    ASSERT_NE(Review(), nullptr);
    EXPECT_EQ(Review()->State(), UIReviewLOR::ReviewState::Result);
    EXPECT_TRUE(Review()->PlayerWon());
    RunSeconds(6.0);
    ASSERT_TRUE(driver.IsVisible("FashionCanvas/UIPicturingLOR/BtnCollect"));
    // The photo is in the album by the time the collect button shows, so saving it does not depend
    // on the click below.
    EXPECT_EQ(Pelican::AlbumHelper::GetNumberOfoutfitSaved(), 1);
    driver.Click("FashionCanvas/UIPicturingLOR/BtnCollect");
    RunSeconds(3.0);
    EXPECT_EQ(E().prefs().GetInt("LevelLOR", 0), 1);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_FASHION_MAGIC");
    EXPECT_EQ(BattleEvents(), (std::vector<std::string>{"corvid_level_start 1", "corvid_level_win 1"}));

    // A lost duel: no taps, and an opponent quicker than the player's own slow pushes; the retry replays
    // the minigame and reports a stuck level.
    PlayToTheDuel();
    ASSERT_NE(Review(), nullptr);
    // Set on this duel's own screen: the collect above replayed the scene, so a value given to the
    // first duel's screen would have been lost with it.
    Review()->opponentClickCoolDown = {0.55f, 0.6f};
    RunSeconds(14.0);
    ASSERT_NE(Review(), nullptr);
    EXPECT_FALSE(Review()->PlayerWon());
    ASSERT_TRUE(driver.IsVisible("FashionCanvas/UIReviewLOR/BtnRetry"));
    driver.Click("FashionCanvas/UIReviewLOR/BtnRetry");
    RunSeconds(3.0);
    EXPECT_EQ(E().prefs().GetInt("LevelLOR", 0), 1);
    auto events = BattleEvents();
    // The size is asserted before the entries are indexed, so a missing event stops the test
    // instead of reading past the end.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2], "corvid_level_start 2");
    EXPECT_EQ(events[3], "corvid_level_lose 2 stuck_level");

    // Home from the choice screen is a quit; the mode lobby is back.
    ASSERT_TRUE(driver.Click("FashionCanvas/UILobbyLOR/BtnBattle"));
    RunSeconds(6.0);
    ASSERT_TRUE(driver.Click("FashionCanvas/UIMatchMakingLOR/BtnStart"));
    RunSeconds(4.5);
    ASSERT_TRUE(driver.Click("FashionCanvas/UIInGameLOR/BtnHome"));
    RunSeconds(1.0);
    EXPECT_TRUE(driver.IsVisible("FashionCanvas/UILobbyLOR/BtnBattle"));
    events = BattleEvents();
    ASSERT_EQ(events.size(), 6u);
    // Index 4 is the start of this third battle, and index 5 is the quit.
    EXPECT_EQ(events[5], "corvid_level_lose 2 quit");

    // Home to the hub, and the saved battle level and album after a new run of the app.
    ASSERT_TRUE(driver.Click("Canvas/UIInGameNormal/BtnHome"));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    // From here on only E() and the static album helper are used, as the screens found earlier
    // belong to the run that ended.
    RestartApp();
    StartApp();
    EXPECT_EQ(E().prefs().GetInt("LevelLOR", 0), 1);
    EXPECT_EQ(Pelican::AlbumHelper::GetNumberOfoutfitSaved(), 1);
}

// Every advertisement the battle asks for, with its placement as the ad substitutes report it: the
// interstitials after a lost retry and a won collect, the rewarded new pair, pet, bundle, photo outfit and
// album outfit (the first pair and pet are free only at battle level 0, so the level is 1 here).
TEST_F(FashionRoadTest, EachAdvertisementOfTheBattleCarriesItsPlacement) {
    StartApp();
    E().prefs().SetInt("CheckNoShowAds60s", 1);  // past the first-run window
    E().prefs().SetInt("LevelLOR", 1);
    // This is the value that taking the free pet leaves behind, so the pet offer below has to ask
    // for a video.
    E().prefs().SetInt("FreeItemPetLOR", 1);
    OpenFromHubTile();
    // One reference serves the whole table because the mediation belongs to the engine's platform
    // services and not to the minigame scene, which is replayed between cases.
    auto& mediation =
        static_cast<engine::sdk::SimulatedMediationSdk&>(E().System<engine::PlatformServices>().mediation());
    struct Case {
        const char* placement;
        std::function<void()> ask;
    };
    // The order matters: the cases that work on the open choice screen and the album come first,
    // and the retry and the two collects, which end a battle, come last. Each lambda looks up its
    // screens when it runs and not when the table is built, so it finds those of the current
    // scene.
    const Case cases[] = {
        {"lor_new_option",
         [&] {
             LevelManagerLOR::Instance()->SetGameModeLOR(GameModeLOR::Battle);
             Find<UIInGameLOR>(E())->Show(true, true);
             RunSeconds(2.0);
             Find<UIInGameLOR>(E())->OnClickNewOption();
         }},
        {"reward_pet_LOR",
         [&] {
             // The pet is offered in dress-up from phase 2, so the screen is hidden, the mode and
             // phase are set, and only then is it shown again.
             UIInGameLOR* choice = Find<UIInGameLOR>(E());
             choice->Show(false, false);
             LevelManagerLOR::Instance()->SetGameModeLOR(GameModeLOR::DressUp);
             LevelManagerLOR::Instance()->SetPhase(2);
             choice->Show(true, true);
             RunSeconds(1.0);
             choice->btnSelectPet->OnClickSelect();
         }},
        {"video_bundle_ingame_lor",
         [&] {
             UIInGameLOR* choice = Find<UIInGameLOR>(E());
             choice->OnClickSpecialBundle();
             choice->specialBundle->OnClickUnlockVideo();
         }},
        {"album_equip_skin",
         [&] {
             Pelican::CharacterSkinChanger& skins = *Review()->player->skinChanger;
             // Saving an outfit first makes sure that the album has an entry 0 for the detail
             // popup to equip.
             Pelican::AlbumHelper::SaveOutfitToAlbum(skins);
             UIPopupItemAlbumDetail* detail = Find<UIAlbum>(E())->detailPopup;
             detail->ShowDetail(skins, 0);
             detail->OnClickEquip();
         }},
        {"inter_replay_lose_normal", [&] { Review()->OnClickRetry(); }},
        {"lor_reward_endgame_equip", [&] { Find<UIPicturingLOR>(E())->OnClickCollectX3(); }},
        {"inter_end_game_win_replay", [&] { Find<UIPicturingLOR>(E())->OnClickCollect(); }},
    };
    auto impressions = [&] {
        std::vector<std::string> shown;
        for (const Event& e : Events())
            if (e.name == "ad_impression") shown.push_back(e.params.value("placement", ""));
        return shown;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        // Only impressions from this index on count for the case, so a placement shown by an
        // earlier case cannot satisfy this one.
        const size_t before = impressions().size();
        E().clock().Advance(100);  // past every capping clock
        c.ask();
        RunSeconds(1.0);
        // Closing is conditional, so a case that brought up no ad fails at its own placement check
        // below and not here.
        if (mediation.ShowingAd()) mediation.CloseShowingAd(true);
        RunSeconds(3.0);  // the reward, and a replayed scene, arrive
        ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_FASHION_MAGIC");
        // The case's own clicks showed its placement.
        const std::vector<std::string> shown = impressions();
        const std::string base = c.placement;
        bool found = false;
        // Accepts the exact placement or one with a suffix after an underscore: for
        // "lor_new_option", "lor_new_option_2" counts and "lor_new_options" does not.
        for (size_t i = before; i < shown.size(); ++i)
            found = found || shown[i] == base || shown[i].rfind(base + "_", 0) == 0;
        EXPECT_TRUE(found) << base << " not shown by its own clicks";
    }
}

TEST_F(FashionRoadTest, TheLobbysGenderSwitchSavesTheGenderAndAsksForItsInterstitialAndTheAlbumIsAStoreMode) {
    StartApp();
    E().prefs().SetInt("CheckNoShowAds60s", 1);  // past the first-run window
    OpenFromHubTile();
    engine::UiDriver driver(E());
    E().clock().Advance(100);
    ASSERT_TRUE(driver.Click("FashionCanvas/UIMainFashion/ToggleGender"));
    RunSeconds(1.0);
    auto* data = Pelican::PlayerDataManagerFashion::Instance();
    // The switch has to reach three places: the saved data, the lobby character's gender, and the
    // skeleton that the character is drawn with.
    EXPECT_EQ(data->GetGender(), Pelican::Gender::Male);
    auto* main = Find<Pelican::UIMainFashion>(E());
    EXPECT_EQ(main->characterManager->gender, Pelican::Gender::Male);
    EXPECT_EQ(main->characterManager->Skeleton()->data()->name, "male_character");
    auto& mediation =
        static_cast<engine::sdk::SimulatedMediationSdk&>(E().System<engine::PlatformServices>().mediation());
    if (mediation.ShowingAd()) mediation.CloseShowingAd(true);
    RunSeconds(1.0);
    int asked = 0;
    for (const Event& e : Events())
        if (e.name == "ad_impression" &&
            e.params.value("placement", "").rfind("inter_change_gender_lobby", 0) == 0)
            ++asked;
    // Exactly one, so a switch that asks twice fails just like one that does not ask.
    EXPECT_EQ(asked, 1);

    ASSERT_TRUE(driver.Click("FashionCanvas/UIMainFashion/BtnAlbum"));
    RunSeconds(0.5);
    // The album opens within the same scene; what changes is the reported sub mode, which carries
    // a "_store" ending.
    EXPECT_EQ(GM()->CurrentSubModePlaying(), "LVL_FASHION_MAGIC_store");
    EXPECT_TRUE(Find<UIAlbum>(E())->IsShow());
}

}  // namespace
