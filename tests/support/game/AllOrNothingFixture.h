#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/game/MasterSceneFixture.h"

namespace testsupport {

// A purchase or a win played from a fresh saved game in children killed after each of its store writes.
// After every kill, both after a restart that only reads the saved game and after a full start, the
// saved values it changes hold either all their values from before the flow or all from after it.
class AllOrNothingTest : public MasterSceneTest {
protected:
    struct Flow {
        std::string what;
        // From the started app to the flow; may set a balance (these writes are not counted).
        std::function<bool()> open;
        // The player's taps and the frames they need; false when it could not be played.
        std::function<bool()> play;
        // The saved values that change together (a balance, what it buys, a win's records).
        std::vector<std::string> keys;
    };
    using Snapshot = std::map<std::string, std::string>;

    // Answers the number of store writes of the flow (0 when it could not be played).
    int ExpectAllOrNothing(const Flow& flow);
    // The keys' saved values as text ("-" for a missing key).
    Snapshot Saved(const std::vector<std::string>& keys);
};

}  // namespace testsupport
