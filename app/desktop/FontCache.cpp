/*
 * Supplies text as ready-made textures, so that a string is rasterised once and reused while it
 * stays in use. Get looks up a line by text, clamped size and style, and on a miss opens the font
 * through Font and renders it. EndFrame advances the frame counter that dates each use and drops
 * stale lines. Opened fonts are kept until the destructor.
 */
#include "app/desktop/FontCache.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"

namespace desktop {

namespace {
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 400;
constexpr long long kKeepFrames = 120;
}  // namespace

std::string FontCache::FindFont(bool bold, bool italic) {
    const char* file = bold && italic ? "DejaVuSans-BoldOblique.ttf"
                       : bold         ? "DejaVuSans-Bold.ttf"
                       : italic       ? "DejaVuSans-Oblique.ttf"
                                      : "DejaVuSans.ttf";
    std::vector<std::string> folders = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                        "/usr/share/fonts/TTF", "/usr/local/share/fonts"};
    // Put in front, so a font in this folder wins over the system ones.
    if (const char* env = std::getenv("MG_FONT_DIR")) folders.insert(folders.begin(), env);
    for (const std::string& folder : folders) {
        // With the error code, a folder that cannot be read counts as not having the file instead
        // of throwing.
        std::error_code ec;
        std::filesystem::path p = std::filesystem::path(folder) / file;
        if (std::filesystem::exists(p, ec)) return p.string();
    }
    return "";
}

FontCache::FontCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        engine::Log::Error(std::string("Desktop: font system failed to start: ") + TTF_GetError());
        // Leaves regularPath_ empty, so ok() is false and Font returns null from then on.
        return;
    }
    regularPath_ = FindFont(false, false);
    if (regularPath_.empty())
        engine::Log::Error("Desktop: no DejaVu font found (install fonts-dejavu-core); labels are not drawn");
}

// Has to run while the renderer and SDL_ttf are still up, because the textures and fonts belong to
// them.
FontCache::~FontCache() {
    for (auto& [key, entry] : lines_) SDL_DestroyTexture(entry.line.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* FontCache::Font(int pixelSize, bool bold, bool italic) {
    if (regularPath_.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    auto key = std::make_tuple(pixelSize, bold, italic);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    std::string path = FindFont(bold, italic);
    TTF_Font* font = TTF_OpenFont(path.empty() ? regularPath_.c_str() : path.c_str(), pixelSize);
    // A styled file that exists but cannot be opened falls back to the regular face. A null result
    // is stored too, so a failure is logged once per size and style.
    if (!font && !path.empty()) font = TTF_OpenFont(regularPath_.c_str(), pixelSize);
    if (!font) engine::Log::Warning(std::string("Desktop: cannot open font: ") + TTF_GetError());
    fonts_[key] = font;
    return font;
}

int FontCache::LineSkip(int pixelSize, bool bold, bool italic) {
    TTF_Font* font = Font(pixelSize, bold, italic);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

const FontCache::Line* FontCache::Get(const std::string& text, int pixelSize, bool bold, bool italic) {
    if (text.empty()) return nullptr;
    // Clamped before the key is built, so requests for 500 and 600 pixels share the entry for 400.
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    auto key = std::make_tuple(text, pixelSize, bold, italic);
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        it->second.lastUsed = frame_;
        return it->second.line.texture ? &it->second.line : nullptr;
    }
    Entry entry;
    entry.lastUsed = frame_;
    if (TTF_Font* font = Font(pixelSize, bold, italic)) {
        // White pixels take on exactly the colour that a later colour modulation multiplies in, so
        // one texture serves all tints.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface) {
            entry.line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.line.width = surface->w;
            entry.line.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.line.texture) SDL_SetTextureBlendMode(entry.line.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Failures are stored as well and not retried while they keep being asked for. Map entries do
    // not move, so the returned pointer holds until EndFrame releases the line.
    auto& stored = lines_[key] = entry;
    return stored.line.texture ? &stored.line : nullptr;
}

void FontCache::EndFrame() {
    ++frame_;
    if (frame_ % 30 != 0) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // Checked every 30 frames: a line last used at frame 10 is 110 frames old at frame 120 and
        // stays, then 140 old at frame 150 and goes.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.line.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace desktop
