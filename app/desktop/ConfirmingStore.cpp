#include "app/desktop/ConfirmingStore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace desktop {

using engine::sdk::SimulatedStore;

ConfirmingStore::ConfirmingStore(engine::MainThreadDispatcher& dispatcher,
                                 std::unique_ptr<SimulatedStore> inner)
    : dispatcher_(dispatcher), inner_(std::move(inner)) {}

void ConfirmingStore::Initialize(std::vector<ProductDefinition> products, Listener listener) {
    listener_ = listener;
    inner_->Initialize(std::move(products), std::move(listener));
}

bool ConfirmingStore::WouldAccept(const std::string& productId) const {
    if (!inner_->IsInitialized()) return false;
    auto product = inner_->FindProduct(productId);
    if (!product || !product->availableToPurchase) return false;
    const std::string& id = product->definition.id;
    auto has = [&id](const std::vector<std::string>& ids) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    return !has(inner_->PendingProductIds()) && !has(inner_->DeferredProductIds()) &&
           !has(inner_->OwnedProductIds());
}

void ConfirmingStore::InitiatePurchase(const std::string& productId, const std::string& developerPayload) {
    // A purchase the store turns down by itself fails without a question; the outcome queue of the
    // simulated store is only fed for purchases it takes, so no answer is left over for a later one.
    if (!WouldAccept(productId)) {
        inner_->InitiatePurchase(productId, developerPayload);
        return;
    }
    if (pending_) {
        // One question at a time, as a store sheet is: a second purchase fails as the store would, later
        // and without touching the store (it must stay free for the answer to the open question).
        engine::Log::Warning("Desktop: purchase of " + productId +
                             " refused: another purchase waits for an answer");
        Product product = *inner_->FindProduct(productId);
        auto failed = listener_.onPurchaseFailed;
        if (failed)
            dispatcher_.Post(
                [failed, product] { failed(product, PurchaseFailureReason::ExistingPurchasePending); });
        return;
    }
    Request r;
    r.productId = productId;
    r.developerPayload = developerPayload;
    if (auto product = inner_->FindProduct(productId)) {
        r.title = product->metadata.localizedTitle;
        r.price = product->metadata.localizedPriceString;
    }
    if (r.title.empty()) r.title = productId;
    engine::Log::Info("Desktop: purchase of " + productId + " waits for confirmation");
    pending_ = r;
}

bool ConfirmingStore::Confirm() {
    if (!pending_) return false;
    Request r = *pending_;
    pending_.reset();
    if (WouldAccept(r.productId))
        inner_->QueuePurchaseOutcome({SimulatedStore::Outcome::Success, PurchaseFailureReason::Unknown});
    inner_->InitiatePurchase(r.productId, r.developerPayload);
    return true;
}

bool ConfirmingStore::Cancel() {
    if (!pending_) return false;
    Request r = *pending_;
    pending_.reset();
    if (WouldAccept(r.productId))
        inner_->QueuePurchaseOutcome(
            {SimulatedStore::Outcome::UserCancelled, PurchaseFailureReason::UserCancelled});
    inner_->InitiatePurchase(r.productId, r.developerPayload);
    return true;
}

}  // namespace desktop
