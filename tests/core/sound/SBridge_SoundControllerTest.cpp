/*
 * Plays notes through the controller and compares the clip names that reach the audio system's
 * log. The fixture fills two instrument lists of different lengths with numbered clips, so a heard
 * name such as P4 tells both the list and the position that were chosen. Heard() empties the log
 * as it reads it, so each check covers just the calls made since the previous one. The last test
 * looks instead at the volume of the shared core effect source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sound/SBridge_SoundController.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

using Quillo::Minigame::StickBridge::SBridge_SoundController;
using Quillo::Minigame::StickBridge::TypeInstrument;

// The note player on the master scene's core sound player, with five piano notes and three guitar notes.
class NotePlayerTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override {
        MasterSceneTest::SetUp();
        LoadMaster();
        engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(E());
        player = E().CreateObject("Notes")->AddComponent<SBridge_SoundController>();
        for (int i = 0; i < 5; ++i)
            player->arrPianoNote.push_back(clips.Get(std::string("P").append(std::to_string(i))));
        for (int i = 0; i < 3; ++i)
            player->arrGuitarNote.push_back(clips.Get(std::string("G").append(std::to_string(i))));
        // The frame lets the new component start; clearing the log afterwards drops clips started
        // while the scene came up, which Heard() would otherwise report in the first check.
        RunFrames(1);
        E().System<engine::AudioSystem>().ClearLog();
    }
    // The clips started since the last call.
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        for (const auto& start : E().System<engine::AudioSystem>().log()) out.push_back(start.clipName);
        E().System<engine::AudioSystem>().ClearLog();
        return out;
    }
    SBridge_SoundController* player = nullptr;
};

// With five notes, direction 1 plays the index itself and the other directions tried here count
// from the end as 4 - index. So {0, -1} and {0, 0} give P4, and {4, 7} gives P0. The index is
// checked against the list whatever the direction is.
TEST_F(NotePlayerTest, PlaysByIndexInEitherDirectionAndWarnsOutsideTheList) {
    struct Case {
        int index, dir;
        const char* clip;  // nullptr: nothing plays and the warning is written
    } cases[] = {{0, 1, "P0"}, {3, 1, "P3"},    {0, -1, "P4"},    {0, 0, "P4"},
                 {4, 7, "P0"}, {5, 1, nullptr}, {-1, -1, nullptr}};
    for (const Case& c : cases) {
        log_.Clear();
        player->PlayNote(c.index, c.dir);
        std::vector<std::string> heard = Heard();
        if (c.clip) {
            EXPECT_EQ(heard, (std::vector<std::string>{c.clip})) << c.index << " " << c.dir;
        } else {
            EXPECT_TRUE(heard.empty()) << c.index;
            EXPECT_TRUE(log_.Contains("--- THIS SOUND IS OUTSIDE OF ARRAYS ---")) << c.index;
        }
    }
    // Another instrument's list by value; a value outside the enumeration plays nothing.
    player->PlayNote(TypeInstrument::GUITAR, 0, -1);
    player->PlayNote(static_cast<TypeInstrument>(9), 0, 1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"G2"}));
}

// The counter is passed by reference. A value of 5 is past the five notes, so the call sets it to
// 0 and plays from there; stepping on is left to the caller.
TEST_F(NotePlayerTest, TheWalkingFormWrapsItsCounterButNeverAdvancesIt) {
    int counter = 0;
    std::vector<std::string> heard;
    for (int call = 0; call < 7; ++call) {
        player->PlayNoteWrapping(counter, 1);
        ++counter;
        // The sixth call got 5, reset it to 0 and played P0; the loop's own increment then made it
        // 1.
        if (call == 5) {
            EXPECT_EQ(counter, 1);
        }
    }
    EXPECT_EQ(Heard(), (std::vector<std::string>{"P0", "P1", "P2", "P3", "P4", "P0", "P1"}));
    counter = 5;
    // The wrap comes before the direction is applied: 5 becomes 0, and 0 counted from the end is
    // P4.
    player->PlayNoteWrapping(counter, -1);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"P4"}));
    // An empty list plays nothing.
    player->SetInstrument(TypeInstrument::HARP);
    counter = 0;
    player->PlayNoteWrapping(counter, 1);
    EXPECT_TRUE(Heard().empty());
}

// Setting PIANO is announced even though the piano list is already the one in use. isEnabled
// silences PlaySoundButton, while PlayNote still sounds.
TEST_F(NotePlayerTest, EveryInstrumentChangeIsAnnouncedAndOnlyTheClickIsGated) {
    std::vector<TypeInstrument> announced;
    player->OnChangeInstrument.Add([&](TypeInstrument t) { announced.push_back(t); });
    player->SetInstrument(TypeInstrument::PIANO);
    player->SetInstrument(TypeInstrument::GUITAR);
    EXPECT_EQ(announced, (std::vector<TypeInstrument>{TypeInstrument::PIANO, TypeInstrument::GUITAR}));
    EXPECT_EQ(player->CurrentInstrument(), TypeInstrument::GUITAR);
    player->isEnabled = false;
    player->PlaySoundButton();
    EXPECT_TRUE(Heard().empty());
    player->PlayNote(1, 1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"G1"}));
    player->isEnabled = true;
    player->PlaySoundButton();
    EXPECT_EQ(Heard().size(), 1u);
}

TEST_F(NotePlayerTest, CoreEffectsPlayAtHalfVolumeWhileThePlayerLives) {
    Pelican::SoundManager* sound = Pelican::SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_FLOAT_EQ(sound->fxSound->volume, 0.5f);
    // Immediate destruction runs the controller's cleanup inside this call, so the restored volume
    // can be read without another frame.
    E().DestroyImmediate(player->gameObject());
    EXPECT_FLOAT_EQ(sound->fxSound->volume, 1.0f);
}

}  // namespace
