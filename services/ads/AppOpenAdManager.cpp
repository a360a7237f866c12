/*
 * Keeps one AppOpenAdManager in each running engine as an engine system, with a static one as the
 * fallback while no engine is current.
 */
#include "services/ads/AppOpenAdManager.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace Pelican {
namespace {
struct AppOpenHolder : engine::EngineSystem {
    AppOpenAdManager manager;
};
}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
    static AppOpenAdManager detached;  // only without an engine
    engine::Engine* e = engine::Engine::Current();
    return e ? e->System<AppOpenHolder>().manager : detached;
}

}  // namespace Pelican
