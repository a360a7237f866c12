#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/satisfying/task_collection/InteractSender.h"
#include "minigames/satisfying/task_collection/OrganizeItemSlot.h"
#include "minigames/satisfying/task_collection/PaperPaintSound.h"
#include "minigames/satisfying/task_collection/SoundManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Minigame::Moravinth;
using Type = MoravinthSoundType;

// The collection's player with its bank and channels, in a scene of its own.
class CollectionSoundTest : public testsupport::EngineTest {
protected:
    void Build() {
        LoadScene("Collection", [](engine::Scene&) {});
        engine::SceneObject* o = E().CreateObject("SoundManager");
        auto* bank = o->AddComponent<SoundDataMoravinth>();
        bank->LoadAll();
        player = o->AddComponent<SoundManager>();
        player->soundData = bank;
        auto source = [o](const char* name) {
            auto* s = o->CreateChild(name)->AddComponent<engine::AudioSource>();
            s->playOnAwake = false;
            return s;
        };
        player->fxSound = source("Fx");
        player->fxSoundMax = source("Max");
        player->fxSoundMin = source("Min");
        player->fxSoundFootStep = source("General");
        player->bgMusic = source("Music");
        RunFrames(1);
    }
    int Starts(Type type) {
        return E().System<engine::AudioSystem>().CountStarts(std::string("Moravinth_") +
                                                             SoundDataMoravinth::NameOf(type));
    }
    SoundManager* player = nullptr;
};

TEST_F(CollectionSoundTest, LoopsGoToTheirChannelOnceAndTheSoundSettingSilencesAllButTheGeneralLoop) {
    Build();
    struct Route {
        Type type;
        engine::AudioSource* channel;
    };
    for (Route r :
         {Route{Type::LauMangNhen, player->fxSoundMax.get()},
          Route{Type::TuoiXaPhong, player->fxSoundMax.get()},
          Route{Type::LauXaPhong, player->fxSoundMin.get()}, Route{Type::XaNuoc, player->fxSoundMin.get()},
          Route{Type::DanhRang, player->fxSoundFootStep.get()}}) {
        SCOPED_TRACE(SoundDataMoravinth::NameOf(r.type));
        player->PlayLoopSfx(r.type);
        player->PlayLoopSfx(r.type);  // the same clip again: kept, not restarted
        EXPECT_EQ(Starts(r.type), 1);
        EXPECT_TRUE(r.channel->isPlaying());
        EXPECT_TRUE(r.channel->loop);
        EXPECT_EQ(r.channel->clip, player->GetClipByType(r.type));
        player->StopLoopSfx2();
        EXPECT_FALSE(r.channel->isPlaying());
    }
    player->PlaySfx(static_cast<Type>(kMoravinthSoundCount));  // no such sound
    EXPECT_EQ(player->GetClipByType(static_cast<Type>(-1)), nullptr);
    EXPECT_EQ(E().System<engine::AudioSystem>().log().size(), 5u);

    E().prefs().SetInt("SoundSetting", 0);
    Build();  // the setting is read when the player starts
    E().System<engine::AudioSystem>().ClearLog();
    player->PlaySfx(Type::Plus);
    player->PlayLoopSfx(Type::XaNuoc);
    EXPECT_TRUE(E().System<engine::AudioSystem>().log().empty());
    player->PlayLoopSfx2(Type::MaySayToc);  // the general loop takes no notice of the setting
    EXPECT_EQ(Starts(Type::MaySayToc), 1);
    EXPECT_TRUE(player->fxSoundFootStep->loop);
}

