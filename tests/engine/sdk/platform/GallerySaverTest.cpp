/*
 * Tests PNG encoding and the saving of pictures into a folder. Gradient makes pixel data,
 * PngEncoder turns it into a file image, and Decode takes that image apart again, so the tests
 * compare pixels and checksums instead of stored sample files. The saver tests then write into a
 * temporary folder and use the same decoder to confirm what landed on disk. Decode reads only the
 * narrow form expected of this encoder, with one IDAT chunk, stored blocks and unfiltered rows,
 * and is no general PNG reader.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engine/sdk/platform/FolderGallerySaver.h"
#include "engine/sdk/platform/PngEncoder.h"
#include "tests/engine/sdk/platform/PlatformTestSupport.h"

using engine::sdk::FolderGallerySaver;
using engine::sdk::PngEncoder;

namespace {

// PNG stores its numbers with the highest byte first: 00 00 01 02 reads as 258. The caller must
// make sure that four bytes exist at the given position.
uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at) {
    // The bytes are widened before the shift because a plain uint8_t would become a signed int,
    // and a value of 0x80 or more moved up by 24 bits would not fit.
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

struct DecodedPng {
    uint32_t width = 0, height = 0;
    uint8_t bitDepth = 0, colorType = 0;
    std::vector<uint8_t> pixels;  // RGBA rows, filter bytes removed
};

// Reads a PNG as this encoder writes it, checking every chunk CRC, the zlib header, the stored-block
// lengths and the Adler-32 of the image data.
DecodedPng Decode(const std::vector<uint8_t>& png) {
    DecodedPng out;
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_EQ(std::memcmp(png.data(), kSignature, 8), 0);
    std::vector<uint8_t> zlib;
    std::vector<std::string> chunkTypes;
    // Starts behind the 8 signature bytes. A chunk takes 12 bytes besides its data: 4 for the
    // length, 4 for the type and 4 for the CRC.
    for (size_t at = 8; at + 12 <= png.size();) {
        uint32_t length = ReadU32(png, at);
        std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
        chunkTypes.push_back(type);
        // The CRC covers type and data but not the length field, hence the start at + 4 and the
        // size length + 4.
        EXPECT_EQ(PngEncoder::Crc32(png.data() + at + 4, length + 4), ReadU32(png, at + 8 + length)) << type;
        const uint8_t* data = png.data() + at + 8;
        if (type == "IHDR") {
            out.width = ReadU32(png, at + 8);
            out.height = ReadU32(png, at + 12);
            out.bitDepth = data[8];
            out.colorType = data[9];
        } else if (type == "IDAT") {
            zlib.insert(zlib.end(), data, data + length);
        }
        at += 12 + length;
    }
    // Exactly one chunk of each type in this order; an image split over several IDAT chunks would
    // fail here.
    EXPECT_EQ(chunkTypes, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // The two header bytes, read as one big-endian number, must be a multiple of 31. For example,
    // 0x78 0x01 is 30721 = 31 * 991.
    EXPECT_EQ(((zlib[0] << 8) | zlib[1]) % 31, 0) << "zlib header check bits";
    std::vector<uint8_t> raw;
    size_t at = 2;
    // Each stored block has a 5-byte header: a flag byte, the length and its complement. Bit 0 of
    // the flag byte marks the last block and ends the loop.
    for (bool last = false; !last;) {
        last = zlib[at] & 1;
        // The bits above the last-block flag hold the block type, 0 for stored, and padding.
        EXPECT_EQ(zlib[at] >> 1, 0) << "stored block";
        // Deflate writes the low byte first, the opposite of the PNG fields around it.
        uint16_t len = static_cast<uint16_t>(zlib[at + 1] | (zlib[at + 2] << 8));
        uint16_t nlen = static_cast<uint16_t>(zlib[at + 3] | (zlib[at + 4] << 8));
        EXPECT_EQ(static_cast<uint16_t>(~len), nlen);
        raw.insert(raw.end(), zlib.begin() + static_cast<long>(at) + 5,
                   zlib.begin() + static_cast<long>(at) + 5 + len);
        at += 5 + len;
    }
    // After the last block, the position points at the checksum, which covers the unpacked bytes
    // including the filter bytes.
    EXPECT_EQ(PngEncoder::Adler32(raw.data(), raw.size()), ReadU32(zlib, at));
    // In the raw data each row is one byte longer than its pixels, because a filter byte leads it.
    // With a width of 3, a row has 12 pixel bytes and row 1 starts at offset 13.
    size_t row = size_t{out.width} * 4;
    for (size_t y = 0; y < out.height; ++y) {
        EXPECT_EQ(raw[y * (row + 1)], 0) << "filter byte of row " << y;
        out.pixels.insert(out.pixels.end(), raw.begin() + static_cast<long>(y * (row + 1) + 1),
                          raw.begin() + static_cast<long>((y + 1) * (row + 1)));
    }
    return out;
}

std::vector<uint8_t> Gradient(int w, int h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4));
    // Values wrap at 256: i = 40 gives 280 + 3 = 283, stored as 27. The i / 13 term keeps the
    // pattern from repeating every 256 bytes, so misplaced data is easier to notice.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7 + i / 13);
    return rgba;
}

TEST(PngEncoder, ChecksumsMatchKnownValues) {
    const std::string check = "123456789";
    const auto* bytes = reinterpret_cast<const uint8_t*>(check.data());
    EXPECT_EQ(PngEncoder::Crc32(bytes, check.size()), 0xCBF43926u);
    const std::string wiki = "Wikipedia";
    EXPECT_EQ(PngEncoder::Adler32(reinterpret_cast<const uint8_t*>(wiki.data()), wiki.size()), 0x11E60398u);
    // Long input exercises the deferred modulo.
    std::vector<uint8_t> ff(100000, 0xFF);
    // The reference reduces both sums after every byte. Left unreduced, the second sum would far
    // exceed 32 bits for 100000 bytes of 255, so the encoder must reduce often enough along the
    // way.
    uint32_t a = 1, b = 0;
    for (uint8_t v : ff) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(PngEncoder::Adler32(ff.data(), ff.size()), (b << 16) | a);
}

TEST(PngEncoder, RoundTripsSmallAndMultiBlockImages) {
    // The last size gives 100 rows of 801 bytes, 80100 in total, more than the 65535 that one
    // stored block can hold.
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 2}, {200, 100}};  // the last needs two stored blocks
    for (auto [w, h] : sizes) {
        std::vector<uint8_t> rgba = Gradient(w, h);
        DecodedPng png = Decode(PngEncoder::EncodeRgba(w, h, rgba));
        EXPECT_EQ(png.width, static_cast<uint32_t>(w));
        EXPECT_EQ(png.height, static_cast<uint32_t>(h));
        EXPECT_EQ(png.bitDepth, 8);
        EXPECT_EQ(png.colorType, 6);
        EXPECT_EQ(png.pixels, rgba) << w << " x " << h;
    }
    // A 2 x 2 image needs 16 bytes. A wrong size or a zero dimension gives an empty result.
    EXPECT_TRUE(PngEncoder::EncodeRgba(2, 2, std::vector<uint8_t>(15)).empty());
    EXPECT_TRUE(PngEncoder::EncodeRgba(0, 2, {}).empty());
}

TEST(FolderGallerySaver, SavesIntoThePicturesFolderWithoutOverwriting) {
    platformtest::TempFolder folder;
    FolderGallerySaver saver("Minigames", folder.Path());
    EXPECT_NE(saver.PicturesFolder().find("Minigames"), std::string::npos);
    // Set before anything is saved, so the test writes only inside its temporary folder.
    saver.SetPicturesFolder(folder.File("Pictures"));

    auto first = saver.SaveRgba(3, 2, Gradient(3, 2), "shot");
    // "shot" and "shot.png" mean the same file, since a missing extension is added; the second
    // save therefore gets a number instead of replacing the first.
    auto second = saver.SaveRgba(3, 2, Gradient(3, 2), "shot.png");
    ASSERT_TRUE(first.ok && second.ok) << first.error << second.error;
    EXPECT_EQ(std::filesystem::path(first.path).filename(), "shot.png");
    EXPECT_EQ(std::filesystem::path(second.path).filename(), "shot (1).png");
    std::string bytes = platformtest::ReadFile(first.path);
    EXPECT_EQ(Decode({bytes.begin(), bytes.end()}).pixels, Gradient(3, 2));

    // Only the leading bytes resemble a JPEG, and that is enough for SaveEncoded. The extension is
    // accepted in upper case too.
    std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0};
    EXPECT_TRUE(saver.SaveEncoded(jpeg, "photo.JPG").ok);
    EXPECT_EQ(saver.SavedFiles().size(), 3u);
}

TEST(FolderGallerySaver, RefusesInvalidInputWithAReason) {
    platformtest::TempFolder folder;
    FolderGallerySaver saver("Minigames", folder.Path());
    saver.SetPicturesFolder(folder.File("Pictures"));
    // A valid PNG, so the encoded cases that use it can fail only because of their names.
    std::vector<uint8_t> png = PngEncoder::EncodeRgba(1, 1, {1, 2, 3, 4});
    // The capture must exist before the array below, because the saves run while the array is
    // being filled.
    platformtest::LogCapture log;
    struct Case {
        const char* what;
        engine::sdk::GallerySaveResult result;
    };
    // SaveRgba adds a missing extension, but SaveEncoded refuses a name without one. It also
    // compares the data with the extension, so PNG bytes under a .jpg name are turned down.
    const Case cases[] = {
        {"pixels of the wrong size", saver.SaveRgba(2, 2, {1, 2, 3}, "a")},
        {"a path for a name", saver.SaveRgba(1, 1, {1, 2, 3, 4}, "../a.png")},
        {"pixels as another format", saver.SaveRgba(1, 1, {1, 2, 3, 4}, "a.jpg")},
        {"no extension", saver.SaveEncoded(png, "a")},
        {"an unsupported format", saver.SaveEncoded(png, "a.gif")},
        {"PNG bytes named JPEG", saver.SaveEncoded(png, "a.jpg")},
        {"no data", saver.SaveEncoded({}, "a.png")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.result.ok) << c.what;
        EXPECT_FALSE(c.result.error.empty()) << c.what;
    }
    // A refused save must not be listed as a saved file.
    EXPECT_TRUE(saver.SavedFiles().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Gallery"));
}

}  // namespace
