#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>

namespace desktop {

// The colour emoji font rasterised into textures: one texture per picture, cut to the picture's own
// outline, made once and kept. Without the font (or with a picture it lacks) nothing is drawn and the
// caller keeps its shapes; a missing font is said once.
class PictureAtlas {
public:
    // The font's own bitmap size: the pictures are drawn from it, never scaled up in the font.
    static constexpr int kPixels = 109;

    explicit PictureAtlas(SDL_Renderer* renderer);
    ~PictureAtlas();
    PictureAtlas(const PictureAtlas&) = delete;
    PictureAtlas& operator=(const PictureAtlas&) = delete;

    // A picture's texture, cut to its outline (white where it is drawn untinted).
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    bool ok() const { return font_ != nullptr; }
    // The texture of a picture; null without the font or when the font lacks the picture.
    const Entry* Get(std::string_view picture);
    size_t cachedPictures() const { return pictures_.size(); }

    // The path of the colour emoji font, empty when none is installed (MG_EMOJI_FONT, when set, names the
    // only file to use).
    static std::string FindFont();

private:
    SDL_Renderer* renderer_;
    TTF_Font* font_ = nullptr;
    std::map<std::string, Entry, std::less<>> pictures_;
};

}  // namespace desktop
