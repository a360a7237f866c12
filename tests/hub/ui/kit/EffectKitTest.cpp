/*
 * Exercises small visual helpers of the hub: sorting by height, parallax, drag forwarding, button
 * pops, a drifting image, a spectrum material and tab pages. A test puts a helper on an object,
 * drives it with frames, scrolling or input, and reads back the sorting order, transform, uvRect
 * or material it changed. Several objects are built inactive, filled in and only then switched on,
 * because their helper takes its settings when it is enabled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/texture/BuiltinTextures.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shader.h"
#include "engine/ui/UiPopAnimation.h"
#include "hub/ui/kit/effects/JumpButtonHelper.h"
#include "hub/ui/kit/effects/Parallaxing.h"
#include "hub/ui/kit/effects/PlayEffectOnenable.h"
#include "hub/ui/kit/effects/PropogateDrag.h"
#include "hub/ui/kit/effects/SortByYLive.h"
#include "hub/ui/kit/effects/SortByYOnceParent.h"
#include "hub/ui/kit/effects/SortingOrderByY.h"
#include "hub/ui/kit/effects/TabContainer.h"
#include "hub/ui/kit/effects/UIAudioSpectrumController.h"
#include "hub/ui/kit/effects/UIParallaxScroll.h"
#include "hub/ui/kit/effects/UIScrollGoBrrrrrrr.h"
#include "hub/ui/kit/effects/UISubtleParallax.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

class EffectKitTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas_ = MakeCanvas("Canvas")->gameObject();
    }
    // A 400 x 600 vertical scroll view over content of the given height, top-aligned.
    ScrollRect* ScrollView(float contentHeight) {
        // The object names matter: the drag test finds its button by the path
        // Canvas/View/Content/Item.
        Image* view = MakeImage(canvas_, "View", {0, 0}, {400, 600});
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        RectTransform* content = MakeRect(view->gameObject(), "Content", {0, 0}, {400, contentHeight});
        // With anchors and pivot at the top centre, an anchored y of 0 means scrolled to the top,
        // and a positive y is the distance the content has moved up.
        content->setAnchors({0.5f, 1}, {0.5f, 1});
        content->setPivot({0.5f, 1});
        content->setAnchoredPosition({0, 0});
        scroll->content = content;
        return scroll;
    }
    SceneObject* canvas_ = nullptr;
};

TEST_F(EffectKitTest, SortingOrdersFollowHeightThenXAndBadNumbersCountAsTheSmallest) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const float inf = std::numeric_limits<float>::infinity();
    // The orders fit the whole part of x, minus a hundred times y as a whole number, plus the
    // offset: x 1.7 at height 2 gives 1 - 200 = -199, and x -1.7 with offset 3 gives -1 + 3 = 2. A
    // number that does not fit an int counts as kMin. So 3e9 with offset -5 would fall below the
    // range and stays at kMin, while a y of minus infinity means subtracting kMin, which runs past
    // the top and stops at kMax.
    struct Case {
        float x, y;
        int offset, order;
    } cases[] = {
        {0.4f, 2.0f, 0, -200},  {1.7f, 2.0f, 0, -199},  // same height: further right is in front
        {0.4f, 1.99f, 0, -199}, {-1.7f, 0.0f, 3, 2},    // 0.01 lower is one higher; trunc toward zero
        {inf, 0.0f, 0, kMin},   {std::nanf(""), 0.0f, 0, kMin},
        {0.0f, -inf, 0, kMax},  {3e9f, 0.0f, -5, kMin},  // held inside the int range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(SortingOrderByY(c.x, c.y, c.offset), c.order);
    }
}

TEST_F(EffectKitTest, TheSortersOrderTheirRenderersByHeightLiveOnceOrForTheirChildren) {
    SceneObject* live = E().CreateObject("Live");
    live->transform()->setPosition({2.5f, 1.0f, 0});
    auto* skeleton = live->AddComponent<SkeletonAnimation>();
    auto* liveSort = live->AddComponent<SortByYLive>();
    liveSort->sortingOffset = 10;
    EXPECT_EQ(liveSort->renderComp.get(), skeleton) << "the skeleton's renderer is found when created";
    RunFrames(1);
    // Offset 10, x 2.5 cut to 2, and height 1 worth 100: the order is -88.
    EXPECT_EQ(skeleton->sortingOrder, 10 + 2 - 100);
    live->transform()->setPosition({0, -0.5f, 0});
    RunFrames(1);
    EXPECT_EQ(skeleton->sortingOrder, 10 + 50) << "followed every frame";

    SceneObject* once = E().CreateObject("Once");
    once->transform()->setPosition({1.0f, 0.3f, 0});
    auto* onceSprite = once->AddComponent<SpriteRenderer>();
    once->AddComponent<SortByYOnce>();
    SceneObject* parent = E().CreateObject("Parent");
    parent->transform()->setPosition({0, 0.2f, 0});
    auto* parentSprite = parent->AddComponent<SpriteRenderer>();
    auto* child = parent->CreateChild("Child")->AddComponent<SpriteRenderer>();
    // The null entry shows that the list may hold an empty reference without upsetting the others.
    parent->AddComponent<SortByYOnceParent>()->childrenSprites = {child, nullptr};
    RunFrames(1);
    // The test sets no offset, so the 5 is the one SortByYOnce starts with; x adds 1 and height
    // 0.3 takes away 30.
    EXPECT_EQ(onceSprite->sortingOrder, 5 + 1 - 30);
    EXPECT_EQ(parentSprite->sortingOrder, -20);
    // A child is drawn one step in front of its parent, hence -19 against -20.
    EXPECT_EQ(child->sortingOrder, -19);
    once->transform()->setPosition({0, -3, 0});
    RunFrames(1);
    EXPECT_EQ(onceSprite->sortingOrder, 5 + 1 - 30) << "set on the first frame only";
}

TEST_F(EffectKitTest, ParallaxLayersFollowTheirCameraOrScrollAndAnEffectPlaysAtEachEnable) {
    SceneObject* cam = E().CreateObject("Cam");
    cam->transform()->setPosition({4, 0, -10});
    SceneObject* layer = E().CreateObject("Layer");
    layer->SetActive(false);
    auto* parallax = layer->AddComponent<Parallaxing>();
    parallax->cam = cam;
    parallax->parallaxEffectMultiplier = 0.5f;
    layer->transform()->setPosition({1, 2, 3});
    layer->SetActive(true);
    // No frame runs between enabling the layer and this move, so the start places must have been
    // read on enabling. The camera goes from x 4 to 10, and half of those 6 units takes the layer
    // from 1 to 4; the camera's change in y is ignored.
    cam->transform()->setPosition({10, 7, -10});
    RunFrames(1);
    EXPECT_FLOAT_EQ(layer->transform()->position().x, 1 + 6 * 0.5f);
    EXPECT_FLOAT_EQ(layer->transform()->position().y, 2);

    ScrollRect* scroll = ScrollView(1800);
    auto* back = MakeRect(canvas_, "Back", {0, 0}, {400, 600})->gameObject()->AddComponent<RawImage>();
    // Starting at 0.25 rather than 0 shows that the scroll shift is added to the image's own
    // offset and does not replace it.
    back->uvRect = {0.0f, 0.25f, 1.0f, 1.0f};
    for (bool invert : {false, true}) {
        auto* scrollParallax = back->gameObject()->AddComponent<UIParallaxScroll>();
        scrollParallax->scrollRect = scroll;
        scrollParallax->parallaxBackground = back;
        scrollParallax->invertDirection = invert;
        // Gives the new component a frame to start while the content is still at the top, before
        // the scroll moves.
        RunFrames(1);
        scroll->content->setAnchoredPosition({0, 200});
        // The content was moved directly, so the event is raised by hand and the check needs no
        // further frame.
        scroll->onValueChanged.Invoke(scroll->normalizedPosition());
        // A scroll of 200 times 0.005 shifts the offset by 1, to 1.25, or to -0.75 when inverted.
        EXPECT_FLOAT_EQ(back->uvRect.y, 0.25f + (invert ? -1.0f : 1.0f) * 200 * 0.005f) << invert;
        EXPECT_FLOAT_EQ(back->uvRect.height, 1.0f);
        // Removed at once, so that the next round's component is the only one writing to this
        // uvRect; the offset and scroll position are then put back by hand.
        E().DestroyImmediate(scrollParallax);
        back->uvRect.y = 0.25f;
        scroll->content->setAnchoredPosition({0, 0});
    }

    SceneObject* burst = E().CreateObject("Burst");
    burst->SetActive(false);
    auto* particles = burst->AddComponent<ParticleSystem>();
    // With its own autoplay off, the particle system can be started here by PlayEffectOnenable
    // alone.
    particles->playOnAwake = false;
    burst->AddComponent<PlayEffectOnenable>();
    burst->SetActive(true);
    EXPECT_TRUE(particles->isPlaying());
    particles->Stop();
    burst->SetActive(false);
    burst->SetActive(true);
    EXPECT_TRUE(particles->isPlaying()) << "played again at the next enable";
}

TEST_F(EffectKitTest, ADragThatStartsOnAButtonScrollsTheViewAndDoesNotPressIt) {
    ScrollRect* scroll = ScrollView(2000);
    int clicks = 0;
    Button* button = MakeButton(scroll->content->gameObject(), "Item", {0, -150}, {300, 200}, &clicks);
    button->gameObject()->AddComponent<EventTrigger>();
    button->gameObject()->AddComponent<PropogateDrag>();
    RunFrames(1);

    Ui().Drag("Canvas/View/Content/Item", {0, 0}, {0, 200}, 6);
    EXPECT_EQ(clicks, 0);
    // Only a clear movement is asked for, since the content need not follow the full 200 of the
    // drag.
    EXPECT_GT(scroll->content->anchoredPosition().y, 50.0f);
    EXPECT_FALSE(button->interactable());
    RunFrames(4);
    EXPECT_FALSE(button->interactable());  // still off through the fourth frame
    RunFrames(1);
    EXPECT_TRUE(button->interactable());

    RunSeconds(2.0);  // let the inertia die down
    // A plain click works again afterwards, so the drag has left neither the button nor the view
    // blocked.
    ASSERT_TRUE(Ui().Click("Canvas/View/Content/Item"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EffectKitTest, TheSubtleParallaxMovesByTheHiddenLengthAndNotAtAllOverShortContent) {
    for (float height : {400.0f, 1800.0f}) {
        SCOPED_TRACE(height);
        ScrollRect* scroll = ScrollView(height);
        auto* back = MakeRect(canvas_, "Back", {0, 0}, {400, 600})->gameObject()->AddComponent<RawImage>();
        auto* parallax = back->gameObject()->AddComponent<UISubtleParallax>();
        parallax->scrollRect = scroll;
        parallax->targetRawImage = back;
        RunFrames(1);
        scroll->setVerticalNormalizedPosition(0.0f);  // the far end
        RunFrames(1);
        // Content of 1800 in a view of 600 hides 1200, so the far end shifts the image by 1200 /
        // 600 = 2. Content of 400 hides nothing and leaves the offset at 0.
        EXPECT_NEAR(back->uvRect.y, height > 600 ? (height - 600) / 600 : 0.0f, 1e-4f);
        E().Destroy(scroll->gameObject());
        E().Destroy(back->gameObject());
        // Lets the destroyed pair go before the next round builds another View and Back under the
        // same canvas.
        RunFrames(1);
    }
}

TEST_F(EffectKitTest, AReEnabledDriftResumesTheSameTween) {
    auto* raw = MakeRect(canvas_, "Drift", {0, 0}, {100, 100})->gameObject()->AddComponent<RawImage>();
    raw->gameObject()->SetActive(false);
    auto* drift = raw->gameObject()->AddComponent<UIScrollGoBrrrrrrr>();
    drift->_img = raw;
    // The drift is 0.5 per second: one second enabled reaches 0.5, the disabled second adds
    // nothing, and one more enabled second reaches 1.0. A second tween stacked on the first would
    // carry it further.
    drift->_x = 0.5f;
    raw->gameObject()->SetActive(true);
    RunSeconds(1.0);
    EXPECT_NEAR(raw->uvRect.x, 0.5f, 0.01f);
    raw->gameObject()->SetActive(false);
    RunSeconds(1.0);
    EXPECT_NEAR(raw->uvRect.x, 0.5f, 0.01f);
    raw->gameObject()->SetActive(true);
    RunSeconds(1.0);
    EXPECT_NEAR(raw->uvRect.x, 1.0f, 0.02f);  // one drift, not two on top of each other
}

TEST_F(EffectKitTest, PressingAButtonPopsItsPartsOutAndReleasingPopsThemBack) {
    int clicks = 0;
    Button* b = MakeButton(canvas_, "Jump", {0, 0}, {200, 200}, &clicks);
    SceneObject* icon = b->gameObject()->CreateChild("Icon");
    auto* pop = icon->AddComponent<UiPopAnimation>();
    b->gameObject()->AddComponent<JumpButtonHelper>()->jumpAnims = {pop};
    E().time().timeScale = 0.0f;  // a paused game still pops
    // Press and release are sent apart so that the pressed scale can be read in between; together
    // they still count as one click.
    Press(Screen({0, 0}));
    RunSeconds(0.2);
    EXPECT_NEAR(icon->transform()->localScale().x, 0.9f, 1e-3f);
    Release(Screen({0, 0}));
    RunSeconds(0.4);
    EXPECT_NEAR(icon->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EffectKitTest, TheSpectrumMakesItsMaterialOnceAndBakesTheCurve) {
    Image* image = MakeImage(canvas_, "Spectrum", {0, 0}, {400, 200});
    image->gameObject()->SetActive(false);
    auto* spectrum = image->gameObject()->AddComponent<UIAudioSpectrumController>();
    spectrum->useCurve = true;
    spectrum->customCurve = AnimationCurve::Linear(0, 0, 1, 1);
    image->gameObject()->SetActive(true);
    // Read straight after enabling, with no frame run, so the material has to be made during the
    // enabling itself.
    MaterialRef own = image->material;
    ASSERT_TRUE(own);
    EXPECT_EQ(own->shaderName(), "UI/AudioSpectrumUI");
    // The test has not set a column count, so 32 is the component's starting value.
    EXPECT_FLOAT_EQ(own->GetFloat("_ColumnCount"), 32.0f);
    EXPECT_FLOAT_EQ(own->GetFloat("_UseCurve"), 1.0f);
    TextureRef curve = own->GetTextureRef("_CurveTex");
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->width(), 64);
    EXPECT_EQ(curve->wrapMode, TextureWrapMode::Clamp);
    // The curve is linear over 64 texels, so texel i holds i / 63 of full brightness: 0 at the
    // left end, 255 / 3 = 85 at texel 21 and 255 at the right end. A difference of 1 is allowed
    // for rounding.
    for (int i : {0, 21, 63}) {
        Color32 p = curve->GetPixel32(i, 0);
        EXPECT_NEAR(p.r, std::lround(255.0f * static_cast<float>(i) / 63.0f), 1) << i;
        EXPECT_EQ(p.a, 255);
    }
    spectrum->columnCount = 8;
    spectrum->useCurve = false;
    spectrum->UpdateMaterial();
    // UpdateMaterial writes the new values into the same material, so the reference held here
    // stays valid; with the curve off, a plain white texture takes the place of the baked one.
    EXPECT_EQ(image->material, own);
    EXPECT_FLOAT_EQ(own->GetFloat("_ColumnCount"), 8.0f);
    EXPECT_EQ(own->GetTextureRef("_CurveTex"), BuiltinTextures::White());

    // A build without the shader: a plain image gets nothing and the reason is logged.
    Image* other = MakeImage(canvas_, "NoShader", {0, 0}, {10, 10});
    // The registry outlives this test, so the shader is taken out for just the one AddComponent
    // call and put back at once. The image is active, so the component looks for the shader during
    // that call.
    Shader::Unregister("UI/AudioSpectrumUI");
    other->gameObject()->AddComponent<UIAudioSpectrumController>();
    Shader::Register("UI/AudioSpectrumUI");
    EXPECT_FALSE(other->material);
    EXPECT_TRUE(log_.Contains(
        "Shader 'UI/AudioSpectrumUI' not found. Please make sure the shader file is in the project."));
}

TEST_F(EffectKitTest, ATabBuildsItsPageOnceWhenFirstCurrentAndThenOnlyShowsOrHidesIt) {
    SceneObject* content = canvas_->CreateChild("Content");
    auto* tab = canvas_->CreateChild("Tab")->AddComponent<TabContainer>();
    int built = 0;
    // Counting the calls is what tells a page shown again from one built anew.
    tab->subScenePrefab = [&built](Engine& e, Transform* parent) {
        ++built;
        SceneObject* page = e.CreateObject("Page", parent);
        // Gives the tab an offset to undo: the page is expected at local x 0 once it is placed.
        page->transform()->setLocalPosition({30, 40, 0});
        return page;
    };
    SceneObject* on = canvas_->CreateChild("On");
    SceneObject* off = canvas_->CreateChild("Off");
    tab->selected = on;
    tab->notSelected = off;
    // A tab that has never been current only switches its two markers and builds nothing.
    tab->UpdateView(false, 2, content);
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    tab->UpdateView(true, 2, content);
    tab->UpdateView(false, 2, content);
    tab->UpdateView(true, 2, content);
    EXPECT_EQ(built, 1);
    // The builder named the object Page; the tab adds its index, here 2.
    SceneObject* page = E().Find("Canvas/Content/Page_2");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->activeSelf());
    EXPECT_FLOAT_EQ(page->transform()->localPosition().x, 0.0f);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

}  // namespace
