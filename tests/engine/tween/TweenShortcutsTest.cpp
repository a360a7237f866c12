/*
 * Checks the shortcuts that tween properties of scene objects, and the component that plays such a
 * tween by itself. Unlike tests that step a tween manager directly, these run whole engine frames
 * with RunSeconds, so object destruction and the engine's time scale take part.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class TweenShortcutsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scene starts empty, so the root count at the end of a test depends on the objects it
        // created.
        LoadScene("Main", [](Scene&) {});
    }
};

TEST_F(TweenShortcutsTest, PropertyTweensReachTheirEndAndDieWithTheirObject) {
    SceneObject* o = E().CreateObject("Panel");
    auto* rt = o->AddComponent<RectTransform>();
    auto* group = o->AddComponent<CanvasGroup>();
    auto* image = o->AddComponent<Image>();
    Tweens::DOAnchorPos(rt, {100, -50}, 0.5f);
    Tweens::DOFade(group, 0.0f, 0.5f).SetUpdate(true);
    Tweens::DOFillAmount(image, 0.25f, 0.5f);
    Tweens::DOScale(o->transform(), 2.0f, 0.5f);
    RunSeconds(0.6);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(100, -50));
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    // The single number scales all three axes alike.
    EXPECT_EQ(o->transform()->localScale(), Vector3(2, 2, 2));

    Tweens::DOMoveX(o->transform(), 10.0f, 1.0f);
    RunSeconds(0.2);
    // The object goes after 0.2 s of a 1 s move, while the tween is still running.
    E().Destroy(o);
    RunSeconds(1.0);  // the tween on the destroyed object goes away without touching it
    EXPECT_EQ(E().scenes().GetActiveScene()->rootCount(), 0);
}

TEST_F(TweenShortcutsTest, UnscaledTweensMoveWhileTheGameIsPaused) {
    SceneObject* o = E().CreateObject("Group");
    auto* group = o->AddComponent<CanvasGroup>();
    Tweens::DOFade(group, 0.0f, 0.5f);
    auto* other = E().CreateObject("Other")->AddComponent<CanvasGroup>();
    Tweens::DOFade(other, 0.0f, 0.5f).SetUpdate(true);
    // Scaled time stops here, before any frame has run, so the first group keeps its alpha of 1
    // while the second fades on unscaled time.
    E().time().timeScale = 0.0f;
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(other->alpha(), 0.0f);
}

TEST_F(TweenShortcutsTest, TweenAnimationComponentsAnimateTheirTargetAndRewind) {
    SceneObject* o = E().CreateObject("Popup");
    auto* group = o->AddComponent<CanvasGroup>();
    // The fade takes its start from the current alpha, so 0 is also the value that the rewind
    // returns to.
    group->setAlpha(0.0f);
    auto* fade = o->AddComponent<TweenAnimation>();
    fade->animationType = TweenAnimationType::Fade;
    fade->endValueFloat = 1.0f;
    fade->duration = 0.3f;
    RunSeconds(0.5);  // auto-play from the first frame
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // The fade ended at 0.3 s but can still be rewound and replayed, so the component's tween
    // outlives its completion.
    fade->DOSmoothRewind();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    fade->DOPlayForward();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

}  // namespace
