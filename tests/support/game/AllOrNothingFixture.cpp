/*
 * Checks that a flow saves its keys as a whole: wherever a kill lands, they must hold the values
 * from before the flow or those from after it. ExpectAllOrNothing takes the before snapshot in
 * this process, lets KillAtEveryWrite play the flow in forked children and takes snapshots after
 * each one. The last snapshot, from the child that was not killed, serves as the after state.
 */
#include "tests/support/game/AllOrNothingFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "engine/storage/PreferenceStore.h"
#include "tests/support/KillAtEveryWrite.h"

namespace testsupport {
namespace {

std::string Describe(const std::map<std::string, std::string>& values) {
    std::ostringstream out;
    for (const auto& [key, value] : values) out << key << "=" << value << " ";
    return out.str();
}

}  // namespace

AllOrNothingTest::Snapshot AllOrNothingTest::Saved(const std::vector<std::string>& keys) {
    Snapshot values;
    engine::PreferenceStore& prefs = E().prefs();
    for (const std::string& key : keys) {
        // A bare dash marks a key with no value. Text is quoted, so a stored dash reads '-' and
        // cannot pass for a missing key.
        std::string text(1, '-');
        switch (prefs.TypeOf(key)) {
            case engine::PreferenceStore::ValueType::Int:
                text = std::to_string(prefs.GetInt(key));
                break;
            case engine::PreferenceStore::ValueType::Float:
                text = std::to_string(prefs.GetFloat(key));
                break;
            case engine::PreferenceStore::ValueType::Text:
                text = std::string(1, '\'').append(prefs.GetString(key)).append(1, '\'');
                break;
            case engine::PreferenceStore::ValueType::None:
                break;
        }
        values.emplace(key, std::move(text));
    }
    return values;
}

int AllOrNothingTest::ExpectAllOrNothing(const Flow& flow) {
    SCOPED_TRACE(flow.what);
    auto fresh = [this] {
        // The game goes first, so that it does not hold its store open while the folder is
        // removed.
        engine_.reset();
        ResetDataFolder(dataFolder());
    };
    // What the saved game holds when the flow starts.
    fresh();
    RestartApp();
    StartApp();
    if (!flow.open || !flow.open()) {
        ADD_FAILURE() << "the flow could not be opened";
        return 0;
    }
    const Snapshot before = Saved(flow.keys);

    std::vector<std::pair<int, Snapshot>> results;
    KillTrial trial;
    trial.closeGame = fresh;
    trial.start = [&] {
        RestartApp();
        StartApp();
        // A non-zero exit makes KillAtEveryWrite report the child as failed and stop the trials.
        if (!flow.open()) _exit(4);
    };
    trial.act = [&] { return flow.play(); };
    trial.check = [&](int killedAfter) {
        RestartApp();  // reads the saved game only
        results.emplace_back(killedAfter, Saved(flow.keys));
        RestartApp();
        StartApp();  // the whole start-up reads and writes it again
        results.emplace_back(killedAfter, Saved(flow.keys));
    };
    const int writes = KillAtEveryWrite(trial);
    if (writes == 0) ADD_FAILURE() << "the flow made no store write";
    if (writes <= 0 || results.empty()) return 0;

    const Snapshot after = results.back().second;
    EXPECT_NE(before, after) << "the flow changed none of " << Describe(before);
    int whole = 0;
    for (const auto& [killedAfter, values] : results) {
        EXPECT_TRUE(values == before || values == after)
            << "killed after write " << killedAfter << ": " << Describe(values)
            << "\nbefore: " << Describe(before) << "\nafter: " << Describe(after);
        // The unkilled run, reported as 0, is left out: at least one killed child must already
        // have saved the whole flow.
        if (killedAfter > 0 && values == after) ++whole;
    }
    EXPECT_GT(whole, 0) << "no kill came after the flow was saved";
    return writes;
}

}  // namespace testsupport
