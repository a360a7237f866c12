/*
 * Turns a picture, given as UTF-8 text, into a texture drawn with a colour emoji font. The
 * constructor finds and opens the font; if either step fails, the font stays null and every lookup
 * answers null. Get answers from the map when it can, and otherwise renders the text, trims the
 * transparent border and uploads what is left. Failures are stored as well, so a picture is tried,
 * and warned about, only once. The textures belong to the renderer passed in, so the atlas has to
 * be destroyed before it.
 */
#include "app/desktop/PictureAtlas.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"

namespace desktop {

namespace {

// The first code point of UTF-8 text and how many code points the text holds.
Uint32 FirstCodePoint(std::string_view s, int& count) {
    count = 0;
    Uint32 first = 0;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length; a stray continuation byte counts as a code
        // point of its own, so the loop still advances.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        if (count == 0) {
            // The mask keeps the lead byte's payload and each later byte adds six bits: F0 9F 94
            // B4 gives 0, 1F, 7D4, then 1F534.
            Uint32 cp = len == 1 ? b : b & (0x7F >> len);
            for (int k = 1; k < len && i + static_cast<size_t>(k) < s.size(); ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
            first = cp;
        }
        ++count;
        i += static_cast<size_t>(len);
    }
    return first;
}

// The smallest rectangle holding every visible pixel of a 32-bit ARGB surface.
SDL_Rect VisibleBounds(const SDL_Surface* s) {
    // Inverted start values: x1 stays -1 when no pixel has alpha above 8, which yields the empty
    // rectangle.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) > 8) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (x1 < 0) return SDL_Rect{0, 0, 0, 0};
    // Both edges are inclusive, hence the + 1: columns 10 to 19 are 10 wide.
    return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

std::string PictureAtlas::FindFont() {
    std::vector<std::string> candidates;
    if (const char* env = std::getenv("MG_EMOJI_FONT"))
        candidates.emplace_back(env);  // the only one asked for, present or not
    else
        for (const char* p :
             {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "/usr/share/fonts/noto/NotoColorEmoji.ttf",
              "/usr/share/fonts/TTF/NotoColorEmoji.ttf", "/usr/local/share/fonts/NotoColorEmoji.ttf"})
            candidates.emplace_back(p);
    for (const std::string& path : candidates) {
        // With the error code, an unreadable path counts as absent instead of throwing.
        std::error_code ec;
        if (!path.empty() && std::filesystem::is_regular_file(path, ec)) return path;
    }
    return "";
}

PictureAtlas::PictureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        engine::Log::Error(std::string("Desktop: font system failed to start: ") + TTF_GetError());
        return;
    }
    std::string path = FindFont();
    if (!path.empty()) font_ = TTF_OpenFont(path.c_str(), kPixels);
    if (!font_)
        engine::Log::Warning(
            "Desktop: no colour emoji font found (install fonts-noto-color-emoji); sprites are drawn as "
            "shapes");
}

PictureAtlas::~PictureAtlas() {
    for (auto& [key, entry] : pictures_) SDL_DestroyTexture(entry.texture);
    if (font_) TTF_CloseFont(font_);
}

const PictureAtlas::Entry* PictureAtlas::Get(std::string_view picture) {
    if (!font_ || picture.empty()) return nullptr;
    auto it = pictures_.find(picture);
    // A stored null texture marks an earlier failure.
    if (it != pictures_.end()) return it->second.texture ? &it->second : nullptr;
    Entry entry;
    int count = 0;
    Uint32 cp = FirstCodePoint(picture, count);
    SDL_Surface* drawn = nullptr;
    // Several code points can form one emoji (a flag, a joined sequence), so they are rendered as
    // text, not as a single glyph.
    if (count == 1 && TTF_GlyphIsProvided32(font_, cp))
        drawn = TTF_RenderGlyph32_Blended(font_, cp, SDL_Color{255, 255, 255, 255});
    else if (count > 1)
        drawn = TTF_RenderUTF8_Blended(font_, std::string(picture).c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* argb = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    if (argb) {
        SDL_Rect box = VisibleBounds(argb);
        if (box.w > 0 && box.h > 0) {
            SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (cut) {
                // Copies colour and alpha unchanged; blending onto the empty surface would darken
                // half-transparent edges, white at alpha 128 becoming grey.
                SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(argb, &box, cut, nullptr);
                entry.texture = SDL_CreateTextureFromSurface(renderer_, cut);
                entry.width = box.w;
                entry.height = box.h;
                SDL_FreeSurface(cut);
            }
        }
        SDL_FreeSurface(argb);
    }
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    } else {
        engine::Log::Warning("Desktop: the emoji font cannot draw the picture \"" + std::string(picture) +
                             "\"");
    }
    // Map nodes do not move and nothing is erased, so the returned pointer stays valid as long as
    // the atlas.
    auto& stored = pictures_[std::string(picture)] = entry;
    return stored.texture ? &stored : nullptr;
}

}  // namespace desktop
