#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::sdk {

// A minimal PNG writer: 8-bit RGBA, no filtering, the image data in uncompressed deflate blocks.
class PngEncoder {
public:
    // Rows top to bottom, 4 bytes per pixel. Answers an empty vector when the sizes do not match the bytes.
    static std::vector<uint8_t> EncodeRgba(int width, int height, const std::vector<uint8_t>& rgba);

    static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
    static uint32_t Adler32(const uint8_t* data, size_t size, uint32_t adler = 1);
};

}  // namespace engine::sdk
