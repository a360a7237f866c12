#include <gtest/gtest.h>

#include <cstdlib>

#include "app/desktop/FontCache.h"
#include "app/desktop/FrameRenderer.h"
#include "engine/destruct/PolygonSpriteRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Color;
using engine::Vector2;

// Draws into a 108 x 192 picture: a tenth of the logical screen, so one logical pixel is 0.1 picture
// pixels and one world unit of a camera showing 10 units high is 19.2 picture pixels.
class FrameRendererTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        fonts_ = std::make_unique<desktop::FontCache>(renderer_);
        frame_ = std::make_unique<desktop::FrameRenderer>(renderer_, *fonts_);
        frame_->SetView(desktop::ViewTransform(1080, 1920, 108, 192));
    }
    void TearDown() override {
        frame_.reset();
        fonts_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        EngineTest::TearDown();
    }
    // The colour at a picture pixel (top-left origin) as 0xRRGGBB.
    Uint32 At(int x, int y) {
        SDL_RenderFlush(renderer_);
        return static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x] & 0xFFFFFFu;
    }
    engine::SpriteRef Square(const char* name, Color color) {
        engine::Sprite s(name, {100, 100}, 100.0f);  // one world unit
        s.color = color;
        return engine::SpriteLibrary::Of(E()).Register(s);
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<desktop::FontCache> fonts_;
    std::unique_ptr<desktop::FrameRenderer> frame_;
};

// A piece cut from a sprite without art shows its part of the sprite's picture (half a loaf, not a brown
// polygon); a piece of a sprite that names nothing keeps its colour.
TEST_F(FrameRendererTest, ACutPieceShowsItsPartOfThePicture) {
    LoadScene("cut", [this](engine::Scene& s) {
        engine::SceneObject* cam = s.CreateObject("Camera");
        cam->setTag("MainCamera");
        cam->transform()->setLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
        for (const char* name : {"Cut50_Bread", "Plain_Slab"}) {
            engine::SceneObject* piece = s.CreateObject(name);
            engine::Sprite sprite(name, {300, 200}, 100.0f);
            auto* r = piece->AddComponent<engine::PolygonSpriteRenderer>();
            r->sprite = engine::SpriteLibrary::Of(E()).Register(sprite);
            r->SetPolygon({{-1.5f, -1.0f}, {0.2f, -1.0f}, {0.2f, 1.0f}, {-1.5f, 1.0f}});  // the left part
        }
    });
    RunFrames(1);
    ASSERT_TRUE(frame_->pictures().ok()) << "no colour emoji font (scripts/setup.sh installs it)";
    frame_->Draw(E());
    EXPECT_EQ(frame_->picturesDrawn(), 1) << "the loaf's piece shows the loaf; the slab names nothing";
}

TEST_F(FrameRendererTest, DrawsTheWorldThroughTheCameraAndTheCanvasesOnTop) {
    LoadScene("draw", [this](engine::Scene& s) {
        engine::SceneObject* cam = s.CreateObject("Camera");
        cam->setTag("MainCamera");
        cam->transform()->setLocalPosition({0, 0, -10});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->backgroundColor = Color::black();
        engine::SceneObject* red = s.CreateObject("Red");
        red->transform()->setLocalPosition({2, 0, 0});
        red->AddComponent<engine::SpriteRenderer>()->sprite = Square("red", Color(1, 0, 0, 1));
        engine::SceneObject* line = s.CreateObject("Line");
        auto* lr = line->AddComponent<engine::LineRenderer>();
        lr->SetPositions({{-2, 3, 0}, {2, 3, 0}});
        lr->startWidth = lr->endWidth = 0.5f;
        lr->startColor = lr->endColor = Color(0, 1, 0, 1);
        // A blue panel over the left half of the screen, on a canvas.
        engine::SceneObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject* panel = canvas->CreateChild("Panel");
        auto* rt = panel->AddComponent<engine::RectTransform>();
        rt->setAnchors({0, 0}, {0.5f, 0.25f});
        rt->setSizeDelta({0, 0});
        panel->AddComponent<engine::Image>()->color = Color(0, 0, 1, 1);
    });
    RunFrames(1);
    frame_->Draw(E());
    EXPECT_EQ(frame_->worldItems(), 2);
    EXPECT_EQ(frame_->uiItems(), 1);
    // The sprite: world x 2 is 54 + 2 * 19.2 = 92.4 across, y 0 is the middle row.
    EXPECT_EQ(At(92, 96), 0xFF0000u);
    EXPECT_EQ(At(80, 96), 0x000000u);  // left of it: the camera's background
    // The line at world y 3: 96 - 3 * 19.2 = 38.4 down from the top.
    EXPECT_EQ(At(54, 38), 0x00FF00u);
    EXPECT_EQ(At(54, 44), 0x000000u);
    // The panel covers the bottom quarter of the left half (rows 144..191, columns 0..53).
    EXPECT_EQ(At(20, 180), 0x0000FFu);
    EXPECT_EQ(At(70, 180), 0x000000u);
}

