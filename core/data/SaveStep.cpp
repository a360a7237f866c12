/*
 * Runs a callback inside one store transaction and reports whether the commit succeeded.
 */
#include "core/data/SaveStep.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace Pelican {

bool SaveStep::Run(std::string_view what, const std::function<void()>& changes) {
    engine::Engine* current = engine::Engine::Current();
    // Here the callback never runs, unlike a failed commit, where false is returned although the
    // new values stay in memory.
    if (!current) {
        engine::Log::Error(std::string(what) + ": no store is open; the change is not made");
        return false;
    }
    return Run(current->prefs(), what, changes);
}

bool SaveStep::Run(engine::PreferenceStore& prefs, std::string_view what,
                   const std::function<void()>& changes) {
    engine::PreferenceStore::Transaction step(prefs);
    // An empty std::function would throw when called, so it counts as no changes.
    if (changes) changes();
    if (step.Commit()) return true;
    engine::Log::Error(std::string(what) + ": the change could not be saved yet; it is kept in memory");
    return false;
}

}  // namespace Pelican
