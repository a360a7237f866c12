#include <SDL.h>
#include <gtest/gtest.h>

#include "app/desktop/FontCache.h"
#include "app/desktop/FrameRenderer.h"
#include "engine/device/CameraTexture.h"
#include "engine/paint/PaintableSprite.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/ScratchCard.h"
#include "engine/render/Camera.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Color;

// A 108 x 192 picture of the 1080 x 1920 screen; a camera 10 units high gives 19.2 pixels per unit, with
// world (0, 0) at picture (54, 96).
class WorldTextureDrawTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        fonts_ = std::make_unique<desktop::FontCache>(renderer_);
        frame_ = std::make_unique<desktop::FrameRenderer>(renderer_, *fonts_);
        frame_->SetView(desktop::ViewTransform(1080, 1920, 108, 192));
        LoadScene("draw", [](engine::Scene& s) {
            engine::SceneObject* cam = s.CreateObject("Camera");
            cam->setTag("MainCamera");
            cam->transform()->setLocalPosition({0, 0, -10});
            cam->AddComponent<engine::Camera>()->backgroundColor = Color::black();
        });
    }
    void TearDown() override {
        frame_.reset();
        fonts_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        EngineTest::TearDown();
    }
    Uint32 At(int x, int y) {
        SDL_RenderFlush(renderer_);
        return static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x] & 0xFFFFFFu;
    }
    void Draw() {
        RunFrames(1);
        frame_->Draw(E());
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<desktop::FontCache> fonts_;
    std::unique_ptr<desktop::FrameRenderer> frame_;
};

TEST_F(WorldTextureDrawTest, SpritesShowTheirTexturePixelsAndPaintingUploadsOnlyChangedRows) {
    // A 4 x 2 unit sheet over (-2..2, -1..1): its left half red, its right half blue.
    auto tex = std::make_shared<engine::Texture2D>(400, 200, Color::red(), "sheet");
    std::vector<engine::Color32> blue(200 * 200, engine::Color32{0, 0, 255, 255});
    tex->SetPixels32(200, 0, 200, 200, blue);
    tex->Apply();
    engine::SceneObject* o = E().CreateObject("Sheet");
    o->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Texture2D::CreateSprite(tex, engine::Rect(0, 0, 400, 200), {0.5f, 0.5f}, 100.0f);
    Draw();
    EXPECT_EQ(At(54 - 19, 96), 0xFF0000u);
    EXPECT_EQ(At(54 + 19, 96), 0x0000FFu);
    EXPECT_EQ(At(54, 96 - 25), 0x000000u);  // above the sheet
    int64_t full = frame_->textures().uploadedRows();
    EXPECT_EQ(full, 200);

    // Painting a thin band into the sheet through the paint kit: only its rows go up again.
    auto* ps = o->AddComponent<engine::PaintableSprite>();
    ps->Activate();
    auto* pt = ps->paintableTexture();
    pt->baseColor = Color::red();
    pt->Clear();
    Draw();
    int64_t afterClear = frame_->textures().uploadedRows();
    engine::PaintBrush brush;
    brush.size = 30;
    brush.color = Color::green();
    pt->PaintLine({0, 100}, {400, 100}, brush);
    Draw();
    EXPECT_EQ(At(54 + 19, 96), 0x00FF00u);
    EXPECT_LE(frame_->textures().uploadedRows() - afterClear, 32);
}

// A raw image showing a live camera draws the camera's newest frame, and a new frame draws again.
TEST_F(WorldTextureDrawTest, ARawImageShowsItsLiveCamerasNewestFrame) {
    auto camera = std::make_shared<engine::device::CameraTexture>("front", 4, 2, 30, 0, false);
    auto solid = [](uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> rgba;
        for (int i = 0; i < 8; ++i) rgba.insert(rgba.end(), {r, g, b, 255});
        return rgba;
    };
    camera->SetFrame(solid(255, 0, 0));
    engine::SceneObject* canvas = engine::UiFactory::CreateCanvas(*E().scenes().GetActiveScene(), "Canvas");
    engine::SceneObject* view =
        engine::UiFactory::AddPanel(canvas, "ImgCam", engine::UiPlacement::Center({0, 0}, {400, 200}));
    view->AddComponent<engine::RawImage>()->liveTexture = camera;
    Draw();
    EXPECT_EQ(At(54, 96), 0xFF0000u);
    EXPECT_EQ(At(54, 96 - 15), 0x000000u);  // above the picture
    camera->SetFrame(solid(0, 0, 255));
    ASSERT_TRUE(frame_->DrawIfChanged(E()));
    EXPECT_EQ(At(54, 96), 0x0000FFu);
}

