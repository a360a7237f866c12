/*
 * Puts a confirming store in front of a simulated one and checks that each purchase waits for an
 * answer before it goes further. Init hands over callbacks that write into initialized_, bought_
 * and failed_, and the tests compare those records with what pending(), Confirm() and Cancel()
 * say. Outcomes are read after RunSeconds has moved engine time on, while the question itself is
 * looked at straight after the call.
 */
#include <gtest/gtest.h>

#include "app/desktop/ConfirmingStore.h"
#include "tests/support/EngineFixture.h"

namespace {

using desktop::ConfirmingStore;
using Store = engine::sdk::StoreService;

class ConfirmingStoreTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store_ = std::make_unique<ConfirmingStore>(
            E().dispatcher(),
            std::make_unique<engine::sdk::SimulatedStore>(E().dispatcher(), E().data(), E().clock()));
    }
    // Kept apart from SetUp so that a test can try to buy before the store is initialised.
    void Init() {
        Store::Listener l;
        l.onInitialized = [this] { initialized_ = true; };
        l.processPurchase = [this](const Store::Product& p) {
            bought_.push_back(p.definition.id);
            return Store::ProcessingResult::Complete;
        };
        l.onPurchaseFailed = [this](const Store::Product& p, Store::PurchaseFailureReason r) {
            failed_.push_back({p.definition.id, r});
        };
        store_->Initialize(
            {{"gems", Store::ProductKind::Consumable, ""}, {"noads", Store::ProductKind::NonConsumable, ""}},
            l);
        RunSeconds(0.5);
        ASSERT_TRUE(initialized_);
    }
    std::unique_ptr<ConfirmingStore> store_;
    bool initialized_ = false;
    std::vector<std::string> bought_;
    std::vector<std::pair<std::string, Store::PurchaseFailureReason>> failed_;
};

TEST_F(ConfirmingStoreTest, APurchaseWaitsForTheAnswerAndBuyingCharges) {
    Init();
    store_->InitiatePurchase("gems", "");
    // Twice the 1.5 seconds that is enough for delivery after Confirm, so an empty bought_ shows
    // that the question holds the purchase back, not mere delay.
    RunSeconds(3.0);
    ASSERT_TRUE(store_->pending().has_value());
    EXPECT_EQ(store_->pending()->productId, "gems");
    EXPECT_FALSE(store_->pending()->price.empty());
    EXPECT_TRUE(bought_.empty());
    EXPECT_TRUE(store_->Confirm());
    EXPECT_FALSE(store_->pending().has_value());
    RunSeconds(1.5);
    EXPECT_EQ(bought_, std::vector<std::string>{"gems"});
    EXPECT_FALSE(store_->Confirm());  // nothing open any more
}

TEST_F(ConfirmingStoreTest, CancellingFailsThePurchaseAsCancelledByTheUserAndLeavesNothingBehind) {
    Init();
    store_->InitiatePurchase("noads", "");
    // No time runs before this call, so InitiatePurchase must have opened the question by the time
    // it returns.
    EXPECT_TRUE(store_->Cancel());
    RunSeconds(1.5);
    ASSERT_EQ(failed_.size(), 1u);
    EXPECT_EQ(failed_[0].second, Store::PurchaseFailureReason::UserCancelled);
    // The next purchase is answered by its own question, not by the earlier cancel.
    store_->InitiatePurchase("noads", "");
    ASSERT_TRUE(store_->Confirm());
    RunSeconds(1.5);
    EXPECT_EQ(bought_, std::vector<std::string>{"noads"});
}

TEST_F(ConfirmingStoreTest, PurchasesTheStoreRefusesFailWithoutAQuestion) {
    // Refused before any listener is set, yet failed_ must hold it first: the report has to reach
    // the listener that Init supplies later.
    store_->InitiatePurchase("gems", "");  // not initialised
    EXPECT_FALSE(store_->pending().has_value());
    Init();
    store_->InitiatePurchase("gems", "");
    store_->InitiatePurchase("noads", "");  // a second purchase while the question is open
    RunSeconds(1.5);
    ASSERT_EQ(failed_.size(), 2u);
    EXPECT_EQ(failed_[0].second, Store::PurchaseFailureReason::PurchasingUnavailable);
    EXPECT_EQ(failed_[1].second, Store::PurchaseFailureReason::ExistingPurchasePending);
    // The refused "noads" must not replace the open question, which still belongs to "gems".
    EXPECT_EQ(store_->pending()->productId, "gems");
    ASSERT_TRUE(store_->Confirm());
    RunSeconds(1.5);
    EXPECT_EQ(bought_, std::vector<std::string>{"gems"});
}

}  // namespace
