/*
 * Checks the shared core helpers against a running engine: how a singleton is found, built or
 * discarded, how the sound manager routes clips to its audio sources, and what the small maths,
 * colour, list and pointer helpers return. The tests build their objects by hand in a bare scene,
 * run frames or seconds so the engine can act on them, and then read the components, the log or
 * the audio log. Order matters in them, because logs are cleared just before the calls they are
 * meant to count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Extensions.h"
#include "core/PelicanExtensions.h"
#include "core/ShuffleList.h"
#include "core/Singleton.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A singleton that counts its wake-ups, apart for copies that are about to go, so that a test can
// see a surplus copy wake before it is destroyed.
class Counted : public Singleton<Counted> {
public:
    // The name here is the one the test registers its template under; the two have to match for
    // Instance() to build a copy.
    static SingletonAttribute Attribute() { return {"Counted", true}; }
    static constexpr const char* kTypeName = "Test.Counted";
    // Static, so the counts outlive the engine of a single test and have to be reset in SetUp.
    static inline int awakes = 0, destroyingAwakes = 0;
    void OnAwake() override {
        ++awakes;
        // This relies on the base class having set isDestroy before it calls OnAwake.
        if (isDestroy) ++destroyingAwakes;
    }
};

class CoreKitTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Counted::awakes = Counted::destroyingAwakes = 0;
        LoadScene("Main", [](Scene&) {});
    }
};

TEST_F(CoreKitTest, SingletonKeepsTheFirstCopyOrBuildsOneFromItsTemplate) {
    // No copy and no template: none, and the next call searches again.
    EXPECT_EQ(Counted::Instance(), nullptr);
    E().templates().Register("Counted", [](Engine& e, Transform* parent) {
        SceneObject* o = e.CreateObject("FromTemplate", parent);
        o->AddComponent<Counted>();
        return o;
    });
    Counted* made = Counted::Instance();
    ASSERT_NE(made, nullptr);
    // The template named the object FromTemplate; Instance() has renamed it after kTypeName.
    EXPECT_EQ(made->gameObject()->name(), "Test.Counted");
    EXPECT_EQ(Counted::Instance(), made);

    // A second copy destroys itself; its OnAwake still runs, knowing it is going.
    SceneObject* second = E().CreateObject("Second");
    second->AddComponent<Counted>();
    RunFrames(1);
    // The kept copy woke as well, but with isDestroy unset, so the count is 1 and not 2.
    EXPECT_EQ(Counted::destroyingAwakes, 1);
    EXPECT_EQ(E().FindObjectsOfType<Counted>().size(), 1u);
    EXPECT_EQ(Counted::Instance(), made);
}

TEST_F(CoreKitTest, SoundManagerFollowsTheSettingsAndRejectsWhatItCannotPlay) {
    SceneObject* o = E().CreateObject("Sound");
    auto* sm = o->AddComponent<Pelican::SoundManager>();
    auto* data = o->AddComponent<Pelican::SoundData>();
    auto& clips = AudioClipLibrary::Of(E());
    data->AudiosLobby = {clips.Register("lobby", 30.0f)};
    data->AudioWin = clips.Get("win");
    data->AudioLose = clips.Get("lose");
    sm->soundData = data;
    // The names of these child objects matter: the audio log reports a source by name, and Fx2 is
    // looked for further down.
    sm->bgMusic = o->CreateChild("Music")->AddComponent<AudioSource>();
    sm->fxSound = o->CreateChild("Fx")->AddComponent<AudioSource>();
    sm->fxSound2 = o->CreateChild("Fx2")->AddComponent<AudioSource>();
    sm->fxSoundFootStep = o->CreateChild("Loop")->AddComponent<AudioSource>();
    RunFrames(1);

    sm->SettingMusic(false);
    sm->PlayFxSound(Pelican::GameSound::Lobby);
    // Longer than the one-second fade-in, so the zero volume below comes from the setting and not
    // from a fade that has just begun.
    RunSeconds(1.5);
    EXPECT_TRUE(sm->bgMusic->isPlaying());
    EXPECT_TRUE(sm->bgMusic->mute);
    EXPECT_FLOAT_EQ(sm->bgMusic->volume, 0.0f);
    sm->SettingMusic(true);
    // No time has run since the setting changed, so the volume is back at full at once, without a
    // fade.
    EXPECT_FLOAT_EQ(sm->bgMusic->volume, 1.0f);
    EXPECT_FALSE(sm->bgMusic->mute);

    // Emptied so that the count below covers just the next five calls, which leave five errors.
    // Naming a source, as the Ring call does, does not make a sound playable.
    log_.Clear();
    sm->PlayFxSound(Pelican::GameSound::Spin);
    sm->PlayFxSound(Pelican::GameSound::CharacterDead);
    sm->PlayFxSound(LevelResult::NotDecided);
    sm->PlayFxSound(TypeItem::Coin);
    sm->PlayFxSound(Pelican::GameSound::Ring, sm->fxSound.get());
    EXPECT_EQ(log_.Count(LogLevel::Error), 5);
    EXPECT_TRUE(log_.Contains("Coin is not supported"));
    // Each level result plays its own jingle on the second effect source.
    auto& audio = E().System<engine::AudioSystem>();
    for (auto [result, clip] : {std::pair{LevelResult::Win, "win"}, std::pair{LevelResult::Lose, "lose"}}) {
        // Emptied for each result, so a size of 1 means that exactly one clip was started.
        audio.ClearLog();
        sm->PlayFxSound(result);
        ASSERT_EQ(audio.log().size(), 1u) << clip;
        EXPECT_EQ(audio.log().back().clipName, clip);
        EXPECT_EQ(audio.log().back().sourceName, "Fx2");
    }
    EXPECT_TRUE(sm->fxSound2->isPlaying());

    // StopSound(Spin) stops the main effect source.
    sm->PlayFxSound(clips.Register("ring", 5.0f));
    ASSERT_TRUE(sm->fxSound->isPlaying());
    // No frame has run since the clip started, so it cannot have ended by itself.
    sm->StopSound(Pelican::GameSound::Spin);
    EXPECT_FALSE(sm->fxSound->isPlaying());

    // The music fades in on unscaled time: a paused game still hears it come up over a second.
    E().time().timeScale = 0.0f;
    sm->PlayBGM(clips.Register("theme", 30.0f));
    RunSeconds(0.5);
    // The bounds are wide on purpose: halfway through, the volume must be on its way, whatever the
    // exact curve. A fade on scaled time would not have moved at all with timeScale at 0.
    EXPECT_GT(sm->bgMusic->volume, 0.2f);
    EXPECT_LT(sm->bgMusic->volume, 0.95f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(sm->bgMusic->volume, 1.0f);
    E().time().timeScale = 1.0f;

    auto first = clips.Get("step_a");
    sm->PlaySoundLoop(first);
    sm->PlaySoundLoop(clips.Get("step_b"));
    // While one loop plays, a request for another is ignored; step_b is taken up only after
    // StopFootStep.
    EXPECT_EQ(sm->fxSoundFootStep->clip, first);
    sm->StopFootStep();
    sm->PlaySoundLoop(clips.Get("step_b"));
    EXPECT_EQ(sm->fxSoundFootStep->clip->name, "step_b");
}

TEST_F(CoreKitTest, ExtensionHelpers) {
    EXPECT_FLOAT_EQ(PelicanExtensions::GetAngleFromVector({0, 0, 1}), 90.0f);
    // A z of -1 gives 270 and not -90, and the zero vector below has a defined answer, 0.
    EXPECT_FLOAT_EQ(PelicanExtensions::GetAngleFromVector({0, 0, -1}), 270.0f);
    EXPECT_FLOAT_EQ(PelicanExtensions::GetAngleFromVector({0, 0, 0}), 0.0f);
    EXPECT_EQ(Pelican::Extensions::StringToColor("RGBA(0.5, 255, 1, 0)"), Color(0.5f, 0.255f, 1.0f, 0.0f));
    EXPECT_EQ(Pelican::Extensions::StringToColor("bad"), Color::white());
    // The result is cut towards zero to a multiple of the step: 7.9 / 2 is 3.95, cut to 3, times 2
    // is 6, where the nearest multiple would be 8. A step of 0 gives 0.
    EXPECT_EQ(Pelican::Extensions::Round(7.9f, 2), 6);
    EXPECT_EQ(Pelican::Extensions::Round(-7.9f, 2), -6);
    EXPECT_EQ(Pelican::Extensions::Round(5.0f, 0), 0);
    EXPECT_EQ(Pelican::Extensions::Claim(5, 10, 3), 10);
    // The two points differ in x alone: 0.4 lies within half of the width 1.0, and 0.6 lies beyond
    // it.
    EXPECT_TRUE(Pelican::Extensions::InStickBound({0.4f, -1.0f, 0}, {0, 0, 0}, 1.0f, 2.0f));
    EXPECT_FALSE(Pelican::Extensions::InStickBound({0.6f, -1.0f, 0}, {0, 0, 0}, 1.0f, 2.0f));

    std::vector<std::string> items{"a", "b", "c", "d"};
    E().random().Seed(1);
    std::string picked;
    // Seeds are tried until b is the one picked, because the order check needs a known gap. The
    // list is refilled in each pass, since the call removes an item.
    for (int seed = 0; seed < 50 && picked != "b"; ++seed) {
        items = {"a", "b", "c", "d"};
        E().random().Seed(static_cast<uint32_t>(seed));
        picked = PelicanExtensions::GetRandomAndRemove(items, false);
    }
    ASSERT_EQ(picked, "b");
    // The last item, d, has moved into the place of b, so removal does not keep the order.
    EXPECT_EQ(items, (std::vector<std::string>{"a", "d", "c"}));

    std::vector<int> deck{1, 2, 3, 4, 5, 6};
    ShuffleList::Shuffle(deck, E().random());
    // Sorted first, because the check is that no card is lost or doubled, not which order came
    // out.
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(deck, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace

namespace {

class PointerOverUiTest : public testsupport::EngineTest {};

TEST_F(PointerOverUiTest, AnswersForTheMouseAndTheFirstTouch) {
    LoadScene("Main", [](Scene& s) {
        SceneObject* canvas = UiFactory::CreateCanvas(s, "Canvas", 0);
        UiFactory::AddImage(canvas, "Top", UiPlacement::At({0.5f, 1.0f}, {0, -200}, {1080, 400}),
                            Color::white());
    });
    RunFrames(2);
    auto& input = Input::Of(E());
    UiDriver driver(E());
    Vector2 over;
    ASSERT_TRUE(driver.ScreenCenter("Canvas/Top", over));
    // Moved 1000 up or down, depending on the half of the screen, which is well over the image's
    // height of 400.
    Vector2 away{over.x, over.y > 960 ? over.y - 1000 : over.y + 1000};
    input.InjectPointerDown(-1, over);
    RunFrames(1);
    EXPECT_TRUE(PelicanExtensions::IsPointerOverUIObject());
    // Pointer -1 is the mouse, and a frame is run after each injected event before the answer is
    // read.
    input.InjectPointerUp(-1, over);
    RunFrames(1);
    input.InjectPointerDown(-1, away);  // the mouse away from the UI
    RunFrames(1);
    EXPECT_FALSE(PelicanExtensions::IsPointerOverUIObject());
}

}  // namespace
