/*
 * Declares stateless purchase reports that go to the hub passed in; an attempt and its later
 * failure are separate calls, related only by the product id.
 */
#pragma once

#include <string>

namespace Corvid::Analytics::Runtime {
class AnalyticService;
}

namespace Corvid::Analytics::Runtime::Helpers {

// Purchase reports: first purchase, attempt and failure.
class PurchaseHelper {
public:
    static void LogFirstPurchase(AnalyticService& hub, const std::string& productId);
    static void LogIAPAttempt(AnalyticService& hub, const std::string& productId);
    static void LogIAPFailed(AnalyticService& hub, const std::string& productId, const std::string& reason);
};

}  // namespace Corvid::Analytics::Runtime::Helpers
