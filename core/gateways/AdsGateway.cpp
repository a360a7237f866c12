/*
 * Routes callers to the installed ad gateway or an inert base object; Install stores a bare
 * pointer and takes no ownership.
 */
#include "core/gateways/AdsGateway.h"

namespace Pelican {

namespace {
AdsGateway g_noAds;
AdsGateway* g_installedAds = nullptr;
}  // namespace

AdsGateway& AdsGateway::Get() {
    return g_installedAds ? *g_installedAds : g_noAds;
}

void AdsGateway::Install(AdsGateway* gateway) {
    g_installedAds = gateway;
}

}  // namespace Pelican
