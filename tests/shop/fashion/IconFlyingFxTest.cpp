/*
 * Runs the icon-flight effect on a simulated clock and compares icon places, scales and callback
 * counts with the expected timeline. The fixture lays out five icons, has each record its layout,
 * and hands them over in index order, so sprite n of a play belongs to icon n. Each test starts a
 * play and lets time pass with RunSeconds or RunFrames. Time adds up across those calls, so
 * changing one duration shifts the later checks of the same test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utilities/IconSetup.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shop/fashion/FashionContent.h"
#include "shop/fashion/IconFlyingFx.h"
#include "tests/support/EngineFixture.h"

using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector3;

namespace {

// Five resting icons in a start group, a destination marker far to the right and a target to pulse.
class IconFlyingFxTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Scene* scene = LoadScene("Fx", [](engine::Scene&) {});
        engine::SceneObject* canvas = UiFactory::CreateCanvas(*scene, "Canvas");
        engine::SceneObject* group =
            UiFactory::AddPanel(canvas, "Start", UiPlacement::Center({0, 0}, {10, 10}));
        fx = group->AddComponent<Pelican::IconFlyingFx>();
        fx->parentStartIcons = group;
        fx->targetPosition =
            UiFactory::AddPanel(canvas, "Target", UiPlacement::Center({400, 0}, {10, 10}))->transform();
        fx->targetShakeIcon =
            UiFactory::AddPanel(canvas, "Pulse", UiPlacement::Center({400, 0}, {100, 100}))->transform();
        for (int i = 0; i < 5; ++i) {
            std::string name = "Icon";
            name.append(std::to_string(i));
            // Icons differ only in y, 20 apart: icon 1 rests at 20 and icon 2 at 40, the values
            // expected back from ResetPoint.
            engine::Image* icon =
                UiFactory::AddImage(group, name, UiPlacement::Center({0, 20.0f * i}, {80, 80}), "");
            icon->transform()->setLocalScale({0, 0, 0});
            icon->gameObject()->SetActive(false);  // the layout is captured, not reset
            // The component joins while the icon is off; its flag is cleared and the layout
            // captured before the icon is switched on again.
            auto* setup = icon->gameObject()->AddComponent<Pelican::Utilities::IconSetup>();
            setup->isSetOnEnable = false;
            setup->SetupPosition();
            icon->gameObject()->SetActive(true);
            fx->presetIcons.push_back(setup);
        }
    }
    float Scale(int i) { return fx->presetIcons[i]->transform()->localScale().x; }
    Vector3 Pos(int i) { return fx->presetIcons[i]->transform()->position(); }
    engine::SpriteRef Sprite(const char* name) { return Pelican::FashionContent::Icon(name, {1, 1, 1, 1}); }

    Pelican::IconFlyingFx* fx = nullptr;
};

TEST_F(IconFlyingFxTest, IconsPlayStaggeredFromThePlayCallAndOnlyThoseGivenASprite) {
    std::vector<Vector3> rest;
    for (int i = 0; i < 5; ++i) rest.push_back(Pos(i));
    fx->PlayFx({Sprite("a"), Sprite("b"), Sprite("c")});
    EXPECT_TRUE(fx->IsPlaying());
    // Scale-ins at 0, 0.1 and 0.2 s; take-offs at 0.5, 0.6 and 0.7 s.
    struct Sample {
        // Seconds since PlayFx, not since the previous sample.
        double at;
        bool grown[3];
        bool flying[3];
    };
    // Each sample lies between two events. At 0.58 s icon 0 has flown for 0.08 s while icon 1 is
    // still 0.02 s short of its take-off at 0.6 s.
    const Sample samples[] = {{0.05, {true, false, false}, {false, false, false}},
                              {0.15, {true, true, false}, {false, false, false}},
                              {0.25, {true, true, true}, {false, false, false}},
                              {0.58, {true, true, true}, {true, false, false}},
                              {0.68, {true, true, true}, {true, true, false}},
                              {0.78, {true, true, true}, {true, true, true}}};
    double now = 0;
    for (const Sample& s : samples) {
        // RunSeconds takes a duration, so the step is a difference, such as 0.15 - 0.05 = 0.1 s.
        RunSeconds(s.at - now);
        now = s.at;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(std::to_string(s.at) + " s, icon " + std::to_string(i));
            EXPECT_EQ(Scale(i) > 0.01f, s.grown[i]);
            EXPECT_EQ(Pos(i).x - rest[i].x > 0.01f || Pos(i).x - rest[i].x < -0.01f, s.flying[i]);
        }
    }
    RunSeconds(3.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Pos(i).x, fx->targetPosition->position().x, 0.01f) << i;
        EXPECT_NEAR(Scale(i), 0.0f, 1e-4f) << i;
    }
    // Three sprites reach icons 0 to 2, so icons 3 and 4 must keep their zero scale and place and
    // hold no sprite.
    for (int i = 3; i < 5; ++i) {
        EXPECT_EQ(Scale(i), 0.0f) << i;
        EXPECT_EQ(Pos(i).x, rest[i].x) << i;
        EXPECT_EQ(fx->presetIcons[i]->GetComponent<engine::Image>()->sprite(), nullptr) << i;
    }
    // The timeline's end: the start group goes, the pulsed target is back at its scale.
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_FALSE(fx->parentStartIcons->activeSelf());
    EXPECT_FLOAT_EQ(fx->targetShakeIcon->localScale().x, 1.0f);
}

TEST_F(IconFlyingFxTest, TheLandingCallbackRunsOnceWhenTheFirstIconArrivesAndTheTargetPulsesMeanwhile) {
    int landed = 0;
    Vector3 from{-300, 200, 0}, to{350, -250, 0};
    // This overload takes both end points, so after one frame icon 0 stands at `from` rather than
    // at its resting place.
    fx->PlayFx(Sprite("a"), from, to, [&] { ++landed; });
    RunFrames(1);
    EXPECT_NEAR(Pos(0).x, from.x, 0.01f);
    RunSeconds(1.15);
    EXPECT_EQ(landed, 0);
    EXPECT_FLOAT_EQ(fx->targetShakeIcon->localScale().x, 1.0f);  // the pulse starts at 1.2 s
    // The clock is now a little over 1.35 s: the icon landed at 1.3 s, and the pulse begun at 1.2
    // s is still swinging, so the scale is above 1.
    RunSeconds(0.2);
    EXPECT_EQ(landed, 1);  // 0.5 s delay plus the 0.8 s flight
    EXPECT_NEAR(Pos(0).x, to.x, 0.01f);
    EXPECT_NEAR(Pos(0).y, to.y, 0.01f);
    EXPECT_GT(fx->targetShakeIcon->localScale().x, 1.0f);
    RunSeconds(1.0);  // ten half-pulses of 0.1 s end at 2.2 s
    EXPECT_FLOAT_EQ(fx->targetShakeIcon->localScale().x, 1.0f);
    EXPECT_EQ(landed, 1);

    // A later play without a callback owes nothing.
    fx->PlayFx(std::vector<engine::SpriteRef>{Sprite("b")});
    // Long enough for the second play to land, so a callback kept from the first would raise the
    // count to 2.
    RunSeconds(3.0);
    EXPECT_EQ(landed, 1);
}

TEST_F(IconFlyingFxTest, ANewPlayEndsTheRunningOneAndItsOwedCallbackStillRuns) {
    std::vector<std::string> landed;
    fx->PlayFx(Sprite("a"), {0, 0, 0}, {400, 0, 0}, [&] { landed.push_back("first"); });
    RunSeconds(0.7);
    fx->PlayFx(Sprite("b"), {0, 0, 0}, {-400, 0, 0}, [&] { landed.push_back("second"); });
    // No time has passed since the second call, so the first callback must have run inside PlayFx
    // itself.
    EXPECT_EQ(landed, std::vector<std::string>{"first"});
    EXPECT_TRUE(fx->IsPlaying());
    // The end of a play switches the start group off, so the new play has to have it on again.
    EXPECT_TRUE(fx->parentStartIcons->activeSelf());
    RunSeconds(1.4);
    EXPECT_EQ(landed, (std::vector<std::string>{"first", "second"}));
    EXPECT_NEAR(Pos(0).x, -400.0f, 0.01f);
}

TEST_F(IconFlyingFxTest, PositionListsPlaceTheIconsAndResetPointRestoresTheLayout) {
    // The size is changed on purpose; the 80 checked below shows that PlayFx puts the captured
    // size back.
    fx->presetIcons[1]->GetComponent<engine::RectTransform>()->setSizeDelta({10, 10});
    // There are three start points but two sprites: icons 0 to 2 are all placed, and only 0 and 1
    // fly. The last argument moves the target marker itself.
    fx->PlayFx({Sprite("a"), Sprite("b")}, {{-100, 50, 0}, {-200, 60, 0}, {-300, 70, 0}}, {0, -500, 0});
    RunFrames(1);
    EXPECT_NEAR(Pos(0).x, -100.0f, 0.01f);
    EXPECT_NEAR(Pos(1).x, -200.0f, 0.01f);
    EXPECT_NEAR(fx->targetPosition->position().y, -500.0f, 0.01f);
    EXPECT_EQ(fx->presetIcons[1]->GetComponent<engine::RectTransform>()->sizeDelta().x, 80.0f);
    EXPECT_NEAR(Pos(2).x, -300.0f, 0.01f);  // placed, though it has no sprite to play
    RunSeconds(3.0);
    EXPECT_NEAR(Pos(1).y, -500.0f, 0.01f);
    EXPECT_NEAR(Pos(2).x, -300.0f, 0.01f);
    fx->ResetPoint();
    EXPECT_EQ(fx->presetIcons[1]->GetComponent<engine::RectTransform>()->anchoredPosition().y, 20.0f);
    EXPECT_EQ(fx->presetIcons[2]->GetComponent<engine::RectTransform>()->anchoredPosition().y, 40.0f);
}

}  // namespace
