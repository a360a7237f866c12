/*
 * Tests the purchase controller against the simulated store and the saved preferences. A purchase
 * is granted, marked under its transaction id and then completed at the store; one that is not
 * completed stays pending and is handed back at the next start. RestartEngine ends an app life
 * while the data folder stays, and Start builds the next one, so the tests can check that a
 * purchase is granted and reported once across restarts, older saves and kills. Later tests cover
 * the attribution log, the time-out, failed purchases and what may appear in the log.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/data/PlayerDataManager.h"
#include "core/data/ScreamChickenDataManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/ads/SimulatedStore.h"
#include "engine/sdk/platform/SimulatedAttributionSdk.h"
#include "engine/storage/Json.h"
#include "engine/storage/PreferenceStore.h"
#include "services/ads/AdReports.h"
#include "services/ads/IapController.h"
#include "tests/support/EngineFixture.h"

using namespace Pelican;
using Outcome = engine::sdk::SimulatedStore::Outcome;

namespace {

class IapControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Start();
    }
    // Builds the shop as an app start does; after RestartEngine it plays the next app life. The
    // success handler is added while the scene is built, before the store answers, so purchases
    // handed back at the start are counted too. The list of successes is not cleared, so it adds
    // up over restarts.
    void Start() {
        LoadScene("Shop", [this](engine::Scene& scene) {
            scene.CreateObject("PlayerDataManager")->AddComponent<PlayerDataManager>();
            iap_ = scene.CreateObject("IapController")->AddComponent<IapController>();
            iap_->EventPurchaseSuccess.Add([this](IdPack pack, bool ok) {
                if (ok) successes_.push_back(pack);
            });
        });
        // Half a second is enough for the store to answer with its default delay.
        RunSeconds(0.5);
    }
    engine::sdk::SimulatedStore& Store() {
        return dynamic_cast<engine::sdk::SimulatedStore&>(E().System<engine::PlatformServices>().store());
    }
    // Tells whether the store still holds the purchase, which it does until the controller answers
    // that it is complete.
    bool Pending(const std::string& id) {
        auto ids = Store().PendingProductIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    void Buy(IdPack pack) {
        iap_->PurchaseProduct(pack);
        RunSeconds(1.5);
    }
    engine::PreferenceStore& Prefs() { return E().prefs(); }
    // The transactions saved as granted, by id.
    std::vector<std::string> GrantedIds() {
        // Each granted transaction has its own key, made of this prefix and its id. The slash
        // keeps out the bare key, under which earlier saves held a whole list.
        const std::string prefix = std::string(IapController::kGrantedKey) + "/";
        std::vector<std::string> ids;
        for (const std::string& key : Prefs().Keys())
            if (key.rfind(prefix, 0) == 0) ids.push_back(key.substr(prefix.size()));
        return ids;
    }
    // One app life in a forked child that buys a star pack and is killed at its n-th step of the
    // purchase (a store write or a log line). Answers whether the kill happened.
    bool BuyInAChildKilledAt(int step) {
        engine_.reset();  // no database connection crosses the fork
        pid_t child = fork();
        if (child == 0) {
            // A child that hangs is ended by SIGALRM after 30 seconds, so the parent's waitpid
            // cannot block for ever.
            alarm(30);
            RestartEngine();
            Start();
            int seen = 0;
            // Both observers hold copies of this function, but the copies share one counter, so
            // store writes and log lines are numbered in a single sequence. SIGKILL cannot be
            // caught: no destructor runs and no buffer is flushed, as when the system kills an
            // app.
            auto stop = [&seen, step] {
                if (++seen == step) raise(SIGKILL);
            };
            // The observers are set after Start, so step 1 is the first write or log line of the
            // purchase and not of the start-up.
            Prefs().SetWriteObserver([stop](const std::string&) mutable { stop(); });
            engine::Log::SetCapture([stop](engine::LogLevel, const std::string&) mutable { stop(); });
            Buy(IdPack::PACK_STAMP_1);
            // Reached only if the purchase ends before the wanted step. _exit leaves without
            // running the exit handlers and static destructors copied from the parent, and the
            // code tells the parent whether the stars arrived.
            _exit(PlayerDataManager::Instance()->GetStar() == 100 ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The parent opens the data folder again only after the child has ended, so the two never
        // use it at the same time.
        RestartEngine();
        // The exit code has a meaning only if the child was not ended by a signal.
        if (!WIFSIGNALED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // Set anew by each Start, as the controller of the earlier scene is gone by then.
    engine::Ref<IapController> iap_;
    std::vector<IdPack> successes_;
};

TEST_F(IapControllerTest, PricesShowTheStoreTextOnceItAnswers) {
    EXPECT_TRUE(iap_->IsInitialized());
    EXPECT_EQ(iap_->DictInfoPricePack[IdPack::NO_ADS_7DAYS].localizedPrice(), "$0.99");
    RestartEngine();
    // Five seconds are longer than the half second Start runs, so the controller is still waiting
    // for the store.
    Store().knobs().initLatency = 5.0;
    Start();
    EXPECT_EQ(iap_->DictInfoPricePack[IdPack::NO_ADS_7DAYS].localizedPrice(), "?");
    iap_->PurchaseProduct(IdPack::NO_ADS_7DAYS);
    EXPECT_TRUE(log_.Contains("Purchasing is not initialized"));
}

TEST_F(IapControllerTest, ASevenDayPassIsGrantedSavedAndThenCompletedAtTheStore) {
    Buy(IdPack::NO_ADS_7DAYS);
    ASSERT_EQ(successes_, std::vector<IdPack>{IdPack::NO_ADS_7DAYS});
    EXPECT_EQ(Prefs().GetInt("NoAds7Days", 0), 1);
    EXPECT_EQ(Prefs().GetInt("Own7Days", 0), 1);
    EXPECT_FALSE(Prefs().GetString("NoAdsTime7Days", "").empty());
    EXPECT_EQ(Prefs().GetInt("uertype", 0), 1);
    EXPECT_EQ(Prefs().GetInt("FirstPurchase", 0), 1);
    EXPECT_EQ(AdReports::Count("iap_first_purchase|"), 1);
    EXPECT_FALSE(Pending("minigames.noads.7days"));
    // The second purchase is of another pack, and the report of a first purchase must still stand
    // at one.
    Buy(IdPack::PACK_STAMP_2);
    EXPECT_EQ(AdReports::Count("iap_first_purchase|"), 1);
}

TEST_F(IapControllerTest, AStarPackAddsItsStars) {
    Buy(IdPack::PACK_STAMP_1);
    EXPECT_EQ(PlayerDataManager::Instance()->GetStar(), 100);
}

TEST_F(IapControllerTest, TheForeverPackUnlocksItsFourChickensAndWearsTheLast) {
    using Quillo::Minigame::HoriEndless::ScreamChickenDataManager;
    using Quillo::Minigame::HoriEndless::TypeSkin;
    Buy(IdPack::NO_ADS_FOREVER);
    // The pack's four skins; the last of them is also the one that must be worn afterwards.
    for (TypeSkin skin : {TypeSkin::ROOSTER, TypeSkin::CAPYBARA, TypeSkin::CAT, TypeSkin::PARROT_2})
        EXPECT_TRUE(ScreamChickenDataManager::GetSkinUnlocked(skin)) << static_cast<int>(skin);
    EXPECT_EQ(ScreamChickenDataManager::GetEquipSkin(), TypeSkin::PARROT_2);
}

TEST_F(IapControllerTest, APackWithoutRewardsOrAnUnknownProductStaysPendingAndIsNotASuccess) {
    // With its rewards taken out, the pack cannot be granted, so the controller leaves the
    // purchase pending. Other tests use the same step to get a purchase that comes back at the
    // next start.
    iap_->data.dictInfoPackage.erase(IdPack::PACK_STAMP_3);
    Buy(IdPack::PACK_STAMP_3);
    EXPECT_TRUE(successes_.empty());
    EXPECT_TRUE(Pending("minigames.stamps.3"));
    EXPECT_TRUE(log_.Contains("has no rewards listed"));

    std::string id = iap_->productList[4].productId;
    Buy(IdPack::PACK_STAMP_1);
    EXPECT_EQ(successes_.size(), 1u);
    iap_->productList[5].productId = "renamed";  // the store's product no longer matches a pack
    // Handed to the controller directly, without a purchase. The stars and the success count must
    // stay as the first star pack left them, at 100 and 1.
    iap_->ProcessPurchase(*Store().FindProduct("minigames.stamps.2"));
    EXPECT_TRUE(log_.Contains("matches no pack"));
    EXPECT_EQ(successes_.size(), 1u);
    EXPECT_EQ(PlayerDataManager::Instance()->GetStar(), 100);
    (void)id;
}

TEST_F(IapControllerTest, APendingPurchaseHandedBackAfterARestartIsGrantedOnce) {
    iap_->data.dictInfoPackage.erase(IdPack::PACK_STAMP_1);
    Buy(IdPack::PACK_STAMP_1);  // kept pending
    ASSERT_TRUE(Pending("minigames.stamps.1"));
    // The erased entry belonged to the old controller; the new one has its full list of rewards
    // again.
    RestartEngine();
    Start();  // the store hands it over again; this time the pack has its rewards
    EXPECT_EQ(PlayerDataManager::Instance()->GetStar(), 100);
    EXPECT_FALSE(Pending("minigames.stamps.1"));
    // The same transaction delivered again grants nothing more.
    engine::sdk::StoreService::Product again = *Store().FindProduct("minigames.stamps.1");
    std::vector<std::string> granted = GrantedIds();
    ASSERT_EQ(granted.size(), 1u);
    // The copy gets the id already marked as granted, so the controller sees the same purchase
    // once more. It must still answer Complete, or the store would go on handing it over.
    again.transactionId = granted[0];
    EXPECT_EQ(iap_->ProcessPurchase(again), engine::sdk::StoreService::ProcessingResult::Complete);
    EXPECT_EQ(PlayerDataManager::Instance()->GetStar(), 100);
}

TEST_F(IapControllerTest, TransactionsInTheListsOfEarlierSavesStayGrantedAndReportedOnce) {
    const std::string grantedList = IapController::kGrantedKey, reportedList = IapController::kReportedKey;
    // Earlier saves kept one JSON list under each key. Here both transactions count as granted,
    // but only the second as reported.
    Prefs().SetString(grantedList, R"(["tx-old-1","tx-old-2"])");
    Prefs().SetString(reportedList, R"(["tx-old-2"])");
    // The controller from the set-up started before these lists were written, so it takes another
    // start to turn them into one key for each transaction.
    RestartEngine();
    Start();
    EXPECT_FALSE(Prefs().HasKey(grantedList));
    EXPECT_FALSE(Prefs().HasKey(reportedList));
    EXPECT_EQ(GrantedIds(), (std::vector<std::string>{"tx-old-1", "tx-old-2"}));

    engine::sdk::StoreService::Product old = *Store().FindProduct("minigames.stamps.1");
    old.transactionId = "tx-old-2";
    EXPECT_EQ(iap_->ProcessPurchase(old), engine::sdk::StoreService::ProcessingResult::Complete);
    EXPECT_EQ(PlayerDataManager::Instance()->GetStar(), 0);
    EXPECT_TRUE(successes_.empty());
    Buy(IdPack::PACK_STAMP_1);  // a new transaction is granted beside them
    EXPECT_EQ(PlayerDataManager::Instance()->GetStar(), 100);
    // Two marks taken over from the old list and one for the new purchase.
    EXPECT_EQ(GrantedIds().size(), 3u);
    RestartEngine();
    // The log's lines may still be buffered, so they are flushed before the file is read.
    engine::sdk::JsonLinesFile::FlushAll();
    std::ifstream in(dataFolder() + "/" + engine::sdk::SimulatedAttributionSdk::kLogFileName);
    int purchases = 0;
    for (std::string line; std::getline(in, line);) {
        EXPECT_EQ(line.find("tx-old-2"), std::string::npos) << "reported before: " << line;
        purchases += line.find("\"purchase\"") != std::string::npos;
    }
    // Only the star pack bought here is reported; the old transaction handed in above must not
    // show up.
    EXPECT_EQ(purchases, 1);

    // A list that cannot be read is kept for a later version to read, never written over.
    Prefs().SetString(grantedList, "[\"tx-cut");
    // Loading the scene again is enough to get a new controller that reads the lists; the engine
    // keeps running.
    Start();
    EXPECT_EQ(Prefs().GetString(grantedList, ""), "[\"tx-cut");
    EXPECT_TRUE(log_.Contains("cannot be read"));
    Buy(IdPack::PACK_STAMP_2);
    // Granting a new purchase must not touch the unreadable list either.
    EXPECT_EQ(Prefs().GetString(grantedList, ""), "[\"tx-cut");
}

// A long play buys without end: only the last consumables stay marked, a pass stays marked for good.
TEST_F(IapControllerTest, OnlyTheLastConsumablesStayMarkedAndAPassStaysForGood) {
    Buy(IdPack::NO_ADS_FOREVER);
    ASSERT_EQ(GrantedIds().size(), 1u);
    const std::string pass = GrantedIds()[0];
    std::vector<std::string> bought;
    // Six more than the controller keeps, so exactly the first six marks have to be dropped.
    for (int i = 0; i < IapController::kRecentConsumables + 6; ++i) {
        if (i == 20) {
            RestartEngine();  // the marks read back at a start go on counting
            Start();
        }
        // The new id is found by comparing the marks before and after, so the test does not depend
        // on the order in which the keys are listed.
        std::vector<std::string> before = GrantedIds();
        Buy(IdPack::PACK_STAMP_1);
        for (const std::string& id : GrantedIds())
            if (std::find(before.begin(), before.end(), id) == before.end()) bought.push_back(id);
    }
    ASSERT_EQ(bought.size(), static_cast<size_t>(IapController::kRecentConsumables + 6));
    std::vector<std::string> kept = GrantedIds();
    // The recent consumables and the pass, which does not count towards their limit.
    EXPECT_EQ(kept.size(), static_cast<size_t>(IapController::kRecentConsumables + 1));
    EXPECT_NE(std::find(kept.begin(), kept.end(), pass), kept.end());
    for (size_t i = 0; i < bought.size(); ++i) {
        bool marked = std::find(kept.begin(), kept.end(), bought[i]) != kept.end();
        // Purchases 0 to 5 have lost their marks and those from 6 on still have them. The granted
        // and the reported mark of a purchase must go together.
        EXPECT_EQ(marked, i >= 6) << "purchase " << i;
        EXPECT_EQ(Prefs().HasKey(std::string(IapController::kReportedKey) + "/" + bought[i]), i >= 6);
    }
    // The pass handed back by a restore grants nothing more.
    const size_t granted = successes_.size();
    engine::sdk::StoreService::Product again = *Store().FindProduct("minigames.noads.forever");
    // The store still lists the pass under its first transaction id, which is why its mark has to
    // outlast those of the consumables.
    ASSERT_EQ(again.transactionId, pass);
    EXPECT_EQ(iap_->ProcessPurchase(again), engine::sdk::StoreService::ProcessingResult::Complete);
    EXPECT_EQ(successes_.size(), granted);
}

TEST_F(IapControllerTest, APurchaseKilledAtAnyStepIsGrantedExactlyOnce) {
    int step = 1;
    // The limit only stops a flow that never ends; normally the loop is left by the break, in the
    // first round where the purchase finishes before its kill step.
    for (; step < 400; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        // A fresh data folder for each kill point.
        engine_.reset();
        std::filesystem::remove_all(dataFolder());
        std::filesystem::create_directories(dataFolder());
        bool killed = BuyInAChildKilledAt(step);
        // Charged: the store holds the purchase, or it was granted and completed before the kill.
        bool charged = Pending("minigames.stamps.1") || Prefs().GetInt("_STAR_AMOUNT", 0) > 0;
        // The first start may grant a purchase handed back by the store; the second would show it
        // if that were granted again.
        for (int restart = 0; restart < 2; ++restart) {
            RestartEngine();
            Start();
        }
        // Never 200 and never 0 after a charge: a kill before the charge leaves 0 stars, one at
        // any later step ends with 100.
        ASSERT_EQ(PlayerDataManager::Instance()->GetStar(), charged ? 100 : 0);
        EXPECT_FALSE(Pending("minigames.stamps.1"));
        if (!killed) break;
    }
    // The lower bound guards against observers that hear nothing, in which case the first round
    // would end the loop and the test would prove little. The last round had no kill, so the
    // number of kill points is one less than the step.
    EXPECT_GT(step, 10);  // the flow was cut at every one of its steps, up to its end
    RecordProperty("kill_points", step - 1);
}

TEST_F(IapControllerTest, APurchaseKeptPendingReachesAttributionOnceWithItsSignatureAndTheStoreKey) {
    iap_->data.dictInfoPackage.erase(IdPack::PACK_STAMP_2);
    // The attribution service hears 70 % of the price, with two decimals.
    auto meta = iap_->GetProductMetadata(iap_->GetIDPack(static_cast<int>(IdPack::PACK_STAMP_2)));
    ASSERT_TRUE(meta);
    ASSERT_GT(meta->localizedPrice, 0.0);
    char revenue[32];
    // The expected text includes its quotes: a price of 0.99 would give 0.693 and so "0.69". The
    // product is taken in float, as double arithmetic could round the last digit differently.
    std::snprintf(revenue, sizeof revenue, "\"%.2f\"",
                  static_cast<double>(0.7f * static_cast<float>(meta->localizedPrice)));
    Buy(IdPack::PACK_STAMP_2);  // kept pending: handed back at the next start
    RestartEngine();
    // This start is given the pending purchase again and grants it. The log is read only
    // afterwards, so a report from each of the two lives would be counted as two.
    Start();
    ASSERT_GT(PlayerDataManager::Instance()->GetStar(), 0);  // granted then
    ASSERT_FALSE(Pending("minigames.stamps.2"));
    RestartEngine();
    engine::sdk::JsonLinesFile::FlushAll();
    std::ifstream in(dataFolder() + "/" + engine::sdk::SimulatedAttributionSdk::kLogFileName);
    std::vector<engine::Json> purchases;
    std::string text;
    for (std::string line; std::getline(in, line);) {
        text += line;
        std::optional<engine::Json> record = engine::ParseJson(line, "attribution line");
        ASSERT_TRUE(record);
        // The quotes are part of the search, so a longer word that merely contains this one does
        // not count as a purchase.
        if (record->dump().find("\"purchase\"") != std::string::npos) purchases.push_back(*record);
    }
    ASSERT_EQ(purchases.size(), 1u) << text;
    std::string line = purchases[0].dump();
    EXPECT_NE(line.find("\"signed\":true"), std::string::npos) << line;
    EXPECT_NE(line.find(revenue), std::string::npos) << revenue << " in " << line;
    const std::string key = IapController::kStorePublicKey;
    // Checked before the parts are cut from the key, which need its first 40 and last 4
    // characters.
    EXPECT_EQ(key.size(), 392u);
    // The log may show the end of the key as proof of which one was used, while its first 40
    // characters must appear neither there nor in the app's own log.
    EXPECT_NE(line.find(key.substr(key.size() - 4)), std::string::npos) << line;
    EXPECT_EQ(text.find(key.substr(0, 40)), std::string::npos);
    for (const auto& message : log_.messages()) EXPECT_EQ(message.find(key.substr(0, 40)), std::string::npos);
}

TEST_F(IapControllerTest, APurchaseThatNeverAnswersStopsBlockingAfterTheTimeOut) {
    // Set before the purchase starts. The two calls to Buy run 1.5 seconds each and the wait adds
    // 10, so 13 seconds have passed since the first purchase, more than the limit.
    iap_->purchaseTimeoutSeconds = 10.0f;
    Store().QueuePurchaseOutcome({Outcome::NeverAnswers});
    Buy(IdPack::NO_ADS_30DAYS);
    // Cleared so that the message found below can only come from the second attempt, made while
    // the first still holds the lock.
    log_.Clear();
    Buy(IdPack::NO_ADS_30DAYS);
    EXPECT_TRUE(log_.Contains("Please wait, purchase in progress"));
    RunSeconds(10.0);
    EXPECT_FALSE(iap_->m_PurchaseInProgress);
}

TEST_F(IapControllerTest, AFailedPurchaseEndsTheLockAndReceiptsNeverReachTheLog) {
    // The queued outcome is used up by the next purchase; the one after it succeeds as usual.
    Store().QueuePurchaseOutcome({Outcome::UserCancelled});
    Buy(IdPack::NO_ADS_FOREVER);
    EXPECT_FALSE(iap_->m_PurchaseInProgress);
    EXPECT_EQ(AdReports::Count("iap_fail|minigames.noads.forever"), 1);
    Buy(IdPack::NO_ADS_FOREVER);
    EXPECT_EQ(Prefs().GetInt("NoAds", 0), 1);
    std::vector<std::string> skins;
    // Checks the skins that must stay locked as well: of the ten ids only 0, 2, 5 and 8 may be
    // unlocked, so a pack that grants too much fails too.
    for (int id = 0; id < 10; ++id)
        EXPECT_EQ(PlayerDataManager::Instance()->GetUnlockSkin(TypeEquipment::DO_RE_MI, id),
                  id == 0 || id == 2 || id == 5 || id == 8)
            << "skin " << id;
    // The log has not been cleared in this test, so the search covers the cancelled purchase and
    // the successful one, whose receipt must leave no trace in it.
    for (const auto& line : log_.messages()) {
        EXPECT_EQ(line.find("purchaseToken"), std::string::npos) << line;
        EXPECT_EQ(line.find("\"Payload\""), std::string::npos) << line;
    }
}

}  // namespace
