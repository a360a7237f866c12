#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Texture2D;
}

namespace desktop {

// The renderer's copies of the engine's pixel textures. A copy is made when a texture is first drawn and
// then takes only the rows applied since it was last drawn; copies not drawn for a while are dropped.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The up-to-date copy; null when the renderer cannot make one.
    SDL_Texture* Get(const engine::Texture2D& texture);
    // Draws a textured quad; the corners' tex_coord fields say which part of the texture they show.
    static void DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const std::array<SDL_Vertex, 4>& quad);

    // Call once per drawn frame.
    void EndFrame();

    // Rows uploaded so far (for tests of partial uploads).
    int64_t uploadedRows() const { return uploadedRows_; }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastFrame = 0;
    };
    void Upload(Entry& e, const engine::Texture2D& texture, int rowBegin, int rowEnd);

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<uint8_t> staging_;
    uint64_t frame_ = 0;
    int64_t uploadedRows_ = 0;
};

}  // namespace desktop
