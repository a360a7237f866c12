/*
 * Checks the flat list of draw commands that CanvasDrawList::Build makes from the scene's
 * canvases: the order, what is left out, clipping, filled images, text, pictures and label halos.
 * Each of these tests builds a small scene, runs one frame and finds commands by object name, so
 * names are unique within a scene. Expected positions are screen pixels with y pointing up and the
 * centre at (540, 960). A table test at the end covers the separate choice of a glyph from a name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/desktop/CanvasDrawList.h"
#include "app/desktop/PlaceholderGlyphs.h"
#include "app/desktop/ReadableText.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

using desktop::CanvasDrawList;
using desktop::UiDrawCommand;
using engine::Vector2;

class CanvasDrawListTest : public testsupport::EngineTest {
protected:
    engine::SceneObject* Canvas(engine::Scene& s, const char* name, int order) {
        engine::SceneObject* o = s.CreateObject(name);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Canvas>()->sortingOrder = order;
        return o;
    }
    // A child rectangle of the given size at a position relative to the parent's centre.
    engine::SceneObject* Box(engine::SceneObject* parent, const char* name, Vector2 pos, Vector2 size) {
        engine::SceneObject* o = parent->CreateChild(name);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->setAnchoredPosition(pos);
        rt->setSizeDelta(size);
        return o;
    }
    engine::Image* ImageBox(engine::SceneObject* parent, const char* name, Vector2 pos = {0, 0},
                            Vector2 size = {100, 100}) {
        return Box(parent, name, pos, size)->AddComponent<engine::Image>();
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const UiDrawCommand& c : CanvasDrawList::Build(E())) out.push_back(c.objectName);
        return out;
    }
    // Returns the first command with the name, or null when the object draws nothing. The pointer
    // points into `list`, so the list must outlive it.
    static const UiDrawCommand* Find(const std::vector<UiDrawCommand>& list, const std::string& name) {
        for (const auto& c : list)
            if (c.objectName == name) return &c;
        return nullptr;
    }
};

TEST_F(CanvasDrawListTest, DrawsCameraCanvasesFirstThenOverlaysBySortingOrderThenHierarchy) {
    LoadScene("ui", [this](engine::Scene& s) {
        engine::SceneObject* cam = s.CreateObject("Camera");
        cam->setTag("MainCamera");
        cam->transform()->setLocalPosition({0, 0, -10});
        auto* camera = cam->AddComponent<engine::Camera>();
        // Top is made before Low, so creation order alone would give the wrong result; the sorting
        // order, 5 over 0, has to put it last.
        engine::SceneObject* top = Canvas(s, "Top", 5);
        ImageBox(top, "TopImage");
        engine::SceneObject* low = Canvas(s, "Low", 0);
        engine::Image* parent = ImageBox(low, "LowParent");
        ImageBox(parent->gameObject(), "LowChild");
        ImageBox(low, "LowSibling");
        // The camera canvas has the highest order, 50, and is still expected first: being below
        // the overlays counts before the sorting order does.
        engine::SceneObject* world = Canvas(s, "World", 50);
        world->GetComponent<engine::Canvas>()->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
        world->GetComponent<engine::Canvas>()->worldCamera = camera;
        ImageBox(world, "WorldImage");
    });
    RunFrames(1);
    // Within Low the walk goes down before it goes on: a parent, then its child, then the next
    // sibling.
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"WorldImage", "LowParent", "LowChild", "LowSibling", "TopImage"}));
}

// The hidden objects differ in their reason: inactive, disabled, culled, alpha 0, a faded group,
// no text, or a disabled canvas. Shown and Plain have none of these and frame the others, so a
// list that is empty for another cause fails too.
TEST_F(CanvasDrawListTest, HiddenGraphicsDrawNothing) {
    LoadScene("ui", [this](engine::Scene& s) {
        engine::SceneObject* c = Canvas(s, "Canvas", 0);
        ImageBox(c, "Shown");
        ImageBox(c, "Inactive")->gameObject()->SetActive(false);
        ImageBox(c, "Disabled")->setEnabled(false);
        ImageBox(c, "Culled")->canvasRenderer().cull = true;
        ImageBox(c, "Transparent")->color = engine::Color(1, 1, 1, 0);
        engine::Image* faded = ImageBox(c, "FadedGroup");
        faded->gameObject()->AddComponent<engine::CanvasGroup>()->setAlpha(0.0f);
        ImageBox(faded->gameObject(), "UnderFadedGroup");
        ImageBox(c, "Plain");
        Box(c, "NoText", {0, 0}, {10, 10})->AddComponent<engine::Text>();
        engine::SceneObject* off = Canvas(s, "OffCanvas", 0);
        off->GetComponent<engine::Canvas>()->setEnabled(false);
        ImageBox(off, "UnderDisabledCanvas");
    });
    RunFrames(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Shown", "Plain"}));
}

TEST_F(CanvasDrawListTest, MasksClipTheirChildrenAndMayHideTheirOwnGraphic) {
    LoadScene("ui", [this](engine::Scene& s) {
        engine::SceneObject* c = Canvas(s, "Canvas", 0);
        engine::Image* mask = ImageBox(c, "Mask", {0, 0}, {200, 200});
        // The mask's own image makes no command, yet its rectangle goes on clipping the children.
        mask->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
        // Spans x 490 to 690 and so sticks out of the mask, which ends at 640; it is kept, with
        // the mask as its clip.
        ImageBox(mask->gameObject(), "Inside", {50, 0}, {200, 50});
        // Spans x 1015 to 1065, wholly beyond the mask, so it makes no command at all.
        ImageBox(mask->gameObject(), "Outside", {500, 0}, {50, 50});
    });
    RunFrames(1);
    auto list = CanvasDrawList::Build(E());
    ASSERT_EQ(list.size(), 1u);
    const UiDrawCommand& inside = list[0];
    EXPECT_EQ(inside.objectName, "Inside");
    ASSERT_TRUE(inside.clipped);
    // The canvas fills the 1080 x 1920 screen; the mask is 200 x 200 around its centre.
    EXPECT_FLOAT_EQ(inside.clip.x, 440.0f);
    EXPECT_FLOAT_EQ(inside.clip.y, 860.0f);
    EXPECT_FLOAT_EQ(inside.clip.width, 200.0f);
}

TEST_F(CanvasDrawListTest, FilledImagesDrawOnlyTheirFilledPart) {
    LoadScene("ui", [this](engine::Scene& s) {
        engine::SceneObject* c = Canvas(s, "Canvas", 0);
        auto fill = [&](const char* name, engine::Image::FillMethod method, int origin, float amount) {
            engine::Image* img = ImageBox(c, name, {0, 0}, {400, 100});
            img->type = engine::Image::Type::Filled;
            img->fillMethod = method;
            // For horizontal fills origin 0 starts at the left and 1 at the right; for the
            // vertical one 0 is the bottom.
            img->fillOrigin = origin;
            img->setFillAmount(amount);
        };
        fill("LeftQuarter", engine::Image::FillMethod::Horizontal, 0, 0.25f);
        fill("RightQuarter", engine::Image::FillMethod::Horizontal, 1, 0.25f);
        fill("BottomHalf", engine::Image::FillMethod::Vertical, 0, 0.5f);
        fill("Empty", engine::Image::FillMethod::Horizontal, 0, 0.0f);
        fill("HalfPie", engine::Image::FillMethod::Radial360, 0, 0.5f);
        fill("FullPie", engine::Image::FillMethod::Radial360, 0, 1.0f);
    });
    RunFrames(1);
    auto list = CanvasDrawList::Build(E());
    // An amount of 0 leaves nothing to draw, so there is no command rather than one of zero width.
    EXPECT_EQ(Find(list, "Empty"), nullptr);
    // The 400 x 100 bar spans x 340..740 and y 910..1010.
    const UiDrawCommand* left = Find(list, "LeftQuarter");
    ASSERT_NE(left, nullptr);
    // A quarter of 400 is 100, so the quad runs from 340 to 440. Corner 0 holds the left and
    // bottom edges, corner 1 the top and corner 2 the right.
    EXPECT_FLOAT_EQ(left->corners[0].x, 340.0f);
    EXPECT_FLOAT_EQ(left->corners[2].x, 440.0f);
    const UiDrawCommand* right = Find(list, "RightQuarter");
    ASSERT_NE(right, nullptr);
    EXPECT_FLOAT_EQ(right->corners[0].x, 640.0f);
    EXPECT_FLOAT_EQ(right->corners[2].x, 740.0f);
    const UiDrawCommand* bottom = Find(list, "BottomHalf");
    ASSERT_NE(bottom, nullptr);
    EXPECT_FLOAT_EQ(bottom->corners[0].y, 910.0f);
    EXPECT_FLOAT_EQ(bottom->corners[1].y, 960.0f);
    // Clockwise from the bottom, half a turn covers the left half of the rectangle.
    const UiDrawCommand* pie = Find(list, "HalfPie");
    ASSERT_NE(pie, nullptr);
    ASSERT_EQ(pie->kind, UiDrawCommand::Kind::Polygon);
    ASSERT_GE(pie->fan.size(), 3u);
    // The rectangle's centre is at x 540; the extra 0.01 allows for rounding in the fan's points.
    for (Vector2 p : pie->fan) EXPECT_LE(p.x, 540.01f);
    // At least one point must come within a pixel of the left edge at 340, which a fan that is too
    // small would miss.
    EXPECT_TRUE(std::any_of(pie->fan.begin(), pie->fan.end(), [](Vector2 p) { return p.x < 341.0f; }));
    const UiDrawCommand* full = Find(list, "FullPie");
    ASSERT_NE(full, nullptr);
    // A full turn covers the whole rectangle, so it stays a plain quad.
    EXPECT_EQ(full->kind, UiDrawCommand::Kind::Quad);
}

TEST_F(CanvasDrawListTest, TextCarriesItsLinesAndItsSizeOnScreen) {
    LoadScene("ui", [this](engine::Scene& s) {
        engine::SceneObject* c = Canvas(s, "Canvas", 0);
        engine::SceneObject* holder = Box(c, "Holder", {0, 0}, {1000, 1000});
        // Sizes below are given before this scale: the label's 400 x 200 shows as 200 x 100, and
        // its font size 40 as 20 pixels.
        holder->transform()->setLocalScale({0.5f, 0.5f, 1.0f});
        // White paper made before the label lies under it, which gives the dark red text something
        // to be read against.
        ImageBox(holder, "Paper", {0, 0}, {400, 200})->color = engine::Color(1, 1, 1, 1);
        auto* label = Box(holder, "Label", {0, 0}, {400, 200})->AddComponent<engine::Text>();
        label->setText("<b>Hello</b>");
        label->setFontSize(40);
        label->alignment = engine::TextAnchor::MiddleCenter;
        label->color = engine::Color(0.6f, 0, 0, 1);
        ImageBox(c, "Ball")->setSprite(engine::SpriteLibrary::Of(E()).Get("ball_red"));
    });
    RunFrames(1);
    auto list = CanvasDrawList::Build(E());
    const UiDrawCommand* text = Find(list, "Label");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind, UiDrawCommand::Kind::Text);
    EXPECT_EQ(text->lines, std::vector<std::string>{"Hello"});
    EXPECT_TRUE(text->bold);
    EXPECT_EQ(text->alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(text->color, engine::Color(0.6f, 0, 0, 1));                 // readable on its paper: kept
    EXPECT_NEAR(text->corners[1].y - text->corners[0].y, 100.0f, 0.01f);  // half of 200 on screen
    EXPECT_NEAR(text->fontPixels, 20.0f, 0.01f);
    const UiDrawCommand* ball = Find(list, "Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->round);
}

// A command's picture is an emoji chosen from the sprite's name, or from the object's name for a
// button without a sprite; an empty picture means that the image keeps its own shape.
TEST_F(CanvasDrawListTest, ImagesShowThePictureTheirNamesPickTintedOnlyByTheirOwnColour) {
    LoadScene("ui", [this](engine::Scene& s) {
        engine::SceneObject* c = Canvas(s, "Canvas", 0);
        auto& sprites = engine::SpriteLibrary::Of(E());
        ImageBox(c, "Hen")->setSprite(sprites.Get("chicken_idle"));  // a pastel placeholder tint
        engine::Image* apple = ImageBox(c, "RedApple", {200, 0});
        apple->setSprite(sprites.Get("apple"));
        apple->color = engine::Color(1, 0, 0, 1);
        ImageBox(c, "Tile", {-200, 0})->setSprite(sprites.Get("icon_xray"));
        // A button without art or label is what its name says; one with a label keeps its face.
        ImageBox(c, "BtnClose", {0, 300})->gameObject()->AddComponent<engine::Button>();
        engine::Image* play = ImageBox(c, "BtnStar", {0, -300}, {300, 120});
        play->setSprite(sprites.Get("btn_star"));
        play->gameObject()->AddComponent<engine::Button>();
        Box(play->gameObject(), "Label", {0, 0}, {300, 120})->AddComponent<engine::Text>()->setText("PLAY");
        // A panel the size of a screen and a backdrop keep their shapes.
        ImageBox(c, "ShopPanel", {0, 0}, {1000, 1500});
        ImageBox(c, "StarShadow", {0, 600})->setSprite(sprites.Get("star_shadow"));
        engine::Image* bar = ImageBox(c, "CoinMeter", {0, 800});
        bar->setSprite(sprites.Get("coin"));
        // A filled image keeps its shape even with a coin sprite, since its fill has to show.
        bar->type = engine::Image::Type::Filled;
    });
    RunFrames(1);
    auto list = CanvasDrawList::Build(E());
    // Tells an object with no command from one whose picture is empty, so that an image missing
    // from the list cannot pass as a plain one.
    auto picture = [&](const char* name) {
        const UiDrawCommand* c = Find(list, name);
        return c ? c->picture : std::string("(not drawn)");
    };
    EXPECT_EQ(picture("Hen"), "🐔");
    // The picture is fitted into the image's own rectangle, which stays what a touch hits.
    EXPECT_FLOAT_EQ(Find(list, "Hen")->corners[0].x, 490.0f);
    // The image is 100 wide around 540, hence 490 to 590.
    EXPECT_FLOAT_EQ(Find(list, "Hen")->corners[2].x, 590.0f);
    // The image's own colour was never set, so white is expected here, while the red set on
    // RedApple does reach the tint.
    EXPECT_EQ(Find(list, "Hen")->pictureTint, engine::Color::white()) << "the sprite's placeholder tint";
    EXPECT_EQ(picture("RedApple"), "🍎");
    EXPECT_EQ(Find(list, "RedApple")->pictureTint, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(picture("Tile"), "🩻");
    EXPECT_EQ(picture("BtnClose"), "❌");
    EXPECT_EQ(picture("BtnStar"), "");
    EXPECT_EQ(picture("ShopPanel"), "");
    EXPECT_EQ(picture("StarShadow"), "");
    EXPECT_EQ(picture("CoinMeter"), "");
}

// A halo is expected when the colour behind a label is not one known plain colour: on a picture,
// over the game world, or partly on a picture.
TEST_F(CanvasDrawListTest, ALabelOnAPictureReadsAgainstAHaloAndAPlainLabelNeedsNone) {
    LoadScene("ui", [this](engine::Scene& s) {
        engine::SceneObject* c = Canvas(s, "Canvas", 0);
        engine::Image* coin = ImageBox(c, "Coin", {0, 0}, {200, 200});
        coin->setSprite(engine::SpriteLibrary::Of(E()).Get("coin"));
        auto* count = Box(coin->gameObject(), "Count", {0, 0}, {200, 80})->AddComponent<engine::Text>();
        count->setText("12");
        count->color = engine::Color(1.0f, 0.85f, 0.2f, 1);
        // Dark, plain and as large as the label over it, so white text already stands out and
        // needs no halo.
        ImageBox(c, "Backing", {0, 500}, {300, 100})->color = engine::Color(0.1f, 0.1f, 0.1f, 1);
        auto* plain = Box(c, "Plain", {0, 500}, {300, 100})->AddComponent<engine::Text>();
        plain->setText("Hello");
        plain->color = engine::Color::white();
        // Straight over the game's world, whose colours the list does not know; and half on a picture.
        auto* loose = Box(c, "Loose", {0, -500}, {300, 100})->AddComponent<engine::Text>();
        loose->setText("Cat");
        loose->color = engine::Color(0.9f, 0.2f, 0.2f, 1);
        ImageBox(c, "Backing2", {0, -800}, {600, 100})->color = engine::Color(0.9f, 0.9f, 0.9f, 1);
        // Spans x 615 to 765 inside the label's 240 to 840 and is made after Backing2, so part of
        // the text lies on the picture although the rest has a plain backing.
        engine::Image* dress = ImageBox(c, "Dress", {150, -800}, {150, 100});
        dress->setSprite(engine::SpriteLibrary::Of(E()).Get("dress"));
        auto* level = Box(c, "Level", {0, -800}, {600, 100})->AddComponent<engine::Text>();
        level->setText("LEVEL 2");
        level->color = engine::Color(0.2f, 0.1f, 0.15f, 1);
    });
    RunFrames(1);
    auto list = CanvasDrawList::Build(E());
    const UiDrawCommand* count = Find(list, "Count");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->halo);
    EXPECT_EQ(count->color, engine::Color(1.0f, 0.85f, 0.2f, 1)) << "the label keeps its colour";
    // The halo colour is not fixed: one passes if its contrast with the text reaches the minimum.
    EXPECT_GE(desktop::ReadableText::Contrast(count->color, count->haloColor),
              desktop::ReadableText::kMinimumContrast);
    const UiDrawCommand* plain = Find(list, "Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->halo);
    for (const char* name : {"Loose", "Level"}) {
        const UiDrawCommand* c = Find(list, name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_TRUE(c->halo) << name;
        EXPECT_GE(desktop::ReadableText::Contrast(c->color, c->haloColor),
                  desktop::ReadableText::kMinimumContrast)
            << name;
    }
}

}  // namespace

namespace {

using Glyph = desktop::PlaceholderGlyphs::Glyph;

TEST(PlaceholderGlyphsTest, TheGlyphComesFromTheSpriteName) {
    // Keywords stand at either end and in either case (icon_star, star_full, BtnHeart), so a match
    // cannot rely on a fixed place. The None rows guard the other way, against taking too much,
    // and an empty name has to give None as well.
    const std::pair<const char*, Glyph> cases[] = {
        {"BtnClose", Glyph::Close},
        {"icon_lock", Glyph::Lock},
        {"icon_video", Glyph::Video},
        {"video_reward", Glyph::Video},
        {"icon_star", Glyph::Star},
        {"star_full", Glyph::Star},
        {"BtnHeart", Glyph::Heart},
        {"icon_coin", Glyph::Coin},
        {"BtnSetting", Glyph::Gear},
        {"home", Glyph::Home},
        {"BtnBack", Glyph::ArrowLeft},
        {"arrow_next", Glyph::ArrowRight},
        {"btn_add", Glyph::Plus},
        {"avatar_3", Glyph::Circle},
        {"piece_red", Glyph::Circle},
        {"icon_LVL_RUSH_HOME", Glyph::None},  // a minigame's own picture stays a picture
        {"icon_xray", Glyph::None},           // not a close button
        {"tab_normal", Glyph::None},
        {"", Glyph::None},
    };
    for (const auto& [name, glyph] : cases)
        EXPECT_EQ(desktop::PlaceholderGlyphs::ForName(name), glyph) << name;
}

}  // namespace
