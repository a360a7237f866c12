#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

// The store-purchasing service: a catalogue of products with their store metadata, purchases and their
// receipts, confirmation of purchases the app kept pending, deferred purchases and restore. Every callback
// arrives later on the main thread.
class StoreService {
public:
    enum class ProductKind { Consumable, NonConsumable, Subscription };
    enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
    enum class PurchaseFailureReason {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown,
    };
    // The app's answer to a purchase: Complete lets the store finish it; Pending keeps it open until
    // ConfirmPendingPurchase, and it is handed over again on the next Initialize until then.
    enum class ProcessingResult { Complete, Pending };

    struct ProductDefinition {
        std::string id;
        ProductKind kind = ProductKind::Consumable;
        std::string storeSpecificId;  // empty: the same as id
    };

    struct ProductMetadata {
        std::string localizedPriceString;  // "$1.99", "23.000 đ"
        std::string localizedTitle;
        std::string localizedDescription;
        std::string isoCurrencyCode;
        double localizedPrice = 0.0;
    };

    struct Product {
        ProductDefinition definition;
        ProductMetadata metadata;
        bool availableToPurchase = false;
        bool hasReceipt = false;
        std::string receipt;        // secret: never log it
        std::string transactionId;  // secret: never log it
    };

    struct FailureDescription {
        std::string productId;
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
        std::string message;
    };

    struct Listener {
        std::function<void()> onInitialized;
        std::function<void(InitializationFailureReason, const std::string& message)> onInitializeFailed;
        std::function<ProcessingResult(const Product&)> processPurchase;
        std::function<void(const Product&, PurchaseFailureReason)> onPurchaseFailed;
        std::function<void(const Product&)> onPurchaseDeferred;
    };

    virtual ~StoreService() = default;

    virtual void Initialize(std::vector<ProductDefinition> products, Listener listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::vector<Product> GetProducts() const = 0;
    // By product id or store-specific id.
    virtual std::optional<Product> FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& productId, const std::string& developerPayload) = 0;
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    virtual void RestoreTransactions(std::function<void(bool success, const std::string& error)> onDone) = 0;
    virtual std::string LastStoreSpecificErrorCode() const = 0;
    virtual std::optional<FailureDescription> LastFailureDescription() const = 0;

    static const char* KindName(ProductKind kind);
    static const char* ReasonName(InitializationFailureReason reason);
    static const char* ReasonName(PurchaseFailureReason reason);
};

}  // namespace engine::sdk
