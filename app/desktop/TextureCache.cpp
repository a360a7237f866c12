/*
 * Keeps one SDL texture per engine texture id and brings it up to date on demand. Get finds or
 * creates the entry, stamps it with the current frame number and hands the rows to send to Upload,
 * which flips them through a shared staging buffer. EndFrame advances the frame number and
 * destroys copies that have gone undrawn.
 */
#include "app/desktop/TextureCache.h"

#include <cstring>

#include "engine/texture/Texture2D.h"

namespace desktop {

TextureCache::~TextureCache() {
    for (auto& [id, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

void TextureCache::Upload(Entry& e, const engine::Texture2D& tex, int rowBegin, int rowEnd) {
    // Engine rows run bottom to top, the renderer's top to bottom.
    int rows = rowEnd - rowBegin;
    size_t rowBytes = static_cast<size_t>(tex.width()) * 4;
    staging_.resize(rowBytes * static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        int srcRow = rowEnd - 1 - i;
        std::memcpy(&staging_[static_cast<size_t>(i) * rowBytes],
                    tex.data() + static_cast<size_t>(srcRow) * rowBytes, rowBytes);
    }
    // The flipped block also lands at the mirrored height: rows 10 to 30 of a 100-row texture go
    // to y 70, 20 rows high.
    SDL_Rect r{0, tex.height() - rowEnd, tex.width(), rows};
    SDL_UpdateTexture(e.texture, &r, staging_.data(), static_cast<int>(rowBytes));
    uploadedRows_ += rows;
}

SDL_Texture* TextureCache::Get(const engine::Texture2D& tex) {
    Entry& e = entries_[tex.id()];
    e.lastFrame = frame_;
    int b = 0, end = 0;
    if (!e.texture || e.width != tex.width() || e.height != tex.height()) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      tex.width(), tex.height());
        // The entry stays with a null texture, so the next Get tries to create it again.
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        e.width = tex.width();
        e.height = tex.height();
        // The pending range is taken but ignored, because the whole picture is uploaded next.
        tex.TakeUploadRows(b, end);
        Upload(e, tex, 0, tex.height());
        return e.texture;
    }
    if (tex.TakeUploadRows(b, end)) Upload(e, tex, b, end);
    return e.texture;
}

void TextureCache::DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture,
                            const std::array<SDL_Vertex, 4>& q) {
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, q.data(), 4, indices, 6);
}

void TextureCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A copy last drawn in frame 10 goes when the counter reaches 131.
        if (frame_ - it->second.lastFrame > 120) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace desktop
