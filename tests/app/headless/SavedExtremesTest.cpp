#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/PreferenceStore.h"
#include "tests/app/headless/PlayScriptFixture.h"
#include "tests/support/TestData.h"

namespace headlesstest {
namespace {

namespace fs = std::filesystem;

const std::string kScripts = testsupport::SourcePath("scripts/play");

std::vector<std::string> PlayScripts() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(kScripts, ec))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SavedExtremesTest : public PlayScriptTest, public ::testing::WithParamInterface<std::string> {};

// Every saved number a play script's session leaves, set to an extreme before the session is played again:
// whole numbers to -1, the largest and the smallest int, numbers (saved as numbers) to the same and to
// 1e300 (infinity as a float) and NaN. The game may refuse or reset such values but never crashes, hangs
// (the suite's time-out), indexes out of a table or overflows (the sanitizer builds turn either into a
// failure).
TEST_P(SavedExtremesTest, EverySavedNumberAtItsExtremesPlaysWithoutACrash) {
    std::ifstream file(kScripts + "/" + GetParam());
    ASSERT_TRUE(file) << GetParam();
    std::stringstream text;
    text << file.rdbuf();

    Play(text.str());
    std::vector<std::string> wholes, numbers;
    for (const std::string& key : E().prefs().Keys()) {
        auto type = E().prefs().TypeOf(key);
        if (type == engine::PreferenceStore::ValueType::Int) wholes.push_back(key);
        if (type == engine::PreferenceStore::ValueType::Float) numbers.push_back(key);
    }
    ASSERT_FALSE(wholes.empty());

    struct Extreme {
        std::optional<int> whole;  // none: the whole numbers keep what the session left
        double number;
    };
    const Extreme extremes[] = {{-1, -1.0},
                                {INT_MAX, INT_MAX},
                                {INT_MIN, INT_MIN},
                                {std::nullopt, 1e300},
                                {std::nullopt, std::numeric_limits<double>::quiet_NaN()}};
    for (const Extreme& extreme : extremes) {
        SCOPED_TRACE(extreme.whole ? std::to_string(*extreme.whole) : std::to_string(extreme.number));
        RestartApp();
        if (extreme.whole)
            for (const std::string& key : wholes) E().prefs().SetInt(key, *extreme.whole);
        // 1e300 is beyond a float: it is saved as infinity.
        const float number = extreme.number > std::numeric_limits<float>::max()
                                 ? std::numeric_limits<float>::infinity()
                                 : static_cast<float>(extreme.number);
        for (const std::string& key : numbers) E().prefs().SetFloat(key, number);
        StartApp();
        Play(text.str());  // its own checks may fail: what counts is that it plays on
        RunFrames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, SavedExtremesTest, ::testing::ValuesIn(PlayScripts()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param.substr(0, param.param.size() - 4);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace headlesstest