TEST_F(WorldTextureDrawTest, ScratchedLayersShowWhatLiesBelowAndPolylinesHaveRoundEnds) {
    // A white square below, a grey scratch layer over it.
    auto white = std::make_shared<engine::Sprite>("below", engine::Vector2{200, 200}, 100.0f);
    engine::SceneObject* below = E().CreateObject("Below");
    below->transform()->setPosition({0, 0, 1});
    below->AddComponent<engine::SpriteRenderer>()->sprite = white;
    auto grey = std::make_shared<engine::Sprite>("layer", engine::Vector2{200, 200}, 100.0f);
    grey->color = Color(0.5f, 0.5f, 0.5f, 1);
    engine::SceneObject* layer = E().CreateObject("Layer");
    auto* sr = layer->AddComponent<engine::SpriteRenderer>();
    sr->sprite = grey;
    sr->sortingOrder = 1;
    auto* card = layer->AddComponent<engine::ScratchCard>();
    engine::SceneObject* finger = E().CreateObject("Finger");
    card->objectMove = finger;
    card->brushSize = 60;
    finger->transform()->setPosition({-0.5f, 0, 0});
    card->UpdateCard(true);
    Draw();
    EXPECT_EQ(At(54 - 10, 96), 0xFFFFFFu);  // scratched: the white square shows
    EXPECT_EQ(At(54 + 10, 96), 0x808080u);  // still covered

    // A thick polyline ends in round caps: a point just past its end but inside the radius is drawn,
    // the corner of a square cap is not.
    engine::SceneObject* lineObj = E().CreateObject("Line");
    auto* line = lineObj->AddComponent<engine::Polyline>();
    line->Thickness = 1.0f;
    line->color = Color::green();
    line->AddPoint({-2, 4, 0});
    line->AddPoint({2, 4, 0});
    Draw();
    int y = 96 - static_cast<int>(4 * 19.2f);
    EXPECT_EQ(At(54, y), 0x00FF00u);
    EXPECT_EQ(At(54 + 38 + 6, y), 0x00FF00u);      // inside the cap
    EXPECT_EQ(At(54 + 38 + 8, y - 8), 0x000000u);  // where a square cap's corner would be
    line->ClearPoints();
    Draw();
    EXPECT_EQ(At(54, y), 0x000000u);
}

}  // namespace

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"

