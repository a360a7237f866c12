/*
 * Drives the soccer mode's reward and offer panels through the real UI and checks what they draw,
 * what they grant and what they leave untouched. Each test opens the soccer scene first, then
 * takes a panel from it, since the panels belong to that scene. Input goes in either by setting a
 * panel's public fields and redrawing it, or by clicking a button by path; results are read back
 * as sprite names, texts, scales, store balances, saved prefs and event records. Time is stepped
 * by frames or seconds between an action and its check, so the waits are part of each test's
 * logic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/soccer/campaign/Baller.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/hub/Baller_SkinChanger.h"
#include "minigames/soccer/rewards/D_ForceAdSaving.h"
#include "minigames/soccer/rewards/ItemDailyReward.h"
#include "minigames/soccer/rewards/ItemRewardDisplay.h"
#include "minigames/soccer/rewards/UiDailyReward.h"
#include "minigames/soccer/rewards/UiForceAdSaving.h"
#include "minigames/soccer/rewards/UiIapPack.h"
#include "minigames/soccer/rewards/UiNoAdsShop.h"
#include "minigames/soccer/rewards/UiPopupPack.h"
#include "minigames/soccer/rewards/UiShowRewards.h"
#include "tests/minigames/soccer/SoccerSceneFixture.h"
#include "tests/support/SdkOutput.h"

namespace {

using namespace Pelican::VintorSoccer;

// Each prefix ends inside a screen's Panel object, so checks on a whole screen being open or
// closed spell out the shorter path to its root instead.
const std::string kDaily = "SoccerCanvas/UiDailyReward/Panel/";
const std::string kAds = "SoccerCanvas/UiForceAdSaving/Panel/";
const std::string kPack = "SoccerCanvas/UiPopupPack/Panel/";
const std::string kShop = "SoccerCanvas/UiNoAdsShop/Panel/";
const std::string kRewards = "SoccerCanvas/UiShowRewards/Panel/";

// Adds readers that turn a UI path into a plain value. A missing object or component gives a value
// no real element is expected to have, so a broken path shows up as a failed comparison instead of
// a null dereference.
class SoccerRewardPanelsTest : public soccertest::SoccerSceneTest {
protected:
    // Empty when the object, its Image or the sprite is missing, three cases that a comparison
    // with a sprite name cannot tell apart.
    std::string SpriteOf(engine::UiDriver& driver, const std::string& path) {
        engine::SceneObject* o = driver.Find(path);
        engine::Image* img = o ? o->GetComponent<engine::Image>() : nullptr;
        return img && img->sprite() ? img->sprite()->name : std::string();
    }
    std::string TextOf(engine::UiDriver& driver, const std::string& path) {
        engine::SceneObject* o = driver.Find(path);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : std::string();
    }
    // A missing object gives -1, which is neither 0 nor 1. It would still pass a bare "less than
    // 1" check, so such a check needs a "greater than 0" beside it.
    float ScaleOf(engine::UiDriver& driver, const std::string& path) {
        engine::SceneObject* o = driver.Find(path, false);
        return o ? o->transform()->localScale().x : -1.0f;
    }
};

TEST_F(SoccerRewardPanelsTest, TheDailyRewardShowsItsDaysAroundTodayAndItsVideosGrantNothing) {
    ASSERT_NE(OpenSoccer(), nullptr);
    engine::UiDriver driver(E());
    auto* daily = Find<UiDailyReward>();
    ASSERT_NE(daily, nullptr);
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/UiDailyReward"));
    // The index counts from zero: 2 is the third day, drawn as Day_2, while the label of Day_0
    // reads "Day 1". It is set before Show so that the first drawing already uses it.
    daily->todayIndex = 2;
    daily->Show(true, true);
    RunFrames(2);
    // Days before today claimed, today lit, the rest plain; the seventh day's background only while it is
    // today's unclaimed reward.
    EXPECT_EQ(TextOf(driver, kDaily + "Day_0/TxtDay"), "Day 1");
    EXPECT_EQ(SpriteOf(driver, kDaily + "Day_1/Background"), "Soccer_Day_Claimed");
    EXPECT_TRUE(driver.IsVisible(kDaily + "Day_1/Claimed"));
    EXPECT_EQ(SpriteOf(driver, kDaily + "Day_2/Background"), "Soccer_Day_Today");
    EXPECT_FALSE(driver.IsVisible(kDaily + "Day_2/Claimed"));
    EXPECT_EQ(SpriteOf(driver, kDaily + "Day_3/Background"), "Soccer_Day_Other");
    EXPECT_FALSE(driver.IsVisible(kDaily + "Day_6/Background"));
    // Coin days show their amount and the coin pack; an item day its icon and no amount.
    EXPECT_EQ(TextOf(driver, kDaily + "Day_1/TxtAmount"), "200");
    EXPECT_EQ(SpriteOf(driver, kDaily + "Day_1/Icon"), "icon_coin_pack_0");
    EXPECT_EQ(SpriteOf(driver, kDaily + "Day_2/Icon"), "icon_hair_3");
    EXPECT_FALSE(driver.IsVisible(kDaily + "Day_2/TxtAmount"));

    // Changing the fields of an open panel needs a new Init before the view is checked. Index 6 is
    // the seventh day: its background shows while unclaimed, then gives way to the claimed mark
    // once isTodayClaimed is set.
    daily->todayIndex = 6;
    daily->Init();
    EXPECT_TRUE(driver.IsVisible(kDaily + "Day_6/Background"));
    daily->isTodayClaimed = true;
    daily->Init();
    EXPECT_FALSE(driver.IsVisible(kDaily + "Day_6/Background"));
    EXPECT_TRUE(driver.IsVisible(kDaily + "Day_6/Claimed"));

    // Claim and the two bonus videos: the videos play with their placements, nothing is granted or saved.
    int stars = Store()->GetStar();
    // Both balances are read before the first click, so the comparison at the end covers the claim
    // and both videos together.
    int gold = Store()->GetGold();
    ASSERT_TRUE(driver.Click(kDaily + "BtnClaim"));
    ASSERT_TRUE(driver.Click(kDaily + "BtnBonus"));
    // The wait lets the first video reach its reward before the second button is clicked; each
    // placement is then expected to have exactly one reward event.
    RunSeconds(4.0);
    ASSERT_TRUE(driver.Click(kDaily + "BtnBonusCosmetic"));
    RunSeconds(4.0);
    EXPECT_EQ(AdEvents("corvid_ad_reward_received", "pv_dr_bonus_").size(), 1u);
    EXPECT_EQ(AdEvents("corvid_ad_reward_received", "rv_dr_bonus_cosmetic_").size(), 1u);
    EXPECT_EQ(Store()->GetStar(), stars);
    EXPECT_EQ(Store()->GetGold(), gold);
    ASSERT_TRUE(driver.Click(kDaily + "BtnClose"));
    RunSeconds(0.5);
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/UiDailyReward"));
}

TEST_F(SoccerRewardPanelsTest, TheAdsProgressFillsTheWatchedShareOfTheLastMilestone) {
    ASSERT_NE(OpenSoccer(), nullptr);
    engine::UiDriver driver(E());
    auto* panel = Find<UiForceAdSaving>();
    ASSERT_NE(panel, nullptr);
    // Milestones at 5, 10 and 20 ads.
    panel->adWatched = 7;
    panel->Show(true, true);
    RunFrames(2);
    auto* fill = driver.Find(kAds + "Progress/Fill", false);
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->GetComponent<engine::Image>()->fillAmount(), 0.35f);
    EXPECT_EQ(TextOf(driver, kAds + "TxtAdWatched"), "7/20 ADS");
    EXPECT_EQ(SpriteOf(driver, kAds + "Milestone_0/Circle"), "Soccer_Milestone_On");
    EXPECT_EQ(SpriteOf(driver, kAds + "Milestone_1/Circle"), "Soccer_Milestone_Off");
    EXPECT_EQ(TextOf(driver, kAds + "Milestone_2/Circle/TxtRequired"), "20");
    EXPECT_EQ(TextOf(driver, kAds + "Milestone_0/TxtAmount"), "200");
    EXPECT_FALSE(driver.IsVisible(kAds + "Milestone_1/TxtAmount"));
    EXPECT_EQ(SpriteOf(driver, kAds + "Milestone_1/Icon"), "icon_ball_5");
    // Reaching a milestone lights its circle but does not claim it.
    EXPECT_FALSE(driver.IsVisible(kAds + "Milestone_0/Claimed"));
    // No milestone at all: an empty bar and a warning, never a division by zero.
    D_ForceAdSaving none;
    panel->data = &none;
    // The bar stood at 0.35 before this call, so finding 0 afterwards shows that it was actually
    // reset and not just left alone.
    panel->CalculateProgress(3);
    EXPECT_FLOAT_EQ(fill->GetComponent<engine::Image>()->fillAmount(), 0.0f);
    EXPECT_TRUE(log_.Contains("No milestone"));
    // The empty table is a local of this test, so the panel must stop pointing at it before the
    // test body ends.
    panel->data = &D_ForceAdSaving::Default();
}

TEST_F(SoccerRewardPanelsTest, APackIsOfferedOncePerSceneAndItsPurchaseGrantsThroughTheStore) {
    ASSERT_NE(OpenSoccer(), nullptr);
    engine::UiDriver driver(E());
    auto* pack = Find<UiPopupPack>();
    ASSERT_NE(pack, nullptr);
    EXPECT_FALSE(pack->CheckPopup(2));  // no pack at level 2
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/UiPopupPack"));
    EXPECT_TRUE(pack->CheckPopup(3));
    RunFrames(2);
    EXPECT_TRUE(driver.IsVisible("SoccerCanvas/UiPopupPack"));
    EXPECT_EQ(TextOf(driver, kPack + "TxtDescription"), "Stamps 300");
    EXPECT_FALSE(driver.IsVisible(kPack + "PopupPremium"));
    EXPECT_FALSE(driver.IsVisible(kPack + "UiPackBasicNoAds"));
    EXPECT_TRUE(driver.IsVisible(kPack + "UiPackSkin/Reward_0"));
    EXPECT_FALSE(driver.IsVisible(kPack + "UiPackSkin/Reward_1"));
    EXPECT_EQ(TextOf(driver, kPack + "UiPackSkin/Reward_0/Border/TxtAmount"), "300");
    EXPECT_NE(TextOf(driver, kPack + "BtnPurchase/TxtPrice"), "?");
    ASSERT_TRUE(driver.Click(kPack + "BtnClose"));
    RunSeconds(0.5);
    // The same level that opened the pack a moment ago is now refused, and the refusal must leave
    // the panel closed.
    EXPECT_FALSE(pack->CheckPopup(3));
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/UiPopupPack"));

    // A new soccer scene offers it again; buying grants the stars once, closes it and shows the rewards.
    ASSERT_NE(OpenSoccer(), nullptr);
    // The panel has to be looked up again, because the earlier pointer belongs to the soccer scene
    // that was just replaced.
    pack = Find<UiPopupPack>();
    ASSERT_TRUE(pack->CheckPopup(3));
    RunFrames(2);
    int stars = Store()->GetStar();
    ASSERT_TRUE(driver.Click(kPack + "BtnPurchase"));
    RunSeconds(2.0);
    EXPECT_EQ(Store()->GetStar(), stars + 300);
    // The saved amount is compared as well as the store's own, so a grant that stayed only in
    // memory would fail here.
    EXPECT_EQ(E().prefs().GetInt("_STAR_AMOUNT", 0), stars + 300);
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/UiPopupPack"));
    EXPECT_TRUE(driver.IsVisible(kRewards + "Reward_0"));
    EXPECT_FALSE(driver.IsVisible(kRewards + "Reward_1"));
    EXPECT_EQ(TextOf(driver, kRewards + "Reward_0/Border/TxtAmount"), "300");
    EXPECT_EQ(testsupport::AttributionRecords(dataFolder(), "purchase").size(), 1u);
}

TEST_F(SoccerRewardPanelsTest, TheSpecialOfferOpensTheNoAdsShopWhosePremiumPackHidesItsAdRemoval) {
    ASSERT_NE(OpenSoccer(), nullptr);
    engine::UiDriver driver(E());
    // The no-ads button hides itself whenever it is switched on.
    engine::SceneObject* noAds = driver.Find("SoccerCanvas/MainMenu/BtnNoAds", false);
    EXPECT_EQ(noAds, nullptr);
    ASSERT_TRUE(driver.Click("SoccerCanvas/MainMenu/BtnSpecialOffer"));
    RunSeconds(0.5);
    ASSERT_TRUE(driver.IsVisible("SoccerCanvas/UiNoAdsShop"));
    // The forever pack: ad removal, a skin and a pet; the ad removal is not an item.
    EXPECT_TRUE(driver.IsVisible(kShop + "UiPackPremiumNoAds/Reward_0"));
    EXPECT_TRUE(driver.IsVisible(kShop + "UiPackPremiumNoAds/Reward_1"));
    EXPECT_FALSE(driver.IsVisible(kShop + "UiPackPremiumNoAds/Reward_2"));
    EXPECT_EQ(SpriteOf(driver, kShop + "UiPackPremiumNoAds/Reward_0/Border/Icon"), "icon_skin");
    EXPECT_EQ(driver.Find(kShop + "UiPackBasicNoAds/Reward_0", false), nullptr);

    // Four rewards, the second removing ads: three items.
    DataShopIap table = DataShopIap::Default();
    // Slots are filled without a gap for the skipped entry: gold 500 goes to Reward_0, the ad
    // removal takes no slot, the 50 stamps move up to Reward_1 and the pet to Reward_2.
    table.dictInfoPackage[IdPack::NO_ADS_FOREVER].listRewardPack = {
        {TypeGift::GOLD, 500}, {TypeGift::REMOVE_ADS, 1}, {TypeGift::STAMP, 50}, {TypeGift::PET, 1}};
    auto* shop = Find<UiNoAdsShop>();
    for (auto& p : shop->arrPacks) p->dataShopIap = &table;
    // Hiding and showing again makes the packs redraw from the replaced table.
    shop->Show(false, false);
    shop->Show(true, false);
    RunFrames(2);
    EXPECT_EQ(TextOf(driver, kShop + "UiPackPremiumNoAds/Reward_0/Border/TxtAmount"), "500");
    EXPECT_EQ(TextOf(driver, kShop + "UiPackPremiumNoAds/Reward_1/Border/TxtAmount"), "50");
    EXPECT_EQ(SpriteOf(driver, kShop + "UiPackPremiumNoAds/Reward_2/Border/Icon"), "icon_pet");
    // The default table goes back before the purchase for two reasons: the replacement is a local,
    // and the three rewards expected below are those of the default forever pack, not the four set
    // above.
    for (auto& p : shop->arrPacks) p->dataShopIap = &DataShopIap::Default();

    // Buying the forever pack removes ads for good and reveals its three rewards one after the other.
    ASSERT_TRUE(driver.Click(kShop + "UiPackPremiumNoAds/BtnPurchase"));
    RunSeconds(1.5);
    EXPECT_EQ(E().prefs().GetInt(Pelican::PlayerDataManager::NoAdsKey, 0), 1);
    ASSERT_TRUE(driver.IsVisible("SoccerCanvas/UiShowRewards"));
    EXPECT_TRUE(driver.IsVisible(kRewards + "Reward_2"));
    EXPECT_FALSE(driver.IsVisible(kRewards + "Reward_3"));
    // Unlike the shop's pack, the rewards popup does give the ad removal a slot of its own, and it
    // comes first.
    EXPECT_EQ(SpriteOf(driver, kRewards + "Reward_0/Border/Icon"), "icon_no_ads");
    ASSERT_TRUE(driver.Click(kRewards + "BtnClose"));
    RunSeconds(0.5);
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/UiShowRewards"));
}

TEST_F(SoccerRewardPanelsTest, ACosmeticRewardOnlyHasTheCampaignKickerTakeItsSavedLookAgain) {
    ASSERT_NE(OpenSoccer(), nullptr);
    engine::UiDriver driver(E());
    ASSERT_TRUE(driver.Click("SoccerCanvas/MainMenu/BtnCampaign"));
    RunSeconds(2.0);
    ASSERT_TRUE(driver.Click("SoccerCanvas/UiChooseTeam/Panel/BtnNoThanks"));
    RunSeconds(0.6);
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    ASSERT_NE(level, nullptr);
    Baller_SkinChanger* look = level->player->Baller()->skinChanger.get();
    ASSERT_NE(look, nullptr);
    // Searches the kicker's current skin list on every call, so the same lambda can be used before
    // and after a refresh.
    auto wears = [look](const std::string& skin) {
        return std::find(look->mixSkin.begin(), look->mixSkin.end(), skin) != look->mixSkin.end();
    };
    auto* daily = Find<UiDailyReward>();
    daily->Show(true, false);
    RunFrames(2);
    // Hair saved behind the kicker's back: a coin day leaves the look alone, the hair day refreshes it.
    Store()->SetIdEquipSkin(Pelican::TypeEquipment::Hair, 4);
    // If the kicker already wore this hair, the later check would prove nothing. Hair 4 also
    // differs from the day's own reward, hair 3, so wearing it afterwards shows that the look came
    // from the save and not from the reward.
    ASSERT_FALSE(wears("hair/hair_4"));
    daily->arrItems[0]->GrantReward(false);
    EXPECT_FALSE(wears("hair/hair_4"));
    daily->arrItems[2]->GrantReward(true);
    EXPECT_TRUE(wears("hair/hair_4"));
    // Nothing is granted: the hair of the day is still locked.
    EXPECT_FALSE(Store()->GetUnlockSkin(Pelican::TypeEquipment::Hair, 3));
    // A ball milestone of the ads progress does the same.
    Store()->SetIdEquipSkin(Pelican::TypeEquipment::Hair, 6);
    auto* ads = Find<UiForceAdSaving>();
    ads->Show(true, false);
    RunFrames(2);
    // This reward is a ball, yet the check is on hair: the whole saved look is taken again, not
    // just the rewarded part. Hair 6 is used because hair 4 is already worn.
    ads->arrItems[1]->GrantReward(false);
    EXPECT_TRUE(wears("hair/hair_6"));
}

TEST_F(SoccerRewardPanelsTest, ShownRewardsPopInOneAfterAnotherAtTwentiethsOfASecond) {
    ASSERT_NE(OpenSoccer(), nullptr);
    engine::UiDriver driver(E());
    auto* popup = Find<UiShowRewards>();
    ASSERT_NE(popup, nullptr);
    popup->isShowChooseTeam = true;
    popup->Show(true, false);
    popup->Init({{TypeGift::GOLD, 10}, {TypeGift::STAMP, 20}, {TypeGift::PET, 1}});
    // Read with no frame run since Init, so the zero is the starting scale that Init itself sets.
    EXPECT_FLOAT_EQ(ScaleOf(driver, kRewards + "Reward_0/Border"), 0.0f);
    EXPECT_FALSE(driver.IsVisible(kRewards + "Reward_3"));
    // At 0.25 s the first is full size and the third (0.10 s later) still growing; by 0.35 s all are.
    RunSeconds(0.25 + 1.0 / 120.0);
    EXPECT_FLOAT_EQ(ScaleOf(driver, kRewards + "Reward_0/Border"), 1.0f);
    EXPECT_LT(ScaleOf(driver, kRewards + "Reward_2/Border"), 1.0f);
    EXPECT_GT(ScaleOf(driver, kRewards + "Reward_2/Border"), 0.0f);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(ScaleOf(driver, kRewards + "Reward_2/Border"), 1.0f);
    // Closing clears the choose-team mark.
    ASSERT_TRUE(driver.Click(kRewards + "BtnClose"));
    EXPECT_FALSE(popup->isShowChooseTeam);
}

}  // namespace
