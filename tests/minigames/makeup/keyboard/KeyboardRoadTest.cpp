/*
 * Runs the keyboard minigame inside the whole app, then checks its character rule on its own. The
 * first test is one long session: hub tile, skin chooser, typing, back, home and a restart, with
 * each block relying on the state the block before it left. The fixture's helpers look up the
 * current keyboard through the manager, so they need a chosen keyboard to be in place. The second
 * test calls the static character function with a table and needs no scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/makeup/keyboard/KeyboardManager.h"
#include "minigames/makeup/keyboard/KeyboardPart.h"
#include "minigames/makeup/keyboard/UIChooseKeyboard.h"
#include "tests/minigames/makeup/HubRoad.h"

namespace {

namespace kb = TobiRK::Minigame::Keyboard;

class KeyboardRoadTest : public makeuptest::HubRoadTest {
protected:
    KeyboardManager* Manager() { return KeyboardManager::Ins(); }
    // The shown text ends in a bar, so expected strings must end in it too.
    std::string Typed() { return Manager()->keyboardPart->outputText->text(); }
    // Presses and lets go of a key of the shown keyboard, as a finger would.
    void Key(const std::string& name) {
        // The path takes the name of the current keyboard's object, so the same key name works
        // with whichever skin was chosen.
        std::string path("KeyboardCanvas/Keyboards/");
        path.append(Manager()->keyboardPart->gameObject()->name()).append("/Board/").append(name);
        // A fatal assertion in a helper leaves just the helper; the test goes on, and the printed
        // path tells which key was not found.
        ASSERT_TRUE(Driver().Click(path)) << path;
        RunFrames(1);
    }
    int Starts(const std::string& clip) { return E().System<engine::AudioSystem>().CountStarts(clip); }
};

TEST_F(KeyboardRoadTest, FromTheHubTileAVideoSkinThenTypingWithCapsShiftBackspaceAndEnterAndHomeIsAWin) {
    StartApp();
    OpenFromHub(LEVEL_NAME::LVL_KEYBOARD);
    ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_KEYBOARD");
    ASSERT_NE(Manager(), nullptr);
    kb::UIChooseKeyboard* chooser = Manager()->UIChooseKeyboard.get();
    ASSERT_TRUE(chooser->IsShow());
    EXPECT_EQ(Events("corvid_level_start").size(), 1u);
    // The third skin is sold for a video; the first two are free.
    EXPECT_FALSE(chooser->buttonKeyboards[0]->iconVideo->activeSelf());
    EXPECT_TRUE(chooser->buttonKeyboards[2]->iconVideo->activeSelf());
    ASSERT_TRUE(ClickObject(chooser->buttonKeyboards[2]->btnChoose->gameObject()));
    // Time for the video to end and its reward to be stored before the preference is read.
    RunSeconds(3.5);
    EXPECT_EQ(E().prefs().GetInt("keyboard_unlocked_2", 0), 1);
    EXPECT_EQ(chooser->indexChoose, 2);
    // Picking skin 1 after buying skin 2 shows that Play stores the last choice and not the last
    // purchase.
    ASSERT_TRUE(ClickObject(chooser->buttonKeyboards[1]->btnChoose->gameObject()));
    RunFrames(2);
    EXPECT_EQ(chooser->indexChoose, 1);
    ASSERT_TRUE(Driver().Click("KeyboardCanvas/UIChooseKeyboard/BtnPlay"));
    RunSeconds(0.5);
    // The default of -1 keeps a missing key from passing as a stored skin.
    EXPECT_EQ(E().prefs().GetInt("Keyboard_Now", -1), 1);
    ASSERT_NE(Manager()->keyboardPart, nullptr);
    EXPECT_TRUE(Driver().IsVisible("KeyboardCanvas/BtnBack"));

    // Drops the sounds of the chooser, so that the counts below start with the first key.
    E().System<engine::AudioSystem>().ClearLog();
    Key("Row_2/Key_h");
    Key("Row_1/Key_i");
    EXPECT_EQ(Typed(), "hi|");
    // Skin 1 plays clips 3 to 5: keys, function keys, the space bar.
    EXPECT_EQ(Starts("KeyboardORANGEKey"), 2);
    Key("Row_4/Space");
    EXPECT_EQ(Starts("KeyboardORANGESpace"), 1);
    // Caps lock stays on for both keys after it: the letter comes out as A, the digit stays 1.
    Key("Row_4/CapsLock");
    Key("Row_2/Key_a");
    Key("Row_0/Key_1");
    EXPECT_EQ(Typed(), "hi A1|");
    // The two backspaces take the 1 and then the A, leaving "hi " for Enter to add its line break
    // to.
    Key("Row_3/Backspace");
    Key("Row_3/Backspace");
    Key("Row_4/Enter");
    EXPECT_EQ(Typed(), "hi \n|");
    // Caps lock, two backspaces and Enter make the four.
    EXPECT_EQ(Starts("KeyboardORANGEFunction"), 4);
    // A decorative key only clicks.
    Key("Row_4/Decoration");
    EXPECT_EQ(Typed(), "hi \n|");

    // Back to the chooser and home: leaving is a win.
    ASSERT_TRUE(Driver().Click("KeyboardCanvas/BtnBack"));
    RunSeconds(0.5);
    EXPECT_TRUE(chooser->IsShow());
    ASSERT_TRUE(ClickObject(Ui()->uiInGameNormal->btnHome->gameObject()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"].value("level", 0), 1);

    // The next run keeps the skin bought with the video.
    RestartApp();
    StartApp();
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_KEYBOARD));
    RunSeconds(2.0);
    // The manager is looked up again, since chooser still refers to the run before the restart.
    ASSERT_NE(Manager(), nullptr);
    EXPECT_FALSE(Manager()->UIChooseKeyboard->buttonKeyboards[2]->iconVideo->activeSelf());
    EXPECT_TRUE(Manager()->UIChooseKeyboard->buttonKeyboards[2]->isUnlocked);
}

TEST_F(KeyboardRoadTest, CapsLockAndShiftChooseTheCharacter) {
    struct Case {
        const char *normal, *shift;
        bool letter, caps, held;
        const char* typed;
    };
    // For a letter, caps lock and shift cancel each other, so both together give "a" and either
    // alone gives "A". For a digit caps lock has no say: "1" stays until shift is held, which
    // gives "!".
    for (Case c : {Case{"a", "A", true, false, false, "a"}, Case{"a", "A", true, true, false, "A"},
                   Case{"a", "A", true, true, true, "a"}, Case{"a", "A", true, false, true, "A"},
                   Case{"1", "!", false, true, false, "1"}, Case{"1", "!", false, true, true, "!"}})
        EXPECT_EQ(KeyboardPart::Typed(c.normal, c.shift, c.letter, c.caps, c.held), c.typed)
            << c.normal << c.caps << c.held;
}

}  // namespace
