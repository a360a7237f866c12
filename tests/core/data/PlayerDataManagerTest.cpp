/*
 * Drives the player data store as the game would and checks what it leaves behind: the preference
 * keys, the listeners called, the attribution events sent and the errors logged. The fixture loads
 * a scene with one store component and takes the pointer from Instance(), so a test body starts
 * with a live store. Tests write a preference directly to put the store in a state that would take
 * long to reach or that only a damaged save has, then ask the store again. Calls that change a
 * level record save it as JSON under one key, while setting its constraint alone saves nothing.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/data/PlayerDataManager.h"
#include "core/data/PrefabStorage.h"
#include "core/data/Profile.h"
#include "core/data/TypeSkin.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/SimulatedAttributionSdk.h"
#include "engine/storage/Json.h"
#include "tests/support/EngineFixture.h"

using namespace Pelican;
using engine::DateTime;

namespace {

class PlayerDataManagerTest : public testsupport::EngineTest {
protected:
    // The base set-up comes first because Start() needs a running engine. If the ASSERT_NE in
    // Start() fails here, gtest skips the test body, so no test runs with a null store.
    void SetUp() override {
        EngineTest::SetUp();
        Start();
    }
    void Start() {
        LoadScene("Master",
                  [](engine::Scene& s) { s.CreateObject("PlayerData")->AddComponent<PlayerDataManager>(); });
        store = PlayerDataManager::Instance();
        ASSERT_NE(store, nullptr);
    }
    // The old engine's objects go with it, so Start() builds the scene again and points store at
    // the new component. Fetch anything else taken from the engine again after this call, as the
    // key test does with prefs; the saved preferences carry over.
    void Restart() {
        RestartEngine();
        Start();
    }
    // Names are returned in the order sent. Comparing the whole list therefore also shows that an
    // event was not sent twice and that no other one slipped in.
    std::vector<std::string> AttributionEvents() {
        std::vector<std::string> names;
        for (auto& e : E().System<engine::PlatformServices>().simulatedAttribution()->Events())
            names.push_back(e.name);
        return names;
    }
    PlayerDataManager* store = nullptr;
};

// Nothing is written beforehand, so these are the values the getters give without a saved record.
TEST_F(PlayerDataManagerTest, DefaultsOfAFreshInstall) {
    EXPECT_EQ(store->GetStar(), 0);
    EXPECT_EQ(store->GetNameUser(), "Player123");
    EXPECT_EQ(store->GetEquippedAvatar(), -1);
    EXPECT_EQ(store->GetEquippedFrames(), -1);
    EXPECT_TRUE(store->GetSoundSetting());
    EXPECT_TRUE(store->GetMusicSetting());
    EXPECT_TRUE(store->GetVibrationSetting());
    EXPECT_FALSE(store->IsNoAds());
    EXPECT_TRUE(store->IsFirstPurchase());
    EXPECT_TRUE(store->CheckNoShowAds60sFirst());
    EXPECT_EQ(store->GetDisplayLevel(), 1);
    EXPECT_EQ(store->GetPlayTimes(), 1);
    EXPECT_TRUE(store->GetIsFirstUnlockLevel());
    EXPECT_EQ(store->GetFreeSpin(), 1);
    EXPECT_EQ(store->GetMaxLevelReached(), 1);
    EXPECT_TRUE(store->GetUnlockLvl(LEVEL_NAME::LVL_SOCCER_WC));  // still locked
    EXPECT_TRUE(store->GetFirstTimePvp());
    EXPECT_TRUE(store->IsVersusNotiAvailable());
}

TEST_F(PlayerDataManagerTest, EveryValueIsStoredUnderItsKeyAndSurvivesARestart) {
    store->SetGold(12);
    store->SetStar(40);
    store->SetNameUser("Mira");
    store->SetMusicSetting(false);
    store->SetUnlockLvl(LEVEL_NAME::LVL_SOCCER_WC);
    store->SetHeartLevel(43, true);
    store->SetHeartLevel(300, true);  // a number past the known minigames is keyed the same way
    store->SetChooseLevel(20);
    store->SetUnlockSkin(TypeEquipment::DO_RE_MI, 5);
    store->SetIdEquipSkin(TypeEquipment::Ball, 3);
    store->SetVideoSkinCount(TypeEquipment::Hat, 2, 4);
    store->SetVideoUnlockLvl(LEVEL_NAME::LVL_LUDO, 2);
    store->SetAvatarUnlocked(7);
    store->SetFramesUnlocked(3);
    store->SetNumberTrialSkinScreamChicken(Quillo::Minigame::HoriEndless::TypeSkin::CAT, 2);
    store->SaveNumberVideoUnlockMode(TypeModeUnlock::Challenge_Candy);
    store->SetFireEventPlayedMinigames(LEVEL_NAME::LVL_TIC_TAC_TOE);
    store->SetPvpEnemyName("Rex");
    // The flag is stored the other way round: making the notice unavailable writes 1, as the table
    // below expects. A missing key thus reads as available, which is what a fresh install shows.
    store->SetIsVersusNotiAvailable(false);
    Restart();
    auto& prefs = E().prefs();
    // The raw keys are read after the restart, so a row fails both when a value was not kept and
    // when its key is spelled differently. A renamed key would orphan the records players already
    // have.
    const std::pair<const char*, int> ints[] = {
        {"GOLD", 12},
        {"_STAR_AMOUNT", 40},
        {"MusicSetting", 0},
        {"Unlock_LVL_SOCCER_WC", 1},
        {"HeartLevel43", 1},
        {"HeartLevel300", 1},
        {"ChooseLevel20", 1},
        {"DataTypeSkinDO_RE_MI5", 1},
        {"DataEquipSkinBall", 3},
        {"DataNumberWatchVideoHat2", 4},
        {"vid_lock_LVL_LUDO", 2},
        {"_AVATAR_7_UNLOCKED", 1},
        {"_FRAME_3_UNLOCKED", 1},
        {"NumberTrialSkinScreamChickenCAT", 2},
        {"NumberVideoUnlockModeChallenge_Candy", 1},
        {"FireEventPlayedMinigamesLVL_TIC_TAC_TOE", 1},
        {"IS_AVAILABLE_NOTI_PVP_", 1},
    };
    // The fallback -99 is no row's expected value. With 0 instead, a MusicSetting that was never
    // written would pass as switched off.
    for (auto& [key, value] : ints) EXPECT_EQ(prefs.GetInt(key, -99), value) << key;
    // Every skin slot's name is part of its keys.
    const char* slots[] = {"Mask",    "Hat",  "DO_RE_MI", "CHICKEN_SCREAM", "ANIMAL_SOUND", "Hair",
                           "Glasses", "Ball", "Flag"};
    // The names must stand in the enum's numeric order, since the index is cast to the slot. Slot
    // 0 with skin 1, for example, has to write DataTypeSkinMask1.
    for (int slot = 0; slot < 9; ++slot) {
        store->SetUnlockSkin(static_cast<TypeEquipment>(slot), 1);
        EXPECT_EQ(prefs.GetInt(std::string("DataTypeSkin") + slots[slot] + "1", 0), 1) << slots[slot];
    }
    EXPECT_EQ(prefs.GetString("nameUser", ""), "Mira");
    EXPECT_EQ(prefs.GetString("_ENEMY_NAME_", ""), "Rex");
    // This getter answers whether the level is still locked, so it turns false once the stored
    // value is 1.
    EXPECT_FALSE(store->GetUnlockLvl(LEVEL_NAME::LVL_SOCCER_WC));
    EXPECT_EQ(store->GetNumberWatchVideoSkin(TypeEquipment::Hat, 2), 4);
}

// Both passes start at the same moment, 1 March 10:00, so each clock step tests the two lengths
// against each other. The Check calls have to come before the reads, because they are what ends a
// pass whose time is up.
TEST_F(PlayerDataManagerTest, PaidPassesLapseAfterTheirOwnLength) {
    E().clock().SetUtcNow(DateTime(2026, 3, 1, 10, 0, 0));
    store->SetNoAds7Days();
    store->SetNoAds30Days();
    EXPECT_TRUE(store->IsNoAds());
    E().clock().SetUtcNow(DateTime(2026, 3, 7, 10, 0, 0));  // 6 days on: both still active
    store->CheckNoAds7Days();
    store->CheckNoAds30Days();
    EXPECT_TRUE(store->IsNoAds7Days());
    E().clock().SetUtcNow(DateTime(2026, 3, 8, 10, 0, 0));  // 7 days: the short pass lapses
    store->CheckNoAds7Days();
    store->CheckNoAds30Days();
    EXPECT_FALSE(store->IsNoAds7Days());
    EXPECT_TRUE(store->IsNoAds30Days());
    E().clock().SetUtcNow(DateTime(2026, 3, 31, 10, 0, 0));  // 30 days
    store->CheckNoAds30Days();
    EXPECT_FALSE(store->IsNoAds30Days());
    // Having owned a pass is remembered apart from its being active, so both answers stay true
    // after the lapse.
    EXPECT_TRUE(store->GetIsOwn7Days());
    EXPECT_TRUE(store->GetIsOwn30Days());
    // A purchase time that cannot be read keeps the pass and is reported.
    store->SetNoAds7Days();
    E().prefs().SetString("NoAdsTime7Days", "27/12/2026 14:00");
    E().clock().Advance(86400.0 * 100);
    store->CheckNoAds7Days();
    EXPECT_TRUE(store->IsNoAds7Days());
    // A pass still within its week would also stay active, but silently. The log entry naming the
    // key is what shows that the text was refused.
    EXPECT_TRUE(log_.Contains("NoAdsTime7Days"));
}

// Listeners receive the new total, not the amount added. The balance goes 0, 5, 8, 6: the 8 goes
// only to the animated listener, because that call passes true, and the other two go to the plain
// one.
TEST_F(PlayerDataManagerTest, StarsRaiseEventsAndTheCollectTotalUpTo200) {
    std::vector<int> plain, animated;
    store->OnChangeStar.Add([&](int v) { plain.push_back(v); });
    store->OnChangeStarWithAnim.Add([&](int v) { animated.push_back(v); });
    E().prefs().SetInt("StampCollectV2", 195);
    store->AddStar(5);
    store->AddStar(3, true);
    store->AddStar(-2);
    EXPECT_EQ(store->GetStar(), 6);
    EXPECT_EQ(plain, (std::vector<int>{5, 6}));
    EXPECT_EQ(animated, (std::vector<int>{8}));
    // Only gains count towards the collect total: 195 + 5 + 3 = 203, and the spent 2 is not taken
    // off. The event goes out once, although the total is raised again after reaching 200.
    EXPECT_EQ(E().prefs().GetInt("StampCollectV2", 0), 203);
    EXPECT_EQ(AttributionEvents(), (std::vector<std::string>{"event_v2_collect_200_stamp"}));
}

// The first call goes from 29 to 30 and sends the event; the second leaves the count at 30 and
// sends nothing.
TEST_F(PlayerDataManagerTest, GamesPlayedStopsAt30) {
    E().prefs().SetInt("NumberGamesPlayed", 29);
    store->SetNumberGamesPlayed();
    store->SetNumberGamesPlayed();
    EXPECT_EQ(store->GetNumberGamesPlayed(), 30);
    EXPECT_EQ(AttributionEvents(), (std::vector<std::string>{"event_played_games_30"}));
}

TEST_F(PlayerDataManagerTest, LastAdInfoIsReportedOnceAndAMalformedRecordReadsAsNone) {
    store->SaveAdInfo("it_home_LVL_LUDO", 4, "admob");
    EXPECT_EQ(E().prefs().GetString("LastAdInfo", ""),
              R"({"location":"it_home_LVL_LUDO","type":4,"source":"admob"})");
    auto first = store->LoadAdInfo();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, 4);
    // Loading uses the record up, so the second call finds none and the same ad cannot be reported
    // twice.
    EXPECT_FALSE(store->LoadAdInfo());
    E().prefs().SetString("LastAdInfo", "{not json");
    EXPECT_FALSE(store->LoadAdInfo());
    EXPECT_EQ(E().prefs().GetString("LastAdInfo", "x"), "");
    EXPECT_GE(log_.Count(engine::LogLevel::Error), 1);
}

TEST_F(PlayerDataManagerTest, DataLevelRoundTripsAndAMalformedTextGivesDefaults) {
    LevelConstraint c;
    PelicanDataLevel& record = store->GetDataLevel(c);
    record.SetLevelConstraint(c);
    // The fallback text comes back because setting the constraint does not save. The first save is
    // made by IncreaseLevel below.
    EXPECT_EQ(E().prefs().GetString("DataLevel", "missing"), "missing");
    record.IncreaseLevel();
    // IncreaseLevel raises displayLevel from 1 to 2 and leaves the Normal entry alone. Its
    // maxLevel is still the smallest int, the starting value before any level has been reached
    // through SetLevel.
    EXPECT_EQ(
        E().prefs().GetString("DataLevel", ""),
        R"({"levelType":0,"displayLevel":2,"isKeyCollected":false,"levelTypesIndex":{"Normal":{"levelType":0,"currentLevel":1,"maxLevel":-2147483648}},"numberOfWins":0})");
    E().prefs().SetString("DataLevel", "[broken");
    // The record is asked for again after each direct write, since the new text takes effect
    // through this call.
    PelicanDataLevel& fresh = store->GetDataLevel(c);
    EXPECT_EQ(fresh.DisplayLevel(), 1);
    EXPECT_TRUE(log_.Contains("DataLevel"));
    // The saved JSON holds no constraint, so a newly read record needs it set again before it is
    // changed.
    fresh.SetLevelConstraint(c);
    fresh.IncreaseWins();
    auto reread = engine::ParseJson(E().prefs().GetString("DataLevel", ""), "test");
    ASSERT_TRUE(reread);
    EXPECT_EQ((*reread)["numberOfWins"], 1);
    // A record saved before a level type existed is completed on first access.
    E().prefs().SetString("DataLevel", R"({"displayLevel":4,"levelTypesIndex":{}})");
    PelicanDataLevel& old = store->GetDataLevel(c);
    EXPECT_EQ(old.DisplayLevel(), 4);
    // The saved list has no Normal entry, so the type starts at level 1 while the saved display
    // level of 4 is kept.
    EXPECT_EQ(old.GetCurrentLevel(), 1);
}

// A record used before its constraint is set falls back to an empty one with an error; an empty start list
// answers every type lookup with its error and no level, never a throw.
TEST_F(PlayerDataManagerTest, ARecordWithoutAConstraintLogsAndFindsNoLevel) {
    LevelConstraint none;
    // The constraint is passed in here but never set on the record, which is the case under test.
    PelicanDataLevel& record = store->GetDataLevel(none);
    EXPECT_EQ(record.ToString(), "level: 1, levelType: Normal");
    EXPECT_EQ(record.GetBuildIndex(), -1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "levelConstraint is not set, using default values!"));
    std::string lessValues = "startIndexes has less values than LevelType. There should be ";
    lessValues.append(std::to_string(kLevelTypeCount)).append(" values.");
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, lessValues));
    // A count of -1 means the type has no start index, which keeps it apart from a type with zero
    // levels.
    EXPECT_EQ(none.GetLevelCount(LevelType::Normal), -1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "startIndexes lacks a value for Normal"));
}

TEST_F(PlayerDataManagerTest, ATypesLevelWrapsBackToTheFirstAfterItsLast) {
    for (const char* name : {"Level1", "Level2", "Level3"})
        E().sceneBuilders().Register(name, [](engine::Scene&) {});
    LevelConstraint c;
    // Counting back from the end makes the test independent of scenes registered earlier. With 5
    // scenes in all the start is 2, and levels 1, 2 and 3 are scenes 2, 3 and 4.
    c.startIndexes = {E().sceneBuilders().Count() - 3};  // three levels of the one type
    PelicanDataLevel& record = store->GetDataLevel(c);
    record.SetLevelConstraint(c);
    int start = c.startIndexes[0];
    for (int expected : {2, 3, 1, 2}) {
        // The type of the second argument picks the behaviour: true steps to the next level, while
        // a number, as further down, sets that level. From level 1 the four steps give 2, 3, 1, 2.
        record.SetLevel(LevelType::Normal, true);
        EXPECT_EQ(record.GetCurrentLevel(), expected);
        EXPECT_EQ(record.GetBuildIndex(), start + expected - 1);  // the scene of that level
    }
    auto saved = engine::ParseJson(E().prefs().GetString("DataLevel", ""), "test");
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["levelTypesIndex"]["Normal"]["currentLevel"], 2);
    EXPECT_EQ((*saved)["levelTypesIndex"]["Normal"]["maxLevel"], 2);  // the wrap started it again from 1
    // A level set by number stays within the type's levels, and 0 or less is the first.
    record.SetLevel(LevelType::Normal, 9);
    EXPECT_EQ(record.GetCurrentLevel(), 3);
    record.SetLevel(LevelType::Normal, 0);
    EXPECT_EQ(record.GetCurrentLevel(), 1);
}

TEST_F(PlayerDataManagerTest, SavedLevelNumbersOutOfRangeAreClampedWithAnError) {
    LevelConstraint c;
    const char* records[] = {
        R"({"levelType":2147483647})",
        R"({"levelType":-5})",
        R"({"displayLevel":2147483647,"numberOfWins":2147483647})",
        R"({"displayLevel":-2147483648,"numberOfWins":-1})",
        R"({"levelTypesIndex":{"Normal":{"levelType":99,"currentLevel":2147483647,"maxLevel":2147483647}}})",
    };
    for (const char* text : records) {
        SCOPED_TRACE(text);
        // Each record has to log its own error; without this an entry from an earlier round would
        // satisfy the check.
        log_.Clear();
        E().prefs().SetString("DataLevel", text);
        PelicanDataLevel& record = store->GetDataLevel(c);
        record.SetLevelConstraint(c);
        EXPECT_TRUE(log_.Contains("out of range") || log_.Contains("is no level type"));
        EXPECT_GE(static_cast<int>(record.GetLevelType()), 0);
        EXPECT_LT(static_cast<int>(record.GetLevelType()), kLevelTypeCount);
        EXPECT_GE(record.DisplayLevel(), 1);
        EXPECT_LE(record.GetCurrentLevel(), PelicanDataLevel::kMaxCount);
        // The result does not matter here: the call only has to cope with the clamped values and
        // an empty constraint.
        record.GetBuildIndex();
        // Raising the counters after the clamp checks the upper limit a second time. A
        // displayLevel left at 2147483647 would overflow on this step.
        record.IncreaseLevel();
        record.IncreaseWins();
        EXPECT_LE(record.DisplayLevel(), PelicanDataLevel::kMaxCount);
        EXPECT_LE(record.GetNumberOfWins(), PelicanDataLevel::kMaxCount);
        // This bound matters for the record with -1 wins: it must have been lifted to at least 0
        // before the win was added, or the count would be 0 here.
        EXPECT_GE(record.GetNumberOfWins(), 1);
    }
}

TEST_F(PlayerDataManagerTest, PvpCountersAndSkinPool) {
    E().prefs().SetInt("NUMBER_OF_PLAY_PVP", 999999);
    store->SetNumberOfPlayPvp(1);
    // The stored 999999 is already over the limit, so the counter is pulled down to 100000 instead
    // of growing to a million.
    EXPECT_EQ(store->GetNumberOfPlayPvp(), 100000);
    E().prefs().SetInt("NUMBER_OF_PVP_WIN", 999999999);
    store->IncreaseNumberOfWinPvp();
    store->IncreaseNumberOfWinPvp();
    // The first win reaches the limit exactly, 999999999 + 1, and the second leaves it there.
    EXPECT_EQ(store->GetNumberOfWinPvp(), 1000000000);
    E().prefs().SetInt("NumberBoosterHelicap", 1);
    E().prefs().SetInt("NumberBoosterLifeBoay", 5);
    store->SetNumberBoosterHelicap(2);
    // The amount is added to what is stored, 1 + 2 = 3, and the other booster has its own key and
    // keeps its 5.
    EXPECT_EQ(store->GetNumberBoosterHelicap(), 3);
    EXPECT_EQ(store->GetNumberBoosterLifeBoay(), 5);
    std::set<int> ids;
    for (int i = 0; i < 14; ++i) ids.insert(store->GetIdSkinOtherPlayer());
    // Fourteen different whole numbers with 1 as the smallest and 14 as the largest can only be 1
    // to 14, so no skin is repeated until the pool has been drawn once.
    EXPECT_EQ(ids.size(), 14u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 14);
}

TEST_F(PlayerDataManagerTest, TheProfileKeepsGoldAndKeysAndTellsTheTopBar) {
    std::vector<TypeItem> told;
    store->actionUITop.Add([&told](TypeItem item) { told.push_back(item); });
    Profile profile;
    profile.AddGold(30);
    profile.AddGold(-5);
    profile.AddKey(1);
    profile.AddKey(2);  // only a single key tells the top bar
    EXPECT_EQ(profile.GetGold(), 25);
    EXPECT_EQ(profile.GetKey(), 3);
    // Spending gold tells the top bar just as earning does, hence two coins; the call with 2 keys
    // adds none.
    EXPECT_EQ(told, (std::vector<TypeItem>{TypeItem::Coin, TypeItem::Coin, TypeItem::Key}));
    Restart();
    EXPECT_EQ(E().prefs().GetInt("GOLD", 0), 25);
    // A new Profile object reads the same keys, so the amount lives in the saved data and not in
    // the object.
    EXPECT_EQ(Profile().GetKey(), 3);
}

TEST_F(PlayerDataManagerTest, OnePrefabStorageIsKeptAndEmptiedOnRequest) {
    engine::Scene* scene = E().scenes().GetSceneAt(0);
    std::vector<engine::SceneObject*> storages;
    for (int i = 0; i < 4; ++i) {
        storages.push_back(scene->CreateObject("Storage" + std::to_string(i)));
        storages.back()->AddComponent<PrefabStorage>();
    }
    EXPECT_EQ(PrefabStorage::Instance()->gameObject(), storages[3]);  // the latest created
    // Destroyed at once, so the next Instance() call has to search again and meets the three that
    // remain.
    E().DestroyImmediate(storages[3]);
    log_.Clear();
    PrefabStorage* kept = PrefabStorage::Instance();  // three left: the first stays, the others go
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->gameObject(), storages[0]);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 2);  // one warning per copy
    EXPECT_TRUE(log_.Contains("There shouldn't be more than one PrefabStorage!"));
    // A frame passes before the lookup, which gives the copies' destruction time to take effect.
    RunFrames(1);
    EXPECT_EQ(E().Find("Storage1"), nullptr);
    EXPECT_EQ(E().Find("Storage2"), nullptr);
    PrefabStorage::Instance();  // asked again: nothing more to destroy, nothing more said
    // The count runs from the Clear above, so 2 means that the repeated call added no warning.
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 2);
    for (int i = 0; i < 2; ++i) E().CreateObject("Spare", kept->transform());
    kept->DestroyAll();
    RunFrames(1);
    EXPECT_EQ(kept->transform()->childCount(), 0);
    // DestroyAll removes the children only; the storage itself stays the instance.
    EXPECT_EQ(PrefabStorage::Instance(), kept);
}

}  // namespace
