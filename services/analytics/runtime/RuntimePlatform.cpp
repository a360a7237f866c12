/*
 * Gives the analytics layer its engine services. Nothing is cached: each call looks up the current
 * engine again through Engine(), so the other three getters share its precondition that an engine
 * is running.
 */
#include "services/analytics/runtime/RuntimePlatform.h"

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/sdk/PlatformServices.h"

namespace Corvid::Analytics::Runtime {

engine::Engine& RuntimePlatform::Engine() {
    engine::Engine* current = engine::Engine::Current();
    MG_ASSERT(current != nullptr, "the analytics layer needs a running engine");
    return *current;
}

engine::PreferenceStore& RuntimePlatform::Prefs() {
    return Engine().prefs();
}

engine::MainThreadDispatcher& RuntimePlatform::Dispatcher() {
    return Engine().dispatcher();
}

engine::PlatformServices& RuntimePlatform::Services() {
    return Engine().System<engine::PlatformServices>();
}

}  // namespace Corvid::Analytics::Runtime
