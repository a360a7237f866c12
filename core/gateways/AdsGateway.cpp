#include "core/gateways/AdsGateway.h"

namespace Pelican {

namespace {
AdsGateway g_none;
AdsGateway* g_installed = nullptr;
}  // namespace

AdsGateway& AdsGateway::Get() {
    return g_installed ? *g_installed : g_none;
}

void AdsGateway::Install(AdsGateway* gateway) {
    g_installed = gateway;
}

}  // namespace Pelican
