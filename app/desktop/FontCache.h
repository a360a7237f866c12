#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace desktop {

// DejaVu fonts by pixel size and style, and the textures of text lines drawn with them (white, tinted when
// drawn). Lines unused for a while are released at the end of a frame.
class FontCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit FontCache(SDL_Renderer* renderer);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Whether the regular font could be found (text draws nothing without it).
    bool ok() const { return !regularPath_.empty(); }
    // The texture of one line; null for empty text or when no font is available.
    const Line* Get(const std::string& text, int pixelSize, bool bold, bool italic);
    // Line height of the font at a size, in pixels.
    int LineSkip(int pixelSize, bool bold, bool italic);
    void EndFrame();
    size_t cachedLines() const { return lines_.size(); }

    // The path of a DejaVu font file of this style, empty when none is installed.
    static std::string FindFont(bool bold, bool italic);

private:
    TTF_Font* Font(int pixelSize, bool bold, bool italic);

    struct Entry {
        Line line;
        long long lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::string regularPath_;
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, bool, bool>, Entry> lines_;
    long long frame_ = 0;
};

}  // namespace desktop
