#pragma once

#include <functional>
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace Pelican {

// One step of saved changes: a spend and what it buys, or a win and its records. Every value the
// changes set is stored together, so a game killed at any point keeps either all of them or none.
// Values that could not reach the disk stay in memory, so the game plays on.
class SaveStep {
public:
    // Runs changes against the running engine's store; false, with an error naming what, when the
    // step did not reach the disk.
    static bool Run(std::string_view what, const std::function<void()>& changes);
    static bool Run(engine::PreferenceStore& prefs, std::string_view what,
                    const std::function<void()>& changes);
};

}  // namespace Pelican
