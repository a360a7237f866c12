/*
 * Turns the bytes of a PNG into a texture in one pass over the chunks followed by three steps on
 * the pixels. The chunk loop gathers header, palette and compressed data; the header values are
 * then checked before any buffer is sized from them. The data is inflated into filtered rows,
 * Unfilter restores the bytes in place, and the last loop widens each pixel to RGBA while turning
 * the picture upside down. Each failure leaves through Fail, which logs the reason and gives a
 * null texture.
 */
#include "engine/texture/PngDecoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Big-endian: the bytes 0, 0, 1, 0 give 256. Each byte is widened first so that the shift by 24
// stays unsigned.
uint32_t ReadU32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Samples per pixel, which is also bytes per pixel since Decode accepts a depth of 8 only; 0 marks
// an unknown colour type.
int Channels(int colorType) {
    switch (colorType) {
        case 0:
            return 1;  // grey
        case 2:
            return 3;  // RGB
        case 3:
            return 1;  // palette index
        case 4:
            return 2;  // grey, alpha
        case 6:
            return 4;  // RGBA
        default:
            return 0;
    }
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. For a = 10, b = 20, c =
// 15 the estimate is 15, the distances are 5, 5 and 0, and c is returned.
uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Undoes the per-row filters in place; `rows` holds each row's filter byte followed by its bytes.
bool Unfilter(std::vector<uint8_t>& rows, size_t height, size_t rowBytes, size_t bpp) {
    const size_t stride = rowBytes + 1;
    for (size_t y = 0; y < height; ++y) {
        uint8_t* row = &rows[y * stride + 1];
        const uint8_t* up = y > 0 ? &rows[(y - 1) * stride + 1] : nullptr;
        const uint8_t filter = rows[y * stride];
        for (size_t i = 0; i < rowBytes; ++i) {
            // Here a is the same channel one pixel to the left, b the byte above and c the one
            // above a; outside the picture they count as 0. They must already be restored, hence
            // the order from top to bottom and left to right.
            int a = i >= bpp ? row[i - bpp] : 0;
            int b = up ? up[i] : 0;
            int c = up && i >= bpp ? up[i - bpp] : 0;
            switch (filter) {
                case 0:
                    break;
                case 1:
                    row[i] = static_cast<uint8_t>(row[i] + a);
                    break;
                case 2:
                    row[i] = static_cast<uint8_t>(row[i] + b);
                    break;
                case 3:
                    // The sum is taken as int, so 200 and 100 average to 150 instead of wrapping
                    // at 256.
                    row[i] = static_cast<uint8_t>(row[i] + (a + b) / 2);
                    break;
                case 4:
                    row[i] = static_cast<uint8_t>(row[i] + Paeth(a, b, c));
                    break;
                default:
                    return false;
            }
        }
    }
    return true;
}

TextureRef Fail(const std::string& name, const std::string& why) {
    Log::Error("PngDecoder: cannot read the picture '" + name + "': " + why + ".");
    return nullptr;
}

}  // namespace

