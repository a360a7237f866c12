#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/sdk/ads/SdkCallbackQueue.h"
#include "engine/sdk/ads/StoreService.h"

namespace engine {
class DataFolder;
}

namespace engine::sdk {

// A store that sells from a catalogue set by the front end or a test. Charged purchases that the app has not
// yet completed (and deferred ones) are kept in a JSON file in the data folder, so a purchase is never
// lost: the next Initialize, also in a new run, hands it over again. The file is written whole at once for
// every later reader and a killed game, with its disk sync left to the data folder's worker.
class SimulatedStore : public StoreService {
public:
    struct CatalogueEntry {
        std::string storeSpecificId;
        std::string localizedPriceString = "$0.99";
        double price = 0.99;
        std::string currencyCode = "USD";
        std::string title;
        std::string description;
    };

    enum class Outcome {
        Success,
        UserCancelled,
        Failure,       // fails with the outcome's reason
        Deferred,      // waits for ApproveDeferredPurchase or DeclineDeferredPurchase
        NeverAnswers,  // the purchase sheet never comes back
    };
    struct PurchaseOutcome {
        Outcome outcome = Outcome::Success;
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    };

    struct Knobs {
        double initLatency = 0.3;
        double purchaseLatency = 1.0;
        std::optional<InitializationFailureReason> initFailure;
        bool restoreFails = false;
        std::string storeName = "GooglePlay";
        std::string packageName = "com.example.minigames";
    };

    // The file name of the kept transactions inside the data folder.
    static constexpr const char* kFileName = "simulated_store.json";

    SimulatedStore(MainThreadDispatcher& dispatcher, DataFolder& data, const Clock& clock);

    Knobs& knobs() { return knobs_; }
    // What the store sells, by store-specific id. While empty, every requested product is sold at $0.99.
    void SetCatalogue(std::vector<CatalogueEntry> catalogue) { catalogue_ = std::move(catalogue); }
    const std::vector<CatalogueEntry>& catalogue() const { return catalogue_; }
    // Outcomes of the next purchases, in order; a purchase with none queued succeeds.
    void QueuePurchaseOutcome(PurchaseOutcome outcome) { outcomes_.push_back(outcome); }
    // The payer answers a deferred purchase. False when no purchase of that product is deferred.
    bool ApproveDeferredPurchase(const std::string& productId);
    bool DeclineDeferredPurchase(const std::string& productId);

    // StoreService
    void Initialize(std::vector<ProductDefinition> products, Listener listener) override;
    bool IsInitialized() const override { return initialized_; }
    std::vector<Product> GetProducts() const override;
    std::optional<Product> FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId, const std::string& developerPayload) override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool success, const std::string& error)> onDone) override;
    std::string LastStoreSpecificErrorCode() const override { return lastErrorCode_; }
    std::optional<FailureDescription> LastFailureDescription() const override { return lastFailure_; }

    // For tests: product ids of the purchases in each state.
    std::vector<std::string> PendingProductIds() const;
    std::vector<std::string> DeferredProductIds() const;
    std::vector<std::string> OwnedProductIds() const;

private:
    enum class TxState { Pending, Deferred };
    struct Transaction {
        std::string productId;
        std::string transactionId;
        std::string receipt;
        TxState state = TxState::Pending;
    };
    struct Owned {
        std::string productId;
        std::string transactionId;
        std::string receipt;
    };

    void LoadFile();
    void SaveFile() const;
    const Product* Lookup(const std::string& id) const;
    Product WithReceipt(const Product& product, const Transaction& tx) const;
    Transaction NewTransaction(const Product& product);
    void Deliver(const std::string& transactionId);
    void Finish(const std::string& transactionId);
    void Fail(const std::string& productId, PurchaseFailureReason reason, const std::string& message);
    Product StubProduct(const std::string& productId) const;

    SdkCallbackQueue queue_;
    DataFolder& data_;
    const Clock& clock_;
    Knobs knobs_;
    std::vector<CatalogueEntry> catalogue_;
    std::deque<PurchaseOutcome> outcomes_;
    Listener listener_;
    bool initialized_ = false;
    // False after the file could not be read: nothing is written over it.
    bool keepsFile_ = true;
    bool purchaseInFlight_ = false;
    std::vector<Product> products_;
    std::vector<Transaction> transactions_;
    std::vector<Owned> owned_;
    int64_t sequence_ = 0;
    std::string lastErrorCode_;
    std::optional<FailureDescription> lastFailure_;
};

}  // namespace engine::sdk
