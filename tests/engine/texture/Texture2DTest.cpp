#include <gtest/gtest.h>

#include "engine/device/CameraTexture.h"
#include "engine/texture/Texture2D.h"

using namespace engine;

namespace {

TEST(Texture2DTest, PixelsBlocksAndTheRowsAnApplyPublishes) {
    Texture2D tex(8, 4, Color::black());
    tex.Apply();
    tex.SetPixel(1, 2, Color::red());
    EXPECT_EQ(tex.GetPixel32(1, 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(tex.GetPixel32(-5, 99), tex.GetPixel32(0, 3));  // reads clamp to the edge
    tex.SetPixel(100, 0, Color::red());                       // writes outside are dropped
    // A block hanging over the right edge keeps its part inside.
    std::vector<Color32> block(3 * 2, Color32{0, 0, 255, 255});
    tex.SetPixels32(6, 0, 3, 2, block);
    EXPECT_EQ(tex.GetPixel32(7, 1).b, 255);
    EXPECT_EQ(tex.GetPixel32(5, 1).b, 0);
    tex.Apply();
    EXPECT_EQ(tex.appliedRowBegin(), 0);
    EXPECT_EQ(tex.appliedRowEnd(), 3);
    int b = 0, e = 0;
    ASSERT_TRUE(tex.TakeUploadRows(b, e));
    EXPECT_FALSE(tex.TakeUploadRows(b, e));  // taken once
    // Normalised reads: (0, 0) is the bottom-left.
    EXPECT_FLOAT_EQ(tex.GetAlphaAt(0.9f, 0.1f), 1.0f);
    // Sizes out of reason are kept in range rather than allocated.
    Texture2D huge(1 << 20, -3);
    EXPECT_EQ(huge.width(), Texture2D::kMaxSize);
    EXPECT_EQ(huge.height(), 1);
}

TEST(Texture2DTest, AFillReachesEveryPixelOfAnySize) {
    struct Case {
        int w, h;
        Color fill;
        Color32 expect;
    };
    const Case cases[] = {
        {1, 1, Color(0.2f, 0.4f, 0.6f, 0.8f), {51, 102, 153, 204}},
        {37, 29, Color(1.0f, 0.0f, 0.5f, 1.0f), {255, 0, 128, 255}},   // blocks of a size that is no power
        {700, 9, Color(0.2f, 0.4f, 0.6f, 0.8f), {51, 102, 153, 204}},  // several fill blocks and a rest
        {16, 16, Color::white(), {255, 255, 255, 255}},                // one byte value throughout
    };
    for (const Case& c : cases) {
        Texture2D tex(c.w, c.h, Color::black());
        tex.Fill(c.fill);
        int wrong = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) wrong += !(tex.GetPixel32(x, y) == c.expect);
        EXPECT_EQ(wrong, 0) << c.w << " x " << c.h;
    }
}

TEST(Texture2DTest, SpritesCutFromRectanglesAndSavedPictures) {
    auto tex = std::make_shared<Texture2D>(64, 32, Color::white(), "atlas");
    tex->SetPixel(0, 31, Color::red());  // top-left
    SpriteRef s = Texture2D::CreateSprite(tex, Rect(48, 16, 32, 32), {0.5f, 0.5f}, 16.0f);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->textureRect, Rect(48, 16, 16, 16));  // clipped to the texture
    EXPECT_FLOAT_EQ(s->worldSize().x, 1.0f);
    EXPECT_EQ(Texture2D::CreateSprite(nullptr, Rect(0, 0, 1, 1)), nullptr);
    // Saved pictures run top to bottom: the red pixel comes first.
    std::vector<uint8_t> top = tex->TopDownBytes();
    EXPECT_EQ(top[0], 255);
    EXPECT_EQ(top[1], 0);
    std::vector<uint8_t> png = tex->EncodeToPNG();
    ASSERT_GT(png.size(), 64u * 32u * 4u);
    EXPECT_EQ(png[1], 'P');
}

TEST(Texture2DTest, TakesTheCameraFrameAtItsSize) {
    device::CameraTexture cam("front", 4, 2, 30, 0, false);
    Texture2D tex(1, 1);
    std::vector<uint8_t> frame(4 * 2 * 4, 0);
    frame[4 * 4 + 0] = 200;  // first pixel of the second row
    ASSERT_TRUE(cam.SetFrame(frame));
    ASSERT_TRUE(tex.CopyFrom(cam));
    EXPECT_EQ(tex.width(), 4);
    EXPECT_EQ(tex.GetPixel32(0, 1).r, 200);
}

}  // namespace
