/*
 * Builds a PNG in memory in three layers: scanlines, a zlib stream around them, and chunks around
 * that. EncodeRgba runs the steps, and PutChunk frames each part with its length and checksum.
 * Adler-32 covers the scanlines alone, while CRC-32 covers each chunk's type and data. As the
 * blocks are stored uncompressed, the result is a little larger than the pixels.
 */
#include "engine/sdk/platform/PngEncoder.h"

#include <algorithm>
#include <array>

namespace engine::sdk {
namespace {

// Holds the CRC step for each byte value, so Crc32 needs one lookup per byte instead of eight
// shifts. It is built on first use.
const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// Most significant byte first, as PNG and zlib require: 258 becomes 0, 0, 1, 2.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    // Marked after the length field, which the chunk's CRC must leave out.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, PngEncoder::Crc32(out.data() + start, out.size() - start));
}

}  // namespace

// Passing an earlier result as crc continues it over further bytes, because the inversion at the
// start undoes the one at the end.
uint32_t PngEncoder::Crc32(const uint8_t* data, size_t size, uint32_t crc) {
    const auto& table = CrcTable();
    uint32_t c = crc ^ 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The low half is the sum of the bytes plus the start value, the high half the sum of those
// running sums. From the default start, the single byte 1 gives 2 in both halves: 0x00020002.
uint32_t PngEncoder::Adler32(const uint8_t* data, size_t size, uint32_t adler) {
    constexpr uint32_t kMod = 65521;
    uint32_t a = adler & 0xFFFFu;
    uint32_t b = adler >> 16;
    while (size > 0) {
        // 5552 bytes is the most that can be summed before the 32-bit sums could overflow.
        size_t n = std::min<size_t>(size, 5552);
        size -= n;
        while (n-- > 0) {
            a += *data++;
            b += a;
        }
        a %= kMod;
        b %= kMod;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> PngEncoder::EncodeRgba(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0) return {};
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    if (rgba.size() != rowBytes * static_cast<size_t>(height)) return {};

    // Scanlines, each led by filter type 0 (none).
    std::vector<uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        auto row = rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(y));
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }

    // zlib stream: header (deflate, 32K window, no dictionary, check bits), stored blocks, Adler-32.
    std::vector<uint8_t> zlib = {0x78, 0x01};
    constexpr size_t kMaxStored = 65535;
    size_t offset = 0;
    // A stored block's length field has 16 bits, so the data is split. 70000 bytes make a block of
    // 65535 with flag 0 and a final one of 4465 with flag 1.
    do {
        size_t n = std::min(kMaxStored, raw.size() - offset);
        bool last = offset + n == raw.size();
        zlib.push_back(last ? 1 : 0);
        // The length and then its complement, both low byte first: 5 is written as 5, 0, 250, 255.
        zlib.push_back(static_cast<uint8_t>(n));
        zlib.push_back(static_cast<uint8_t>(n >> 8));
        zlib.push_back(static_cast<uint8_t>(~n));
        zlib.push_back(static_cast<uint8_t>(~n >> 8));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                    raw.begin() + static_cast<std::ptrdiff_t>(offset + n));
        offset += n;
    } while (offset < raw.size());
    PutU32(zlib, Adler32(raw.data(), raw.size()));

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace engine::sdk
