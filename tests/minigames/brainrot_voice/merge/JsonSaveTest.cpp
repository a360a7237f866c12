/*
 * Checks how a merge board is turned into JSON text and back, first on the converter alone and
 * then through the running game. The plain tests feed boards or raw text to ToJson and FromJson
 * and compare values, layout and what is dropped. The fixture tests write preference keys and
 * points.json before the level opens, because opening is when the board is rebuilt from them. They
 * then go home, which saves the board, and read the keys and file again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/brainrot_voice/merge/FruitCircle.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "minigames/brainrot_voice/merge/JsonSave.h"
#include "tests/minigames/brainrot_voice/merge/MergeTestKit.h"
#include "tests/support/LogCapture.h"

namespace mb = Minigame::MergeBrainrot;

namespace {

// Brings an angle into the range above -180 up to and including 180, so equal turns compare equal.
// fmod keeps the sign and leaves less than one full turn, so one correction is enough: 270 becomes
// -90, and -180 becomes 180.
float Wrapped(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

// The saved z matches the sine of half the turn: 90 degrees gives sin 45, about 0.7071. For 270
// the value must read back as -90, so the sign of z has to carry the direction; a plain sin 135
// would read back as 90.
TEST(JsonSaveTest, ATurnComesBackAsTheSameTurnWhateverItsSize) {
    for (float degrees : {0.0f, 35.0f, 90.0f, 179.0f, 181.0f, 270.0f, -90.0f, -170.0f}) {
        float z = mb::JsonSave::TurnToZ(degrees);
        EXPECT_NEAR(Wrapped(mb::JsonSave::ZToTurn(z)), Wrapped(degrees), 0.01f) << degrees;
    }
    // A quarter turn is saved as about 0.7071, not read back as a smaller turn.
    EXPECT_NEAR(mb::JsonSave::TurnToZ(90.0f), 0.70711f, 1e-4f);
    EXPECT_NEAR(mb::JsonSave::ZToTurn(0.70711f), 90.0f, 0.01f);
}

TEST(JsonSaveTest, TheFileIsOnePrettyObjectWithThePiecesInOrder) {
    mb::PointList list;
    list.points = {{1.5f, -2.0f, 0.25f, 3}, {0.0f, 0.5f, 0.0f, 11}};
    std::string text = mb::JsonSave::ToJson(list);
    EXPECT_NE(text.find('\n'), std::string::npos);
    // Each find returns the first match, so this compares keys within the first piece.
    // Alphabetical key order would fail the next check, since an uppercase T sorts before z.
    EXPECT_LT(text.find("\"x\""), text.find("\"y\""));
    EXPECT_LT(text.find("\"z\""), text.find("\"TypeFruits\""));
    auto back = mb::JsonSave::FromJson(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->points.size(), 2u);
    EXPECT_EQ(back->points[1].TypeFruits, 11);
    EXPECT_FLOAT_EQ(back->points[0].x, 1.5f);
    EXPECT_EQ(mb::JsonSave::ToJson(mb::PointList{}).find("[]") != std::string::npos, true);
}

// The board file is laid out as the JSON library writes it (an indent of four) and holds the same values,
// each coordinate exact.
TEST(JsonSaveTest, TheTextIsLaidOutAsTheJsonLibraryWritesItAndEveryCoordinateReadsBackExactly) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-6.0f, 6.0f);
    mb::PointList list;
    list.points = {{0.1f, -0.0f, 1e-7f, 1}, {3.0f, -2.5f, 0.70710677f, 11}, {123456.7f, 1e-5f, -1.0f, 5}};
    // Together with the three edge-case points this makes 153 pieces, below the 200 that FromJson
    // keeps, so the read-back further down loses none. Types cycle from 1 to 11.
    for (int i = 0; i < 150; ++i)
        list.points.emplace_back(across(random), across(random), across(random) / 6.0f, 1 + i % 11);
    for (const mb::PointList& board : {mb::PointList{}, list}) {
        nlohmann::ordered_json points = nlohmann::ordered_json::array();
        for (const mb::Point& p : board.points)
            points.push_back({{"x", p.x}, {"y", p.y}, {"z", p.z}, {"TypeFruits", p.TypeFruits}});
        nlohmann::ordered_json root;
        root["points"] = std::move(points);
        const std::string text = mb::JsonSave::ToJson(board);
        // The library holds each float widened to double, so the text needs enough digits to give
        // that double back: 0.1f written as just 0.1 would not compare equal.
        EXPECT_EQ(nlohmann::ordered_json::parse(text), root);
        // Line by line as the library lays it out; a number's last digit may be either of two that read back
        // the same, so only the text before each value is compared.
        std::istringstream ours(text), library(root.dump(4));
        std::string a, b;
        while (std::getline(library, b)) {
            ASSERT_TRUE(std::getline(ours, a));
            // On a line without a colon, find returns npos and substr takes the whole line, so
            // brackets and commas are compared in full.
            EXPECT_EQ(a.substr(0, a.find(':')), b.substr(0, b.find(':')));
        }
        // The loop stops at the library's last line, so this catches extra lines in our text.
        EXPECT_FALSE(std::getline(ours, a));
    }
    auto back = mb::JsonSave::FromJson(mb::JsonSave::ToJson(list));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->points.size(), list.points.size());
    for (size_t i = 0; i < list.points.size(); ++i) {
        EXPECT_EQ(back->points[i].x, list.points[i].x) << i;
        EXPECT_EQ(back->points[i].y, list.points[i].y) << i;
        EXPECT_EQ(back->points[i].z, list.points[i].z) << i;
        EXPECT_EQ(back->points[i].TypeFruits, list.points[i].TypeFruits) << i;
    }
}

TEST(JsonSaveTest, ASnapshotOfMorePiecesThanTheBoardHoldsIsCutToTheBoardWithALine) {
    std::string text = R"({"points": [)";
    for (int i = 0; i < 200000; ++i)
        text += std::string(i ? "," : "") + R"({"x": 1, "y": 2, "z": 0, "TypeFruits": 3})";
    text += "]}";
    // The capture has to exist before FromJson runs, or the warning would be missed.
    testsupport::LogCapture log;
    auto board = mb::JsonSave::FromJson(text);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->points.size(), mb::JsonSave::kMaxPieces);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "holds 200000 entries, more than the board's 200"));
}

TEST(JsonSaveTest, TextThatIsNotASnapshotReadsAsNothingAndBadEntriesAreSkipped) {
    for (const char* bad : {"", "not json", "[]", "{\"points\": 3}", "{\"other\": []}"}) {
        EXPECT_FALSE(mb::JsonSave::FromJson(bad)) << bad;
    }
    // Just the first entry survives. The others fail in turn on a type above 11, a text
    // coordinate, a z of 3 that no sine can reach, and a number where an object belongs.
    auto some = mb::JsonSave::FromJson(
        R"({"points": [{"x": 1, "y": 2, "z": 0, "TypeFruits": 4}, {"x": 1, "y": 2, "z": 0, "TypeFruits": 12},
                       {"x": "a", "y": 2, "z": 0, "TypeFruits": 3}, {"x": 0, "y": 0, "z": 3, "TypeFruits": 2}, 7]})");
    ASSERT_TRUE(some);
    ASSERT_EQ(some->points.size(), 1u);
    EXPECT_EQ(some->points[0].TypeFruits, 4);
}

// The saved board through the game itself: a rebuild builds what the file holds and counts only that.
class MergeSnapshotTest : public mergetest::MergeTest {
protected:
    // The count key is set independently of the file, so a test can make them disagree. A null
    // file writes nothing. The returned manager belongs to the opened level, and the tests stop
    // using it once they go home.
    mb::FruitsManager* OpenWith(int count, const std::string* file) {
        StartApp();
        E().prefs().SetInt("numFruits1", count);
        E().prefs().SetInt("Score_Fruit", 17);
        E().prefs().SetInt("numReady", 1);
        if (file) {
            EXPECT_TRUE(E().data().WriteTextAtomic("points.json", *file));
        }
        Open(LEVEL_NAME::LVL_MERGE_ANIMAL);
        return mb::FruitsManager::Ins.get();
    }
};

TEST_F(MergeSnapshotTest, AMissingOrBrokenFileStartsAnEmptyBoardWithNothingCounted) {
    std::string broken = "{\"points\": [";
    // Null stands for the missing file and goes first, before any round has left the level and
    // saved a board.
    const std::string* files[] = {nullptr, &broken};
    for (const std::string* file : files) {
        mb::FruitsManager* gm = OpenWith(4, file);
        ASSERT_NE(gm, nullptr);
        EXPECT_EQ(gm->numFruits, 0);
        EXPECT_EQ(BoardPieces(gm), 0);
        EXPECT_EQ(gm->scoreNow, 17);
        ASSERT_NE(gm->FruitReady(), nullptr);
        // The waiting piece comes from numReady, which counts from zero here: the stored 1 gives
        // type Two. It survives even though the board is lost, as does the score of 17.
        EXPECT_EQ(gm->FruitReady()->fruitType, mb::FruitType::Two);
        GM()->LoadHome();
        RunSeconds(1.5);
        RestartApp();
    }
}

TEST_F(MergeSnapshotTest, AShortFileBuildsThePiecesItHoldsWithTheirTurns) {
    std::string file = R"({"points": [{"x": -2.0, "y": -5.0, "z": 0.70711, "TypeFruits": 3},
                                      {"x": 2.0, "y": -5.0, "z": 0.0, "TypeFruits": 6}]})";
    // The key claims five pieces while the file holds two; the file decides.
    mb::FruitsManager* gm = OpenWith(5, &file);
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->numFruits, 2);
    ASSERT_EQ(BoardPieces(gm), 2);
    EXPECT_EQ(gm->listFruits[0]->TypeIndex(), 3);
    EXPECT_EQ(gm->listFruits[1]->TypeIndex(), 6);
    // Leaving saves the board that is there: two pieces, the file before the keys.
    GM()->LoadHome();
    RunSeconds(1.5);
    // The stale 5 has been replaced by the real count on leaving.
    EXPECT_EQ(E().prefs().GetInt("numFruits1", 0), 2);
    auto saved = mb::JsonSave::LoadAll(E().data(), true);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->points.size(), 2u);
}

TEST_F(MergeSnapshotTest, TheThemesKeepTheirOwnFilesAndKeys) {
    std::string file = R"({"points": [{"x": 0.0, "y": -5.0, "z": 0.0, "TypeFruits": 4}]})";
    StartApp();
    E().prefs().SetInt("numFruits1", 1);
    ASSERT_TRUE(E().data().WriteTextAtomic("points.json", file));
    // The brainrot theme's first visit starts its own (empty) board.
    Open(LEVEL_NAME::LVL_BRAINROT_MERGE);
    mb::FruitsManager* gm = mb::FruitsManager::Ins.get();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(BoardPieces(gm), 0);
    GM()->LoadHome();
    RunSeconds(1.5);
    // Leaving the empty brainrot board would have put 0 here if both themes shared this key.
    EXPECT_EQ(E().prefs().GetInt("numFruits1", 0), 1);
    auto fruit = mb::JsonSave::LoadAll(E().data(), true);
    ASSERT_TRUE(fruit);
    EXPECT_EQ(fruit->points.size(), 1u);
}

}  // namespace
