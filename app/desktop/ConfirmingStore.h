#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/sdk/ads/SimulatedStore.h"

namespace desktop {

// The store as the desktop player meets it: every purchase first asks for confirmation. Buying charges
// through the simulated store; cancelling ends the purchase as cancelled by the user. Everything else
// goes straight to the simulated store.
class ConfirmingStore : public engine::sdk::StoreService {
public:
    struct Request {
        std::string productId;
        std::string developerPayload;
        std::string title;
        std::string price;
    };

    ConfirmingStore(engine::MainThreadDispatcher& dispatcher,
                    std::unique_ptr<engine::sdk::SimulatedStore> inner);

    engine::sdk::SimulatedStore& inner() { return *inner_; }
    const std::optional<Request>& pending() const { return pending_; }
    // Answers the open question; false when none is open.
    bool Confirm();
    bool Cancel();

    // StoreService
    void Initialize(std::vector<ProductDefinition> products, Listener listener) override;
    bool IsInitialized() const override { return inner_->IsInitialized(); }
    std::vector<Product> GetProducts() const override { return inner_->GetProducts(); }
    std::optional<Product> FindProduct(const std::string& id) const override {
        return inner_->FindProduct(id);
    }
    void InitiatePurchase(const std::string& productId, const std::string& developerPayload) override;
    void ConfirmPendingPurchase(const std::string& productId) override {
        inner_->ConfirmPendingPurchase(productId);
    }
    void RestoreTransactions(std::function<void(bool success, const std::string& error)> onDone) override {
        inner_->RestoreTransactions(std::move(onDone));
    }
    std::string LastStoreSpecificErrorCode() const override { return inner_->LastStoreSpecificErrorCode(); }
    std::optional<FailureDescription> LastFailureDescription() const override {
        return inner_->LastFailureDescription();
    }

private:
    bool WouldAccept(const std::string& productId) const;

    engine::MainThreadDispatcher& dispatcher_;
    std::unique_ptr<engine::sdk::SimulatedStore> inner_;
    Listener listener_;
    std::optional<Request> pending_;
};

}  // namespace desktop
