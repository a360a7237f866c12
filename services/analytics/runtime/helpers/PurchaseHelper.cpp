/*
 * Reports purchase steps to the hub; the public methods differ only in the action and the failure
 * reason they pass to one shared sender.
 */
#include "services/analytics/runtime/helpers/PurchaseHelper.h"

#include "services/analytics/runtime/AnalyticService.h"

namespace Corvid::Analytics::Runtime::Helpers {
namespace {

void Send(AnalyticService& hub, const std::string& productId, IAPActionType action,
          const std::string& reason) {
    IAPParam p;
    p.ProductId = productId;
    p.ActionType = action;
    p.FailedReason = reason;
    // Only the three fields above are set; the others keep the record's initial values.
    hub.LogIAPEvent(p);
}

}  // namespace

void PurchaseHelper::LogFirstPurchase(AnalyticService& hub, const std::string& productId) {
    Send(hub, productId, IAPActionType::FirstPurchase, "");
}

void PurchaseHelper::LogIAPAttempt(AnalyticService& hub, const std::string& productId) {
    Send(hub, productId, IAPActionType::Attempt, "");
}

void PurchaseHelper::LogIAPFailed(AnalyticService& hub, const std::string& productId,
                                  const std::string& reason) {
    // The only action sent with a reason; the other two pass an empty one.
    Send(hub, productId, IAPActionType::Fail, reason);
}

}  // namespace Corvid::Analytics::Runtime::Helpers
