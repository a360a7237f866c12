/*
 * Falls back to a plain HubGateway object while none is installed, so Get always has something to
 * return.
 */
#include "core/gateways/HubGateway.h"

namespace Pelican {

namespace {
HubGateway g_noHub;
HubGateway* g_installedHub = nullptr;
}  // namespace

HubGateway& HubGateway::Get() {
    return g_installedHub ? *g_installedHub : g_noHub;
}

void HubGateway::Install(HubGateway* gateway) {
    g_installedHub = gateway;
}

}  // namespace Pelican
