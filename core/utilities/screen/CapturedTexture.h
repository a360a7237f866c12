#pragma once

#include <string>

#include "engine/core/Math.h"

// A screen capture held in memory (RGB, 24 bits a pixel). Headless builds keep no pixels, only the size
// and the part of the screen it was read from. LiveCount tells how many exist, so a leak shows in tests.
class CapturedTexture {
public:
    CapturedTexture(int width, int height, engine::Rect source);
    ~CapturedTexture();
    CapturedTexture(const CapturedTexture&) = delete;
    CapturedTexture& operator=(const CapturedTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    engine::Rect source() const { return source_; }
    const std::string& name() const { return name_; }
    size_t byteSize() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3u; }

    static int LiveCount();

private:
    int width_;
    int height_;
    engine::Rect source_;
    std::string name_;
};
