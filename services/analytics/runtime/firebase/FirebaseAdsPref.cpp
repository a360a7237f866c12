/*
 * Keeps the ad impression count and one revenue sum per threshold in the preference store; nothing
 * is cached here, so each call reads or writes the store and the caller does the adding and
 * resetting.
 */
#include "services/analytics/runtime/firebase/FirebaseAdsPref.h"

#include <string>

#include "engine/storage/PreferenceStore.h"
#include "services/analytics/runtime/RuntimePlatform.h"

namespace Corvid::Extensions::Firebase {
namespace {

using Corvid::Analytics::Runtime::RuntimePlatform;

// Threshold 5 gives the key "FirebaseAdsThreshold_5". Changing the format would leave sums already
// stored under the old keys unread.
std::string RevenueKey(int threshold) {
    return "FirebaseAdsThreshold_" + std::to_string(threshold);
}

}  // namespace

int FirebaseAdsPref::AdsThresholdCount() {
    return RuntimePlatform::Prefs().GetInt(kCountKey, 0);
}

void FirebaseAdsPref::SetAdsThresholdCount(int count) {
    RuntimePlatform::Prefs().SetInt(kCountKey, count);
}

float FirebaseAdsPref::GetRevenueInThreshold(int threshold) {
    return RuntimePlatform::Prefs().GetFloat(RevenueKey(threshold), 0.0f);
}

void FirebaseAdsPref::SetRevenueInThreshold(int threshold, double revenue) {
    // The store keeps a float, so the double is narrowed and a later read returns the rounded sum.
    RuntimePlatform::Prefs().SetFloat(RevenueKey(threshold), static_cast<float>(revenue));
}

}  // namespace Corvid::Extensions::Firebase
