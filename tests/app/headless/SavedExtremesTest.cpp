#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <fstream>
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

// Every saved whole number a play script's session leaves, set to -1 and to the largest int before the
// session is played again: the game may refuse or reset such values but never crashes, indexes out of a
// table or overflows (the sanitizer builds turn either into a failure).
TEST_P(SavedExtremesTest, EverySavedNumberAtMinusOneAndAtTheLargestIntPlaysWithoutACrash) {
    std::ifstream file(kScripts + "/" + GetParam());
    ASSERT_TRUE(file) << GetParam();
    std::stringstream text;
    text << file.rdbuf();

    Play(text.str());
    std::vector<std::string> numbers;
    for (const std::string& key : E().prefs().Keys())
        if (E().prefs().TypeOf(key) == engine::PreferenceStore::ValueType::Int) numbers.push_back(key);
    ASSERT_FALSE(numbers.empty());

    for (int extreme : {-1, INT_MAX}) {
        SCOPED_TRACE(extreme);
        RestartApp();
        for (const std::string& key : numbers) E().prefs().SetInt(key, extreme);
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
