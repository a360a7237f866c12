#include "core/gateways/HubGateway.h"

namespace Pelican {

namespace {
HubGateway g_none;
HubGateway* g_installed = nullptr;
}  // namespace

HubGateway& HubGateway::Get() {
    return g_installed ? *g_installed : g_none;
}

void HubGateway::Install(HubGateway* gateway) {
    g_installed = gateway;
}

}  // namespace Pelican
