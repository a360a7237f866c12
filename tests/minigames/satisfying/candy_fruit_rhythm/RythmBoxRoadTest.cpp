#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiDriver.h"
#include "minigames/satisfying/candy_fruit_rhythm/RythmAnimBase.h"
#include "minigames/satisfying/candy_fruit_rhythm/RythmBoxPlayer.h"
#include "minigames/satisfying/candy_fruit_rhythm/RythmBoxSceneBuilder.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Parvand::Game1::RythmBoxPlayer;
using Parvand::Game1::RythmBoxSceneBuilder;

class RythmBoxRoadTest : public testsupport::ChallengeTileTest {
protected:
    RythmBoxPlayer* P() { return Find<RythmBoxPlayer>(); }
    // Pad i on screen: two columns 4 units apart, rows 3.6 units apart from the top, 120 pixels a unit.
    static engine::Vector2 PadAt(int i) {
        return {i % 2 == 0 ? 300.0f : 780.0f, 1392.0f - 432.0f * static_cast<float>(i / 2)};
    }
    int Played(int song, int note) {
        std::string name = std::string("RythmBox_Song").append(std::to_string(song)).append("_Note");
        return E().System<engine::AudioSystem>().CountStarts(name.append(std::to_string(note)));
    }
    int PlayedAll() {
        int n = 0;
        for (int s = 0; s < 3; ++s)
            for (int i = 0; i < RythmBoxSceneBuilder::kSongNotes[s]; ++i) n += Played(s, i);
        return n;
    }
    void Press(int pad) {
        engine::UiDriver(E()).ClickAt(PadAt(pad));
        RunFrames(2);
    }
};

TEST_F(RythmBoxRoadTest, TapsOnAnyPadPlayTheSongInOrderAndAFinishedSongDrawsANewOne) {
    StartApp();
    ClickTile(RythmBoxPlayer::kWord, RythmBoxPlayer::kTitle);
    RythmBoxPlayer* p = P();
    ASSERT_NE(p, nullptr);
    int song = p->CurrentSong();
    ASSERT_GE(song, 0);
    int notes = RythmBoxSceneBuilder::kSongNotes[song];
    // Every note of the song once, in order, whichever pad is tapped.
    for (int n = 0; n < notes; ++n) {
        EXPECT_EQ(p->CurrentSong(), song);
        EXPECT_EQ(p->CurrentNoteIndex(), n);
        Press(n % RythmBoxSceneBuilder::kPads);
        EXPECT_EQ(Played(song, n), 1) << n;
        if (n + 1 < notes) {
            EXPECT_EQ(Played(song, n + 1), 0) << n;
        }
    }
    // The song is used up: the next tap plays the first note of a freshly drawn song.
    EXPECT_EQ(p->CurrentNoteIndex(), 0);
    int next = p->CurrentSong();
    int before = Played(next, 0);
    Press(3);
    EXPECT_EQ(Played(next, 0), before + 1);

    // A held pad shows its pressed look until released; the squashing pad shrinks while held.
    auto* spritePad = static_cast<Parvand::Game1::RythmAnimSprite*>(p->pads[0].get());
    engine::UiDriver driver(E());
    engine::Input& input = *engine::Input::Current();
    input.InjectMouseDown(0, PadAt(0));
    RunFrames(3);
    EXPECT_TRUE(spritePad->IsPressed());
    EXPECT_EQ(spritePad->spriteRenderer->sprite->name, "RythmBox_PadPressed0");
    input.InjectMouseUp(0, PadAt(0));
    RunFrames(3);
    EXPECT_FALSE(spritePad->IsPressed());
    EXPECT_EQ(spritePad->spriteRenderer->sprite->name, "RythmBox_Pad0");
    // The tween pad plays its pressed tween components while held and its released ones after.
    auto* tweenPad = static_cast<Parvand::Game1::RythmAnimTween*>(p->pads[1].get());
    ASSERT_EQ(tweenPad->listTweenPressed.size(), 1u);
    input.InjectMouseDown(0, PadAt(1));
    RunSeconds(0.2);
    EXPECT_NEAR(tweenPad->transform()->localScale().x, 0.82f, 1e-3f);
    input.InjectMouseUp(0, PadAt(1));
    RunFrames(2);
    EXPECT_GT(tweenPad->transform()->localScale().x, 0.82f);
    RunSeconds(0.2);
    EXPECT_NEAR(tweenPad->transform()->localScale().x, 1.0f, 1e-3f);

    // The automatic player plays a whole song and leaves the taps' place alone.
    int index = p->CurrentNoteIndex();
    int tapSong = p->CurrentSong();
    int total = PlayedAll();
    ASSERT_TRUE(driver.Click("RythmBoxCanvas/BtnAutoPlay"));
    RunSeconds(3.0);
    EXPECT_GE(PlayedAll() - total, 4);  // the shortest song has four notes
    EXPECT_EQ(p->CurrentNoteIndex(), index);
    EXPECT_EQ(p->CurrentSong(), tapSong);

    // Home and back after a restart: the toy starts on a fresh song, nothing is kept.
    HomeFromBar();
    RestartApp();
    StartApp();
    ClickTile(RythmBoxPlayer::kWord, RythmBoxPlayer::kTitle);
    ASSERT_NE(P(), nullptr);
    EXPECT_EQ(P()->CurrentNoteIndex(), 0);
}

TEST_F(RythmBoxRoadTest, ASingleNoteSongDrawsAgainAfterEveryTapAndNoSongsLeaveTheTapsSilent) {
    StartApp();
    ClickTile(RythmBoxPlayer::kWord, RythmBoxPlayer::kTitle);
    RythmBoxPlayer* p = P();
    ASSERT_NE(p, nullptr);
    Parvand::Game1::DataRythmBox one;
    one.listNoteOfSong.push_back(p->listDataRythmBox[0].listNoteOfSong[0]);
    p->listDataRythmBox = {one};
    p->GetNewSong();
    for (int i = 0; i < 3; ++i) Press(i);
    EXPECT_EQ(Played(0, 0), 3);
    EXPECT_EQ(p->CurrentNoteIndex(), 0);
    p->listDataRythmBox.clear();
    p->GetNewSong();
    Press(1);
    EXPECT_EQ(Played(0, 0), 3);
    EXPECT_EQ(p->CurrentSong(), -1);
}

}  // namespace
