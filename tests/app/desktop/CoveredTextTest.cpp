// Words and pictures the player must see are not cut, covered by another control or put under the banner,
// checked on the desktop front end's draw lists in the places where they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/desktop/BannerPlaceholders.h"
#include "app/desktop/CanvasDrawList.h"
#include "engine/core/Engine.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "minigames/board_arcade/taptoshoot/GameManager.h"
#include "tests/app/desktop/DesktopGameFixture.h"
#include "tests/app/desktop/LabelCheck.h"

namespace {

using desktop::CanvasDrawList;
using desktop::UiDrawCommand;
using testsupport::LabelCheck;

// Gives each test its own running game, in a data folder named after the test, and offers two ways
// to look at the screen. RectOf measures an object's layout rectangle whether or not it is drawn,
// while Label and CoversOf work from what is really drawn.
class CoveredTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<testsupport::DesktopGame>(
            std::string("covered_text_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(game_->started()) << "no hub tile takes a click";
    }
    void TearDown() override { game_.reset(); }
    engine::Engine& E() { return game_->E(); }

    // Builds the rectangle from two opposite corners, so it suits objects that are not rotated.
    // Corners (100, 200) and (300, 260) give x 100, y 200, width 200, height 60. A missing object
    // fails the test but returns an empty rectangle, so the remaining checks still run.
    engine::Rect RectOf(const std::string& path) {
        engine::SceneObject* o = E().Find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return {};
        engine::Vector3 c[4];
        o->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        return engine::Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
    }
    // The glyph box of the drawn label named `name` whose first line starts with `text`.
    bool Label(const std::string& name, const std::string& text, engine::Rect& box) {
        // The list is built afresh on each call, so it shows the current frame. The first match
        // wins, and box is left untouched when nothing matches.
        for (const UiDrawCommand& c : CanvasDrawList::Build(E()))
            if (c.kind == UiDrawCommand::Kind::Text && c.objectName == name && !c.lines.empty() &&
                c.lines[0].rfind(text, 0) == 0) {
                box = LabelCheck::GlyphBox(c);
                return true;
            }
        return false;
    }
    // Partial covers of the labels whose first line starts with `text`.
    std::vector<std::string> CoversOf(const std::string& text) {
        std::vector<std::string> found;
        // The search text begins with the opening quote, so it matches the start of a quoted
        // label: BEAT JUMP also finds a label that goes on after those words.
        for (const std::string& f : LabelCheck::PartlyCovered(game_->app()))
            if (f.find("\"" + text) != std::string::npos) found.push_back(f);
        return found;
    }

    std::unique_ptr<testsupport::DesktopGame> game_;
};

TEST_F(CoveredTextTest, InstructionsAtTheTopAreNotUnderTheInGameBarsNextButton) {
    struct Case {
        const char* scene;
        const char* label;
        const char* text;
    };
    // Both scenes run in the same game, one after the other, so each pass has to end back in the
    // hub.
    for (Case k : {Case{"Minigame_LVL_RUSH_HOME", "TxtGuide", "Draw each one home"},
                   Case{"Minigame_LVL_THIEF_PUZZLE", "MissionText", "Grab the gem"}}) {
        ASSERT_TRUE(game_->Open(k.scene)) << k.scene;
        game_->Run(1.5);
        engine::Rect box;
        ASSERT_TRUE(Label(k.label, k.text, box)) << k.scene << ": " << k.label << " is not drawn";
        EXPECT_FALSE(box.Overlaps(RectOf("Canvas/UIInGameNormal/BtnNextLevel"))) << k.scene;
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(CoversOf(k.text).empty()) << k.scene << ": " << CoversOf(k.text).front();
        // Open needs a hub tile to start from, so the next case would fail if this one stayed in
        // its minigame.
        ASSERT_TRUE(game_->Home(k.scene));
    }
}

TEST_F(CoveredTextTest, TheComputersAvatarIsNotUnderTicTacToesNextButton) {
    ASSERT_TRUE(game_->Open("Minigame_LVL_TIC_TAC_TOE"));
    ASSERT_TRUE(game_->Click("TicTacToeCanvas/MenuPopup/Panel/BtnPVE"));
    game_->Run(0.5);
    ASSERT_TRUE(game_->Click("TicTacToeCanvas/DifficultyMenu/Panel/BtnMedium"));
    game_->Run(1.0);
    engine::Rect next = RectOf("Canvas/UIInGameNormal/BtnNextLevel");
    // Both sides are checked, so the test need not know which of them is the computer's.
    for (const char* side : {"FirstTurn", "LastTurn"})
        EXPECT_FALSE(RectOf(std::string("TicTacToeCanvas/InGameTopUp/") + side + "/Image").Overlaps(next))
            << side;
}

TEST_F(CoveredTextTest, TheJumpingGamesTitleAndLevelAreNotUnderItsThemeQuestion) {
    ASSERT_TRUE(game_->Open("Minigame_LVL_JUMPING_MYSTERY"));
    game_->Run(1.5);
    engine::Rect question = RectOf("BeatJumpingCanvas/LobbyUI/ChoosThemeUI");
    for (const char* path : {"BeatJumpingCanvas/LobbyUI/Title", "BeatJumpingCanvas/LobbyUI/TxtLevel"})
        EXPECT_FALSE(RectOf(path).Overlaps(question)) << path;
    EXPECT_TRUE(CoversOf("BEAT JUMP").empty());
}

TEST_F(CoveredTextTest, TileMatchingWordsAreWholeAndLongOnesAreSmaller) {
    ASSERT_TRUE(game_->Open("Minigame_LVL_ONET_CLASSIC"));
    // Tap sends a real press and release at a logical position, unlike Click, which calls a named
    // button's handler.
    game_->Tap({540, 980});  // the sweet theme
    game_->Tap({540, 480});  // play
    game_->Run(3.0);
    // Zero means that the word was not seen. Both sizes must be above zero before they are
    // compared, or a missing WAFFLE would pass as the smaller one.
    float five = 0, six = 0;
    std::vector<std::string> words;
    for (engine::TextMeshWorld* t : E().FindObjectsOfType<engine::TextMeshWorld>(false)) {
        words.push_back(t->text);
        if (t->text == "TAFFY") five = t->fontSize;
        if (t->text == "WAFFLE") six = t->fontSize;
    }
    ASSERT_FALSE(words.empty()) << "no tile words";
    // These are words that lost their last letter, as WAFFLE does in WAFFL. Whole strings are
    // compared, so a complete WAFFLE is not counted.
    for (const char* cut : {"WAFFL", "COOKI", "MUFFI", "TOFFE", "BONBO"})
        EXPECT_EQ(std::count(words.begin(), words.end(), std::string(cut)), 0) << cut;
    ASSERT_GT(five, 0.0f) << "no TAFFY tile";
    ASSERT_GT(six, 0.0f) << "no WAFFLE tile";
    EXPECT_LT(six, five) << "a longer word is sized to fit its tile";
    // The boosters under the board sit above the banner.
    std::vector<desktop::BannerPlaceholders::Shown> banners = game_->app().banners()->OnScreen();
    // With no banner on screen the loops below would check nothing and still pass.
    ASSERT_FALSE(banners.empty());
    for (const char* booster : {"BtnHint", "BtnShuffle", "BtnAddTime"})
        for (const auto& b : banners)
            EXPECT_FALSE(RectOf(std::string("OnetCanvas/Game/BoosterBar/") + booster).Overlaps(b.rect))
                << booster << " under " << b.label;
}

TEST_F(CoveredTextTest, TheShootingGamesMissedGivesWayToTheLoseScreen) {
    ASSERT_TRUE(game_->Open("Minigame_LVL_SHOOTING_ZORVIK"));
    game_->Run(1.0);
    auto* gm = TapToShoot::SamoLD::GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    gm->StartGame();
    game_->Run(0.5);
    // Sets the losing state directly, so no shot has to be aimed to miss. The frames run next let
    // the game react to it.
    gm->isLose = true;
    game_->Run(0.5);
    // The text must be seen on first, otherwise finding it off later would prove nothing.
    ASSERT_TRUE(gm->loseText->activeInHierarchy()) << "a miss says so";
    // Waits by the game's own delay constant plus half a second, so the test follows a change of
    // that delay.
    game_->Run(TapToShoot::SamoLD::GameManager::kResultDelay + 0.5);
    engine::Rect title;
    ASSERT_TRUE(Label("Title", "YOU LOSE", title)) << "no lose screen";
    EXPECT_FALSE(gm->loseText->activeInHierarchy()) << "MISSED! stays over YOU LOSE";
    EXPECT_TRUE(CoversOf("YOU LOSE").empty());
}

TEST_F(CoveredTextTest, TapNowSitsAboveTheRacersAndTheirDecks) {
    ASSERT_TRUE(game_->Open("Minigame_LVL_HORSE_RACING"));
    ASSERT_TRUE(game_->Click("HorseRacingCanvas/LobbyUI/BtnTapToPlay"));
    game_->Run(3.0);
    ASSERT_TRUE(game_->Click("HorseRacingCanvas/FocusTut/Focus/BtnTut"));
    game_->Run(1.5);
    engine::Rect box;
    ASSERT_TRUE(Label("Text", "TAP NOW!", box)) << "the tutorial's call is not drawn";
    // Heights grow upwards, so the lowest edge of the glyphs must clear the middle line: a box
    // from 950 to 1010 fails although most of it is above 960.
    EXPECT_GT(box.yMin(), 960.0f) << "the racers run in the lower half";
    EXPECT_TRUE(CoversOf("TAP NOW!").empty());
}

}  // namespace
