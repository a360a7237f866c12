#pragma once

#include <climits>

#include "core/SharedEnums.h"
#include "core/data/LevelConstraint.h"

namespace Pelican {

// Progress of one level type.
struct LevelTypeInfo {
    LevelType levelType = LevelType::Normal;
    int currentLevel = 1;
    int maxLevel = INT_MIN;

    LevelTypeInfo() = default;
    explicit LevelTypeInfo(LevelType type) : levelType(type) {}

    // current + 1; wraps current and max to 1 once past the type's level count.
    int IncreaseLevel(const LevelConstraint& constraint);
    void SetLevel(int level, const LevelConstraint& constraint);

    template <class V>
    void Fields(V& v) {
        v("levelType", levelType);
        v("currentLevel", currentLevel);
        v("maxLevel", maxLevel);
    }
};

}  // namespace Pelican
