#include "core/gateways/AnalyticsGateway.h"

namespace Pelican {

namespace {
AnalyticsGateway g_none;
AnalyticsGateway* g_installed = nullptr;
}  // namespace

AnalyticsGateway& AnalyticsGateway::Get() {
    return g_installed ? *g_installed : g_none;
}

void AnalyticsGateway::Install(AnalyticsGateway* gateway) {
    g_installed = gateway;
}

}  // namespace Pelican
