/*
 * Works out where each level type's scenes begin in the build's scene list and how many there are.
 * The per-type answers rest on startIndexes holding the types in enum order, each block ending
 * where the next begins.
 */
#include "core/data/LevelConstraint.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Pelican {
namespace {
// Without a running engine the build counts as having no scenes.
int ScenesInBuild() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->sceneBuilders().Count() : 0;
}
}  // namespace

int LevelConstraint::GetStartIndex() {
    if (!startIndexComputed_) {
        startIndex_ =
            startIndexes.empty() ? INT_MAX : *std::min_element(startIndexes.begin(), startIndexes.end());
        // The minimum is kept from here on, so startIndexes must be filled before the first call.
        startIndexComputed_ = true;
    }
    return startIndex_;
}

int LevelConstraint::GetStartIndex(LevelType type) const {
    size_t i = static_cast<size_t>(type);
    if (i >= startIndexes.size()) {
        engine::Log::Error("startIndexes has less values than LevelType. There should be " +
                           std::to_string(kLevelTypeCount) + " values.");
        return -1;
    }
    return startIndexes[i];
}

int LevelConstraint::GetLevelCount() {
    return ScenesInBuild() - GetStartIndex() + 1;
}

int LevelConstraint::GetLevelCount(LevelType type) const {
    size_t i = static_cast<size_t>(type);
    if (i >= startIndexes.size()) {
        engine::Log::Error("startIndexes lacks a value for " + std::string(ToString(type)));
        return -1;
    }
    // With starts 5, 25, 40 and 60 scenes, the counts are 25 - 5 = 20, 40 - 25 = 15 and, for the
    // last type, 60 - 40 = 20.
    int start = startIndexes[i];
    if (start == -1) return -1;
    if (i + 1 == startIndexes.size()) return ScenesInBuild() - start;
    return startIndexes[i + 1] - start;
}

int LevelConstraint::GetLevelTypeFromBuildIndex(int buildIndex) {
    int start = GetStartIndex();
    // A start of 0 is answered first to keep the division off zero.
    return start == 0 ? 0 : buildIndex / start;
}

int LevelConstraint::GetLevelIndexFromBuildIndex(int buildIndex) {
    return buildIndex - GetStartIndex(static_cast<LevelType>(GetLevelTypeFromBuildIndex(buildIndex)));
}

}  // namespace Pelican
