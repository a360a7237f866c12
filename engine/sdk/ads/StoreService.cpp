/*
 * Maps the service's enums to fixed names that match their enumerators. The texts are string
 * literals, so callers may keep the pointers and must not free them. The two ReasonName overloads
 * are chosen by enum type, and both give "PurchasingUnavailable" for the enumerator they share.
 */
#include "engine/sdk/ads/StoreService.h"

namespace engine::sdk {

const char* StoreService::KindName(ProductKind kind) {
    switch (kind) {
        case ProductKind::Consumable:
            return "Consumable";
        case ProductKind::NonConsumable:
            return "NonConsumable";
        case ProductKind::Subscription:
            return "Subscription";
    }
    // Reached only by a value outside the enum, such as a cast integer. Leaving out a default
    // label lets compilers warn when a new enumerator has no case.
    return "Unknown";
}

const char* StoreService::ReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    return "Unknown";
}

const char* StoreService::ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        // A real enumerator with the same text as the fallback below, so the name alone cannot
        // tell the two apart.
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

}  // namespace engine::sdk
