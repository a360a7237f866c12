/*
 * Picks the analytics gateway at each Get call, so a reference kept from before Install still
 * leads to the old one; the pointer is not owned.
 */
#include "core/gateways/AnalyticsGateway.h"

namespace Pelican {

namespace {
AnalyticsGateway g_noAnalytics;
AnalyticsGateway* g_installedAnalytics = nullptr;
}  // namespace

AnalyticsGateway& AnalyticsGateway::Get() {
    return g_installedAnalytics ? *g_installedAnalytics : g_noAnalytics;
}

void AnalyticsGateway::Install(AnalyticsGateway* gateway) {
    g_installedAnalytics = gateway;
}

}  // namespace Pelican