namespace {

// A perspective camera at (0, 1, -6) looking along +z with a 60 degree view.
class MeshDrawTest : public WorldTextureDrawTest {
protected:
    void SetUp() override {
        WorldTextureDrawTest::SetUp();
        engine::Camera* cam = engine::Camera::main(E());
        cam->orthographic = false;
        cam->fieldOfView = 60;
        cam->transform()->setPosition({0, 1, -6});
    }
    engine::SceneObject* Primitive(engine::PrimitiveType type, engine::Vector3 at, Color color) {
        engine::SceneObject* o = engine::MeshRenderer::CreatePrimitive(E(), type, "P", color);
        o->transform()->setPosition(at);
        return o;
    }
    // The picture point of a world point.
    std::pair<int, int> Pixel(engine::Vector3 world) {
        engine::Vector3 s = engine::Camera::main(E())->WorldToScreenPoint(world);
        return {static_cast<int>(s.x / 10.0f), 191 - static_cast<int>(s.y / 10.0f)};
    }
    static int Red(Uint32 c) { return static_cast<int>((c >> 16) & 0xFF); }
    static int Blue(Uint32 c) { return static_cast<int>(c & 0xFF); }
};

TEST_F(MeshDrawTest, NearerShapesHideFartherOnesAndFacesAreShadedByTheLight) {
    // Looking down on the scene from above and in front.
    engine::Camera* cam = engine::Camera::main(E());
    cam->transform()->setPosition({0, 4, -6});
    cam->transform()->LookAt({0, 0, 0});
    // A big blue sphere behind a red cube; the sphere is created first and is larger, so only sorting by
    // depth puts the cube in front.
    engine::SceneObject* sphere = Primitive(engine::PrimitiveType::Sphere, {0, 0, 4}, Color::blue());
    sphere->transform()->setLocalScale({4, 4, 4});
    Primitive(engine::PrimitiveType::Cube, {0, 0, 0}, Color::red());
    Draw();
    auto [fx, fy] = Pixel({0, -0.1f, -0.5f});  // the cube's front face
    Uint32 front = At(fx, fy);
    EXPECT_GT(Red(front), 60);
    EXPECT_EQ(Blue(front), 0);
    auto [sx, sy] = Pixel({1.8f, 0, 4});  // beside the cube: the sphere
    EXPECT_GT(Blue(At(sx, sy)), 60);
    // The cube's top (facing the light from above) is brighter than its front.
    auto [tx, ty] = Pixel({0, 0.5f, 0});
    Uint32 top = At(tx, ty);
    EXPECT_EQ(Blue(top), 0);
    EXPECT_GT(Red(top), Red(front) + 20);
}

TEST_F(MeshDrawTest, BackFacesAreLeftOutAndAPlaneReachingBehindTheCameraIsClipped) {
    // A quad turned away from the camera shows nothing.
    engine::SceneObject* away = Primitive(engine::PrimitiveType::Quad, {0, 1, 0}, Color::red());
    away->transform()->setRotation(engine::Quaternion::Euler(0, 180, 0));
    // A wide floor running from behind the camera to far ahead.
    engine::SceneObject* floor = Primitive(engine::PrimitiveType::Plane, {0, 0, 10}, Color::green());
    floor->transform()->setLocalScale({3, 1, 3});
    Draw();
    auto [cx, cy] = Pixel({0, 1, 0});
    EXPECT_EQ(Red(At(cx, cy)), 0);
    // The bottom of the picture looks at the floor just in front of the camera.
    Uint32 bottom = At(54, 190);
    EXPECT_GT(static_cast<int>((bottom >> 8) & 0xFF), 50);
    away->transform()->setRotation(engine::Quaternion::identity());
    Draw();
    EXPECT_GT(Red(At(cx, cy)), 100);
}

}  // namespace

#include "engine/destruct/SpriteCutter.h"
#include "engine/rope/Rope.h"

namespace {

TEST_F(WorldTextureDrawTest, CutPiecesShowTheirPartOfTheSpriteAndRopesDrawThroughTheirCorners) {
    // A 4 x 2 yellow sprite cut down the middle; the right piece moved away shows the gap.
    auto sprite = std::make_shared<engine::Sprite>("slab", engine::Vector2{400, 200}, 100.0f);
    sprite->color = Color(1, 1, 0, 1);
    engine::SceneObject* slab = E().CreateObject("Slab");
    slab->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
    engine::SpriteCut cut = engine::SpriteCutter::Cut(slab, {0, -2}, {0, 2});
    ASSERT_TRUE(cut.cut);
    for (engine::SceneObject* p : cut.pieces) p->GetComponent<engine::Rigidbody2D>()->setSimulated(false);
    cut.pieces[1]->transform()->setPosition({1, 0, 0});
    // A rope from (-2, 3) bent at (0, 4) to its hand at (2, 3).
    engine::SceneObject* ropeObj = E().CreateObject("Rope");
    ropeObj->transform()->setPosition({-2, 3, 0});
    engine::SceneObject* hand = ropeObj->CreateChild("Hand");
    hand->transform()->setPosition({2, 3, 0});
    hand->AddComponent<engine::Rigidbody2D>()->setSimulated(false);
    auto* rope = ropeObj->AddComponent<engine::Rope>();
    rope->width = 0.3f;
    rope->color = Color(1, 0, 1, 1);
    RunFrames(1);
    rope->SetCorners({{0, 4}});
    Draw();
    EXPECT_EQ(At(54 - 19, 96), 0xFFFF00u);       // left piece
    EXPECT_EQ(At(54 + 10, 96), 0x000000u);       // the gap between the pieces
    EXPECT_EQ(At(54 + 19 + 19, 96), 0xFFFF00u);  // right piece, moved
    int yBend = 96 - static_cast<int>(4 * 19.2f);
    EXPECT_EQ(At(54, yBend + 1), 0xFF00FFu);                                 // at the corner
    EXPECT_EQ(At(54 - 19, 96 - static_cast<int>(3.5f * 19.2f)), 0xFF00FFu);  // half way up the first stretch
    EXPECT_EQ(At(54, 96 - static_cast<int>(3 * 19.2f)), 0x000000u);  // no straight line below the bend
}

}  // namespace
