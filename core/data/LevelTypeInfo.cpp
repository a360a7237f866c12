/*
 * Moves one level type's progress forward or to a chosen level, using the level count that
 * LevelConstraint gives for that type.
 */
#include "core/data/LevelTypeInfo.h"

#include <algorithm>

namespace Pelican {

int LevelTypeInfo::IncreaseLevel(const LevelConstraint& constraint) {
    currentLevel += 1;
    maxLevel = std::max(maxLevel, currentLevel);
    // With 20 levels, a step from 20 makes both numbers 21, which fails this test and starts over
    // at 1.
    if (constraint.GetLevelCount(levelType) >= maxLevel) return currentLevel;
    currentLevel = 1;
    maxLevel = 1;
    return 1;
}

void LevelTypeInfo::SetLevel(int level, const LevelConstraint& constraint) {
    currentLevel = level <= 0 ? 1 : std::min(level, constraint.GetLevelCount(levelType));
}

}  // namespace Pelican
