/*
 * These tests check a simulated store whose purchases are kept in a folder on disk and so survive
 * a restart. Restart builds a new store on the same folder, initialises it with a recording
 * listener and pumps the dispatcher. A purchase then goes from InitiatePurchase to
 * processPurchase, whose answer decides whether it is completed or stays pending until it is
 * confirmed. Other tests cover failed, deferred and restored purchases and an unreadable file, and
 * the last one parses receipts without a store.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/ads/SimulatedStore.h"
#include "engine/sdk/ads/StoreReceipt.h"
#include "engine/storage/DataFolder.h"
#include "tests/engine/sdk/ads/AdsTestSupport.h"

namespace engine::sdk {
namespace {

namespace fs = std::filesystem;
using Kind = StoreService::ProductKind;
using Result = StoreService::ProcessingResult;
using Reason = StoreService::PurchaseFailureReason;

class StoreFixture : public ::testing::Test {
protected:
    StoreFixture() {
        // The folder is named after the running test, so tests do not see each other's purchases,
        // and anything left by an earlier run is removed first.
        folder = fs::path(::testing::TempDir()) /
                 ("store_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        // A fixed time lets a test compare the purchase time in the receipt exactly.
        clock.SetUtcNow(DateTime(2026, 3, 1, 12, 0, 0));
        definitions = {{"noads_forever", Kind::NonConsumable, ""}, {"stars_1", Kind::Consumable, ""}};
    }
    // Members are normally destroyed after this body, which would be after the folder is deleted.
    // Releasing the store and then its data folder first makes sure that neither is still around
    // when the files go.
    ~StoreFixture() override {
        store.reset();
        folderData.reset();
        fs::remove_all(folder);
    }

    // A fresh store on the same folder, as after an app restart, initialised with the recording listener.
    SimulatedStore& Restart() {
        // The old store was built on the old DataFolder, so it has to go before that folder object
        // is replaced.
        store.reset();
        folderData = std::make_unique<DataFolder>(folder.string());
        store = std::make_unique<SimulatedStore>(dispatcher, *folderData, clock);
        store->SetCatalogue({{"noads_forever", "$4.99", 4.99, "USD", "No ads", ""},
                             {"stars_1", "23.000 đ", 23000.0, "VND", "Stars", ""}});
        StoreService::Listener l;
        l.onInitialized = [this]() { events.push_back("initialized"); };
        l.onInitializeFailed = [this](StoreService::InitializationFailureReason r, const std::string&) {
            events.push_back(std::string("init-failed:") + StoreService::ReasonName(r));
        };
        l.processPurchase = [this](const StoreService::Product& p) {
            events.push_back("process:" + p.definition.id);
            processed.push_back(p);
            // The hook runs before the answer is returned, at a moment when the store does not yet
            // know whether the purchase was handled.
            if (duringProcess) duringProcess();
            // The answer is read at each call, so a test can change it between purchases.
            return answer;
        };
        l.onPurchaseFailed = [this](const StoreService::Product& p, Reason r) {
            events.push_back("failed:" + p.definition.id + ":" + StoreService::ReasonName(r));
        };
        l.onPurchaseDeferred = [this](const StoreService::Product& p) {
            events.push_back("deferred:" + p.definition.id);
        };
        // Purchases still pending from an earlier run are handed over again during this pump,
        // after "initialized". The event and product lists are not cleared here, so tests clear
        // them when they want only the new run.
        store->Initialize(definitions, l);
        adstest::Pump(dispatcher, 0.5);
        return *store;
    }

    fs::path folder;
    std::unique_ptr<DataFolder> folderData;
    Clock clock;
    MainThreadDispatcher dispatcher;
    std::vector<StoreService::ProductDefinition> definitions;
    std::unique_ptr<SimulatedStore> store;
    std::vector<std::string> events;
    std::vector<StoreService::Product> processed;
    Result answer = Result::Complete;
    std::function<void()> duringProcess;
};

TEST_F(StoreFixture, InitializeGivesMetadataOrTheFailureReason) {
    // This product is missing from the catalogue. Initialisation still succeeds, and the product
    // can be found but not bought.
    definitions.push_back({"not_sold", Kind::Consumable, ""});
    Restart();
    ASSERT_EQ(events, (std::vector<std::string>{"initialized"}));
    auto stars = store->FindProduct("stars_1");
    ASSERT_TRUE(stars.has_value());
    EXPECT_TRUE(stars->availableToPurchase);
    EXPECT_EQ(stars->metadata.localizedPriceString, "23.000 đ");
    EXPECT_EQ(stars->metadata.isoCurrencyCode, "VND");
    EXPECT_DOUBLE_EQ(stars->metadata.localizedPrice, 23000.0);
    EXPECT_FALSE(store->FindProduct("not_sold")->availableToPurchase);

    using Init = StoreService::InitializationFailureReason;
    for (Init reason : {Init::PurchasingUnavailable, Init::AppNotKnown}) {
        events.clear();
        // The store is built by hand here because the failure has to be set between construction
        // and Initialize, which Restart does in one go.
        store = std::make_unique<SimulatedStore>(dispatcher, *folderData, clock);
        store->knobs().initFailure = reason;
        StoreService::Listener l;
        l.onInitializeFailed = [&](Init r, const std::string&) {
            events.push_back(StoreService::ReasonName(r));
        };
        store->Initialize(definitions, l);
        adstest::Pump(dispatcher, 0.5);
        EXPECT_EQ(events, (std::vector<std::string>{StoreService::ReasonName(reason)}));
        EXPECT_FALSE(store->IsInitialized());
    }

    events.clear();
    // With nothing in the list that the catalogue sells, initialisation fails as a whole, unlike
    // the mixed list at the top.
    definitions = {{"not_sold", Kind::Consumable, ""}};
    Restart();
    EXPECT_EQ(events, (std::vector<std::string>{"init-failed:NoProductsAvailable"}));
}

TEST_F(StoreFixture, PurchaseHandsOverTheNestedReceipt) {
    Restart();
    store->InitiatePurchase("stars_1", "");
    adstest::Pump(dispatcher, 1.1);
    ASSERT_EQ(processed.size(), 1u);
    // This reference is valid only until processed grows. The second purchase below may move the
    // elements, which is why the later checks index the vector again.
    const StoreService::Product& p = processed[0];
    ASSERT_TRUE(p.hasReceipt);

    auto receipt = StoreReceipt::Parse(p.receipt);
    ASSERT_TRUE(receipt.has_value());
    EXPECT_EQ(receipt->store, "GooglePlay");
    EXPECT_EQ(receipt->transactionId, p.transactionId);
    EXPECT_FALSE(receipt->signature.empty());
    // The receipt is nested: the outer parse yields the purchase data as JSON text, and that text
    // needs a parse of its own.
    auto data = StoreReceipt::ParsePurchaseData(receipt->purchaseDataJson);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->productId, "stars_1");
    EXPECT_FALSE(data->orderId.empty());
    EXPECT_EQ(data->purchaseToken, p.transactionId);
    EXPECT_EQ(data->purchaseTime, clock.UtcNow().ToUnixMilliseconds());

    EXPECT_TRUE(store->PendingProductIds().empty()) << "completed at once";
    store->InitiatePurchase("stars_1", "");
    adstest::Pump(dispatcher, 1.1);
    EXPECT_EQ(processed.size(), 2u) << "a consumable can be bought again";
    EXPECT_NE(processed[1].transactionId, processed[0].transactionId);
}

TEST_F(StoreFixture, OutcomesOtherThanSuccess) {
    Restart();
    events.clear();
    store->QueuePurchaseOutcome({SimulatedStore::Outcome::UserCancelled});
    // Queued outcomes are used in order, one for each purchase that gets as far as the sheet. The
    // cancel goes to the first purchase of stars_1 and the decline to the second; the two rejected
    // requests in between and after use none.
    store->QueuePurchaseOutcome({SimulatedStore::Outcome::Failure, Reason::PaymentDeclined});
    store->InitiatePurchase("stars_1", "");
    adstest::Pump(dispatcher, 1.1);
    store->InitiatePurchase("stars_1", "");
    store->InitiatePurchase("noads_forever", "");  // while the first sheet is open
    adstest::Pump(dispatcher, 1.1);
    store->InitiatePurchase("unknown", "");
    adstest::Pump(dispatcher, 0.1);
    // The request for noads_forever comes second but fails first, because it is turned down while
    // the sheet for stars_1 is still waiting for its outcome.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "failed:stars_1:UserCancelled", "failed:noads_forever:ExistingPurchasePending",
                          "failed:stars_1:PaymentDeclined", "failed:unknown:ProductUnavailable"}));
    ASSERT_TRUE(store->LastFailureDescription().has_value());
    EXPECT_EQ(store->LastFailureDescription()->reason, Reason::ProductUnavailable);
    EXPECT_TRUE(processed.empty());
}

TEST_F(StoreFixture, PendingPurchaseComesBackAfterRestartUntilConfirmed) {
    answer = Result::Pending;
    Restart();
    store->InitiatePurchase("noads_forever", "");
    adstest::Pump(dispatcher, 1.1);
    ASSERT_EQ(processed.size(), 1u);
    // Copied as a string because the restart adds to processed and may move its elements.
    const std::string transaction = processed[0].transactionId;

    events.clear();
    Restart();  // the app died before confirming
    // The pending purchase is handed over again without a new InitiatePurchase. Its transaction id
    // and receipt stay the same, which lets an app recognise a purchase it has already seen.
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "process:noads_forever"}));
    EXPECT_EQ(processed.back().transactionId, transaction);
    EXPECT_EQ(processed.back().receipt, processed.front().receipt);

    store->ConfirmPendingPurchase("noads_forever");
    EXPECT_TRUE(store->PendingProductIds().empty());
    events.clear();
    Restart();
    EXPECT_EQ(events, (std::vector<std::string>{"initialized"}));
    // Confirming ends the repeated delivery but not the ownership: the product keeps its receipt,
    // and buying it again is refused as a duplicate.
    EXPECT_EQ(store->OwnedProductIds(), (std::vector<std::string>{"noads_forever"}));
    EXPECT_TRUE(store->FindProduct("noads_forever")->hasReceipt);

    store->InitiatePurchase("noads_forever", "");
    adstest::Pump(dispatcher, 0.1);
    EXPECT_EQ(events.back(), "failed:noads_forever:DuplicateTransaction");
}

TEST_F(StoreFixture, ChargedPurchaseIsOnDiskBeforeTheAppHearsOfIt) {
    Restart();
    std::vector<std::string> seenByACrashRestart;
    duringProcess = [&]() {
        // Had the app died inside its purchase handler, the next run would read this:
        DataFolder afterCrashFolder(folder.string());
        // This second store is never initialised, so the pending list it reports must come from
        // what was on disk when it was built.
        SimulatedStore afterCrash(dispatcher, afterCrashFolder, clock);
        seenByACrashRestart = afterCrash.PendingProductIds();
    };
    store->InitiatePurchase("stars_1", "");
    adstest::Pump(dispatcher, 1.1);
    EXPECT_EQ(seenByACrashRestart, (std::vector<std::string>{"stars_1"}));
    EXPECT_TRUE(store->PendingProductIds().empty()) << "completed once the handler answered";
}

TEST_F(StoreFixture, DeferredPurchaseCompletesLaterEvenAcrossRestart) {
    Restart();
    events.clear();
    store->QueuePurchaseOutcome({SimulatedStore::Outcome::Deferred});
    // One deferred outcome for each of the two purchases in this test.
    store->QueuePurchaseOutcome({SimulatedStore::Outcome::Deferred});
    store->InitiatePurchase("stars_1", "");
    adstest::Pump(dispatcher, 1.1);
    EXPECT_EQ(events, (std::vector<std::string>{"deferred:stars_1"}));
    // Approval returns true at once, but the purchase reaches the listener only during the next
    // pump.
    EXPECT_TRUE(store->ApproveDeferredPurchase("stars_1"));
    adstest::Pump(dispatcher, 1.1);
    EXPECT_EQ(events, (std::vector<std::string>{"deferred:stars_1", "process:stars_1"}));

    store->InitiatePurchase("noads_forever", "");
    adstest::Pump(dispatcher, 1.1);
    events.clear();
    Restart();
    EXPECT_EQ(events, (std::vector<std::string>{"initialized"})) << "still waiting for the payer";
    // A deferred purchase is remembered across the restart without being processed, since nobody
    // has approved it yet.
    EXPECT_EQ(store->DeferredProductIds(), (std::vector<std::string>{"noads_forever"}));
    EXPECT_TRUE(store->ApproveDeferredPurchase("noads_forever"));
    adstest::Pump(dispatcher, 1.1);
    EXPECT_EQ(events.back(), "process:noads_forever");
    // Once approved, the purchase is no longer deferred, so there is nothing left to decline.
    EXPECT_FALSE(store->DeclineDeferredPurchase("noads_forever"));
}

TEST_F(StoreFixture, RestoreHandsBackOwnedProducts) {
    Restart();
    store->InitiatePurchase("noads_forever", "");
    adstest::Pump(dispatcher, 1.1);
    events.clear();
    // An owned product that was completed is not handed over at start, so the "process" event
    // expected below can only come from the restore.
    Restart();
    std::string result;
    store->RestoreTransactions([&](bool ok, const std::string&) { result = ok ? "ok" : "failed"; });
    adstest::Pump(dispatcher, 1.1);
    EXPECT_EQ(result, "ok");
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "process:noads_forever"}));

    store->knobs().restoreFails = true;
    store->RestoreTransactions([&](bool ok, const std::string&) { result = ok ? "ok" : "failed"; });
    adstest::Pump(dispatcher, 1.1);
    EXPECT_EQ(result, "failed");
}

TEST_F(StoreFixture, UnreadableFileIsKeptAsideAndTheStoreStillWorks) {
    // The file has to exist before the first Restart, so the folder is created here by hand.
    fs::create_directories(folder);
    const std::string unreadable = "{\"transactions\": [ {\"productId\": 5";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the store reads it.
    std::ofstream(folder / SimulatedStore::kFileName) << unreadable;
    // The capture has to exist before Restart, because the error is logged while the store reads
    // its file.
    adstest::LogCapture log;
    Restart();
    EXPECT_FALSE(log.Messages(engine::LogLevel::Error).empty());
    // The damaged text must be kept word for word under the new name, and the store then starts
    // empty and accepts purchases.
    EXPECT_EQ(folderData->ReadText(std::string(SimulatedStore::kFileName) + ".corrupt").value_or("-"),
              unreadable);
    store->InitiatePurchase("stars_1", "");
    adstest::Pump(dispatcher, 1.1);
    EXPECT_EQ(processed.size(), 1u);
}

TEST(StoreReceiptParse, ReceiptsOfTheWrongShapeAnswerNothing) {
    // In a raw string the backslashes stay in the text. Placed between the quotes of the outer
    // JSON, it decodes to an object with a json and a signature member.
    const std::string payload = R"({\"json\":\"{}\",\"signature\":\"sig\"})";
    // Balanced brackets 5000 levels deep are well-formed JSON, but a reader that goes one call
    // deeper for each level could run out of stack. The parser has to answer with nothing instead.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // The first four have a member of the wrong type: a number, an array, an object and a number
    // again. The fifth hides extra text behind a zero character, which a reader that stops there
    // would miss.
    const char* wrongShapes[] = {
        R"({"Store":1,"TransactionID":"t","Payload":"{\"json\":\"{}\"}"})",
        R"({"Store":"GooglePlay","TransactionID":["t"],"Payload":"{\"json\":\"{}\"}"})",
        R"({"Store":"GooglePlay","TransactionID":"t","Payload":"{\"json\":\"{}\",\"signature\":{}}"})",
        R"({"Store":"GooglePlay","Payload":"{\"json\":7}"})",
        R"({"Store":"GooglePlay","Payload":"{\"json\":\"{}\"}\u0000trailing"})",
        "not json",
    };
    for (const char* text : wrongShapes) {
        // Adds the tested text to a failure message, since the loop would otherwise not tell which
        // shape was accepted.
        SCOPED_TRACE(text);
        EXPECT_FALSE(StoreReceipt::Parse(text).has_value());
    }
    EXPECT_FALSE(StoreReceipt::Parse("{\"Payload\":\"" + deep + "\"}").has_value());
    EXPECT_FALSE(StoreReceipt::ParsePurchaseData(deep).has_value());
    // The explicit length of 5 keeps the zero character and the text after it; without it the
    // string would end after "{}" and be valid JSON.
    EXPECT_FALSE(StoreReceipt::ParsePurchaseData(std::string("{}\0{}", 5)).has_value());
    auto ok = StoreReceipt::Parse(R"({"TransactionID":"t","Payload":")" + std::string(payload) + "\"}");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->store, "");  // a missing member reads as empty
    EXPECT_EQ(ok->signature, "sig");
}

}  // namespace
}  // namespace engine::sdk
