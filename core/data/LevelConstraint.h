#pragma once

#include <climits>
#include <vector>

#include "core/SharedEnums.h"

namespace Pelican {

// First scene build index of the levels of each level type (editor data handed in by the game manager).
struct LevelConstraint {
    std::vector<int> bonusStep{5};
    std::vector<int> startIndexes;  // by LevelType value; -1 when the type has no levels

    // The smallest start index, cached on first use (INT_MAX for an empty list).
    int GetStartIndex();
    // Start index of a type; -1 with a logged error when the list lacks it.
    int GetStartIndex(LevelType type) const;
    int GetLevelCount();
    int GetLevelCount(LevelType type) const;
    int GetLevelTypeFromBuildIndex(int buildIndex);
    int GetLevelIndexFromBuildIndex(int buildIndex);

    template <class V>
    void Fields(V& v) {
        v("bonusStep", bonusStep);
        v("startIndexes", startIndexes);
    }

private:
    int startIndex_ = -1;
    bool startIndexComputed_ = false;
};

}  // namespace Pelican