// A canvas's loop fades in while strokes come, fades out 0.15 s after the last one and stops; a stroke
// during the fade-out brings it back without starting the clip again.
TEST_F(CollectionSoundTest, APaintingLoopFadesInWhileStrokesComeAndOutWhenTheyStop) {
    Build();
    auto* paint = E().CreateObject("Canvas")->AddComponent<PaperPaintSound>();
    paint->loopSound = Type::DanhRang;
    engine::AudioSource* general = player->fxSoundFootStep.get();
    RunFrames(1);
    for (int i = 0; i < 6; ++i) {  // a tenth of a second of strokes
        paint->OnModified(false);
        RunFrames(1);
    }
    EXPECT_TRUE(paint->isDrawing());
    EXPECT_NEAR(general->volume, 5.0f * 6 / 60.0f, 0.02f);
    for (int i = 0; i < 12; ++i) {
        paint->OnModified(false);
        RunFrames(1);
    }
    EXPECT_FLOAT_EQ(general->volume, 1.0f);
    RunSeconds(0.1);  // the last stroke is still fresh
    EXPECT_FLOAT_EQ(general->volume, 1.0f);
    RunSeconds(0.1);
    EXPECT_LT(general->volume, 1.0f);
    paint->OnModified(false);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(general->volume, 1.0f);
    EXPECT_EQ(Starts(Type::DanhRang), 1);
    RunSeconds(0.6);
    EXPECT_FALSE(paint->isDrawing());
    EXPECT_FALSE(general->isPlaying());
    EXPECT_FLOAT_EQ(general->volume, 1.0f);  // reset for the next stroke
    paint->OnModified(true);                 // a preview is no stroke
    RunFrames(2);
    EXPECT_FALSE(paint->isDrawing());
}

// A drawer shows its open or closed picture, completes and sounds when it opens; a targeted receiver
// takes only its sender, sounds once and reverts at the next drop when it toggles.
TEST_F(CollectionSoundTest, ADrawerAndATargetedReceiverSoundAsTheyCompleteAndAGroupFadesOverSixTenths) {
    namespace mv = Quillo::Moravind;
    Build();
    engine::SceneObject* drawerObj = E().CreateObject("Drawer");
    auto* drawer = drawerObj->AddComponent<mv::DrawerCoverToggler>();
    drawer->visual = drawerObj->AddComponent<engine::SpriteRenderer>();
    auto open = std::make_shared<engine::Sprite>("open"), closed = std::make_shared<engine::Sprite>("closed");
    drawer->arrSprites = {open, closed};
    drawer->isCompleteWhileOpen = true;
    drawer->playSound = true;
    auto* bowl = E().CreateObject("Bowl")->AddComponent<mv::TargetedReceiver>();
    auto* sauce = E().CreateObject("Sauce")->AddComponent<mv::InteractSender>();
    auto* spoon = E().CreateObject("Spoon")->AddComponent<mv::InteractSender>();
    bowl->target = sauce;
    bowl->playSound = true;
    bowl->toggleable = true;
    auto* group = E().CreateObject("Steam")->AddComponent<mv::SpriteRendererAlphaGroup>();
    group->spriteRenderers = {group->gameObject()->AddComponent<engine::SpriteRenderer>()};
    RunFrames(2);

    EXPECT_EQ(drawer->visual->sprite, closed);
    EXPECT_FALSE(drawer->completed());
    drawer->Receive(nullptr);
    EXPECT_EQ(drawer->visual->sprite, open);
    EXPECT_TRUE(drawer->completed());
    EXPECT_EQ(Starts(drawer->openSound), 1);
    drawer->Receive(nullptr);
    EXPECT_EQ(drawer->visual->sprite, closed);
    EXPECT_EQ(Starts(drawer->openSound), 1);  // closing is silent

    bowl->Receive(spoon);
    bowl->Receive(nullptr);
    EXPECT_FALSE(bowl->completed());
    bowl->Receive(sauce);
    EXPECT_TRUE(bowl->completed());
    EXPECT_EQ(Starts(bowl->nuocChamSound), 1);
    bowl->Receive(sauce);
    EXPECT_FALSE(bowl->completed());
    EXPECT_EQ(Starts(bowl->nuocChamSound), 1);

    // Faded out the group's object goes inactive; a fade in wakes it first and takes 0.6 s.
    group->SetAlpha(0.0f);
    EXPECT_FALSE(group->gameObject()->activeSelf());
    group->TweenToAlpha(1.0f);
    EXPECT_TRUE(group->gameObject()->activeSelf());
    RunSeconds(0.3);
    EXPECT_GT(group->alpha, 0.1f);
    EXPECT_LT(group->alpha, 0.9f);
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(group->spriteRenderers[0]->color.a, 1.0f);
}

}  // namespace
