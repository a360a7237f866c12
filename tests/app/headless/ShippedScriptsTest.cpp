#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/headless/PlayScriptFixture.h"
#include "tests/support/TestData.h"

namespace headlesstest {
namespace {

const std::string kScriptFolder = testsupport::SourcePath("scripts/play");

std::string ReadScript(const std::string& name) {
    std::ifstream file(kScriptFolder + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every play script shipped in scripts/play, by file name.
std::vector<std::string> ShippedScripts() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(kScriptFolder, ec))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ShippedScriptTest : public PlayScriptTest, public ::testing::WithParamInterface<std::string> {};

// Each script plays from the hub to its end and checks what the game showed or saved on the way.
TEST_P(ShippedScriptTest, PlaysToItsEnd) {
    std::string text = ReadScript(GetParam());
    ASSERT_FALSE(text.empty()) << kScriptFolder << "/" << GetParam();
    EXPECT_TRUE(Play(text)) << Trace();
    EXPECT_TRUE(Traced("ok: ")) << "the script checks nothing";
}

INSTANTIATE_TEST_SUITE_P(Play, ShippedScriptTest, ::testing::ValuesIn(ShippedScripts()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param.substr(0, param.param.size() - 4);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(ShippedScriptsTest, TheFolderHoldsTheScripts) {
    // A missing folder would leave the suite above empty and silent.
    EXPECT_GE(ShippedScripts().size(), 100u) << kScriptFolder;
}

TEST_F(PlayScriptTest, TheReadmeScriptPlaysTicTacToeToAWinFromTheHubTile) {
    std::string text = ReadScript("tictactoe-win.txt");
    ASSERT_FALSE(text.empty());
    ASSERT_TRUE(Play(text)) << Trace();
    // The tile was tapped in the hub list, the board's taps reached the board (the hub list did not stay
    // over it), the level events were sent and the win was saved.
    EXPECT_TRUE(Traced("tapped the tile \"Tic Tac Toe\""));
    EXPECT_TRUE(Traced("ok: event corvid_level_win"));
    EXPECT_TRUE(Traced("ok: TicTacToe_Level = 1"));
    EXPECT_TRUE(Traced("ok: TicTacToeCanvas is not active"));
}

}  // namespace
}  // namespace headlesstest