TextureRef PngDecoder::Decode(const std::vector<uint8_t>& png, const std::string& name) {
    if (png.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), png.begin()))
        return Fail(name, "not a PNG picture");
    uint32_t width = 0, height = 0;
    int depth = 0, colorType = -1, interlace = 0;
    std::vector<uint8_t> idat;
    std::vector<Color32> palette;
    bool ended = false;
    size_t pos = kSignature.size();
    while (!ended) {
        // A chunk is at least 12 bytes: length, type and checksum of 4 each. pos never passes the
        // end, so the subtraction cannot wrap.
        if (png.size() - pos < 12) return Fail(name, "the data ends inside a chunk");
        const uint32_t length = ReadU32(&png[pos]);
        // Compared by subtraction, as adding to a huge length could overflow.
        if (length > png.size() - pos - 12) return Fail(name, "a chunk runs past the end of the data");
        const std::string type(reinterpret_cast<const char*>(&png[pos + 4]), 4);
        const uint8_t* data = &png[pos + 8];
        if (type == "IHDR") {
            if (length != 13) return Fail(name, "a malformed header");
            width = ReadU32(data);
            height = ReadU32(data + 4);
            depth = data[8];
            colorType = data[9];
            interlace = data[12];
        } else if (type == "PLTE") {
            // Only whole entries of three bytes count: a length of 7 gives two colours.
            for (uint32_t i = 0; i + 2 < length; i += 3)
                palette.push_back({data[i], data[i + 1], data[i + 2], 255});
        } else if (type == "tRNS" && colorType == 3) {
            // The list may be shorter than the palette; the remaining entries keep their alpha of
            // 255.
            for (uint32_t i = 0; i < length && i < palette.size(); ++i) palette[i].a = data[i];
        } else if (type == "IDAT") {
            // The pieces form one compressed stream, so they are joined before inflating.
            idat.insert(idat.end(), data, data + length);
        } else if (type == "IEND") {
            ended = true;
        }
        pos += 12 + length;
    }
    if (colorType < 0) return Fail(name, "no header");
    const int channels = Channels(colorType);
    if (channels == 0 || depth != 8) return Fail(name, "only 8-bit pictures are read");
    if (interlace != 0) return Fail(name, "interlaced pictures are not read");
    // Bounds the sizes before memory is reserved for them, and ensures that the Texture2D
    // constructor will not clamp them, which the pixel loop relies on.
    if (width == 0 || height == 0 || width > Texture2D::kMaxSize || height > Texture2D::kMaxSize)
        return Fail(name, "a size of " + std::to_string(width) + " x " + std::to_string(height));
    if (colorType == 3 && palette.empty()) return Fail(name, "a palette picture without its palette");

    // One filter byte precedes each row: an RGB picture 5 wide has 15 bytes of pixels and takes 16
    // per row.
    const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(channels);
    std::vector<uint8_t> rows((rowBytes + 1) * height);
    uLongf produced = static_cast<uLongf>(rows.size());
    // The output must fill the buffer exactly: too much data makes uncompress fail, too little
    // shows in produced.
    if (uncompress(rows.data(), &produced, idat.data(), static_cast<uLong>(idat.size())) != Z_OK ||
        produced != rows.size())
        return Fail(name, "its image data is damaged");
    if (!Unfilter(rows, height, rowBytes, static_cast<size_t>(channels)))
        return Fail(name, "an unknown row filter");

    auto texture =
        std::make_shared<Texture2D>(static_cast<int>(width), static_cast<int>(height), Color::clear(), name);
    uint8_t* out = texture->mutableData();
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* src = &rows[y * (rowBytes + 1) + 1];
        // In a picture 4 high, source row 0 goes to row 3.
        uint8_t* dst = out + (height - 1 - y) * static_cast<size_t>(width) * 4;  // textures store bottom up
        for (size_t x = 0; x < width; ++x, dst += 4) {
            const uint8_t* p = src + x * static_cast<size_t>(channels);
            Color32 c;
            switch (colorType) {
                case 0:
                    c = {p[0], p[0], p[0], 255};
                    break;
                case 2:
                    c = {p[0], p[1], p[2], 255};
                    break;
                case 3:
                    // An index past the palette becomes opaque black rather than a read out of
                    // bounds.
                    c = p[0] < palette.size() ? palette[p[0]] : Color32{0, 0, 0, 255};
                    break;
                case 4:
                    c = {p[0], p[0], p[0], p[1]};
                    break;
                default:
                    c = {p[0], p[1], p[2], p[3]};
                    break;
            }
            dst[0] = c.r;
            dst[1] = c.g;
            dst[2] = c.b;
            dst[3] = c.a;
        }
    }
    // The bytes went in through a raw pointer, so the rows are marked here before Apply passes
    // them on for upload.
    texture->MarkChanged(0, static_cast<int>(height));
    texture->Apply();
    return texture;
}

}  // namespace engine
