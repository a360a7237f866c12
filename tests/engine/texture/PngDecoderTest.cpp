/*
 * Checks the decoder on pictures made by the engine's own encoder: one is read back pixel by
 * pixel, then its bytes are cut short or changed in single places, and each result must be empty
 * with a logged reason.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/texture/PngDecoder.h"
#include "engine/texture/Texture2D.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// Red is 40 times x and green 90 times y, so at 3 by 2 they reach 80 and 90 and fit a byte.
std::vector<uint8_t> SmallPicture(Texture2D& tex) {
    // Every pixel differs, so a picture read upside down or shifted shows.
    for (int y = 0; y < tex.height(); ++y)
        for (int x = 0; x < tex.width(); ++x)
            tex.SetPixel32(x, y, {static_cast<uint8_t>(40 * x), static_cast<uint8_t>(90 * y), 7, 200});
    return tex.EncodeToPNG();
}

TEST(PngDecoderTest, APictureReadsBackPixelForPixelTheRightWayUp) {
    Texture2D tex(3, 2);
    auto read = PngDecoder::Decode(SmallPicture(tex), "small");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name(), "small");
    ASSERT_EQ(read->width(), 3);
    ASSERT_EQ(read->height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(read->GetPixel32(x, y), tex.GetPixel32(x, y)) << x << "," << y;
}

TEST(PngDecoderTest, DataThatIsNoReadablePictureGivesNothingAndSaysWhy) {
    Texture2D tex(3, 2);
    const std::vector<uint8_t> good = SmallPicture(tex);
    // Changes a copy, so the cases do not add up.
    auto with = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* why;
    };
    // Gives 16, where the header's fields start: bit depth follows 8 bytes of width and height at
    // 24, the interlace flag is at 28.
    const size_t header = 8 + 8;  // signature, then the header chunk's length and type
    for (const Case& c :
         {Case{"empty", {}, "not a PNG picture"},
          Case{"cut short", std::vector<uint8_t>(good.begin(), good.begin() + 40), "ends inside a chunk"},
          Case{"16-bit", with(header + 8, 16), "only 8-bit"},
          Case{"interlaced", with(header + 12, 1), "interlaced"},
          Case{"damaged data", with(good.size() - 20, 0x5a), "damaged"}}) {
        // A new capture for each case keeps an earlier reason from matching.
        testsupport::LogCapture log;
        EXPECT_FALSE(PngDecoder::Decode(c.bytes, "bad")) << c.what;
        EXPECT_TRUE(log.Contains("PngDecoder: cannot read the picture 'bad'")) << c.what;
        EXPECT_TRUE(log.Contains(c.why)) << c.what;
    }
}

}  // namespace