TEST_F(FrameRendererTest, BlendsTranslucentFillsOverWhatIsBelow) {
    frame_->FillRect(engine::Rect(0, 0, 1080, 1920), Color(1, 1, 1, 1));
    frame_->FillRect(engine::Rect(0, 0, 540, 1920), Color(0, 0, 0, 0.5f));
    Uint32 left = At(10, 10), right = At(100, 10);
    EXPECT_EQ(right, 0xFFFFFFu);
    EXPECT_NEAR(static_cast<int>(left & 0xFF), 128, 2);
}

// A world apple (a one-unit sprite whose placeholder tint is blue) at the picture's centre: 19 x 19 pixels.
void BuildApple(engine::Engine& engine, engine::Scene& s) {
    engine::SceneObject* cam = s.CreateObject("Camera");
    cam->setTag("MainCamera");
    cam->transform()->setLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->backgroundColor = Color::black();
    engine::Sprite apple("apple", {100, 100}, 100.0f);
    apple.color = Color(0, 0, 1, 1);
    s.CreateObject("Apple")->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::SpriteLibrary::Of(engine).Register(apple);
}

TEST_F(FrameRendererTest, ASpriteWithAPictureIsDrawnAsThePictureInItsOwnColours) {
    ASSERT_TRUE(frame_->pictures().ok())
        << "no colour emoji font installed (scripts/setup.sh installs fonts-noto-color-emoji)";
    LoadScene("draw", [this](engine::Scene& s) { BuildApple(E(), s); });
    RunFrames(1);
    frame_->Draw(E());
    EXPECT_EQ(frame_->picturesDrawn(), 1);
    Uint32 centre = At(54, 97);
    EXPECT_GT((centre >> 16) & 0xFF, 0x80u) << std::hex << centre << ": an apple is red";
    EXPECT_LT(centre & 0xFF, 0x80u) << "not the placeholder's blue";
    EXPECT_EQ(At(54, 80), 0x000000u) << "nothing outside the sprite";
}

// Without the emoji font the game draws the shapes of before, and says so once.
TEST_F(FrameRendererTest, WithoutTheEmojiFontSpritesKeepTheirShapes) {
    frame_.reset();
    log_.Clear();
    setenv("MG_EMOJI_FONT", "/nonexistent/NoEmoji.ttf", 1);
    frame_ = std::make_unique<desktop::FrameRenderer>(renderer_, *fonts_);
    unsetenv("MG_EMOJI_FONT");
    frame_->SetView(desktop::ViewTransform(1080, 1920, 108, 192));
    EXPECT_FALSE(frame_->pictures().ok());
    LoadScene("draw", [this](engine::Scene& s) { BuildApple(E(), s); });
    RunFrames(1);
    frame_->Draw(E());
    frame_->Draw(E());
    EXPECT_EQ(frame_->picturesDrawn(), 0);
    EXPECT_EQ(At(54, 97), 0x0000FFu) << "the placeholder square";
    int said = 0;
    for (const std::string& m : log_.Messages(engine::LogLevel::Warning))
        said += m.find("fonts-noto-color-emoji") != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1);
}

}  // namespace

namespace {

class TextFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        fonts_ = std::make_unique<desktop::FontCache>(renderer_);
        // The font comes with the packages scripts/setup.sh installs; without it the check cannot run.
        ASSERT_TRUE(fonts_->ok()) << "no font: run scripts/setup.sh (fonts-dejavu-core)";
        frame_ = std::make_unique<desktop::FrameRenderer>(renderer_, *fonts_);
        frame_->SetView(desktop::ViewTransform(1080, 1920, 540, 960));
    }
    void TearDown() override {
        frame_.reset();
        fonts_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // Columns of the picture (top-left origin) holding a white text pixel.
    std::pair<int, int> InkColumns() {
        SDL_RenderFlush(renderer_);
        int first = surface_->w, last = -1;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x)
                if ((static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x] & 0xFFu) >
                    0x80u)
                    first = std::min(first, x), last = std::max(last, x);
        return {first, last};
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<desktop::FontCache> fonts_;
    std::unique_ptr<desktop::FrameRenderer> frame_;
};

TEST_F(TextFitTest, TextWiderThanItsBoxIsDrawnSmallerInsideIt) {
    // A 300 x 100 box (150 x 50 picture pixels from x = 195) and a line several times wider at 60 px.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    frame_->DrawText({"THIS GAME MOVES TO THE TOP OF THE LIST!"}, engine::Rect(390, 900, 300, 100), 60,
                     engine::TextAnchor::MiddleCenter, Color::white());
    auto [first, last] = InkColumns();
    ASSERT_GE(last, first) << "nothing drawn";
    EXPECT_GE(first, 195);
    EXPECT_LE(last, 345);
}

}  // namespace
