#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/desktop/PictureAtlas.h"
#include "app/desktop/TextureCache.h"
#include "app/desktop/UiDrawCommand.h"
#include "app/desktop/ViewTransform.h"
#include "engine/core/Math.h"
#include "engine/render/RenderQueue.h"
#include "engine/texture/Texture2D.h"

namespace engine {
class Engine;
}

namespace desktop {

class FontCache;

// Draws one frame of the game with an SDL renderer: every camera's world objects (sprites as their pictures
// or tinted placeholder shapes, lines and trails, world text, particles as dots), then every canvas on top.
// The
// primitives take logical screen coordinates (origin bottom-left) so overlays can draw the same way.
class FrameRenderer {
public:
    FrameRenderer(SDL_Renderer* renderer, FontCache& fonts);

    void SetView(const ViewTransform& view) { view_ = view; }
    const ViewTransform& view() const { return view_; }

    // Clears the window and draws the world and the canvases of the engine.
    void Draw(engine::Engine& engine);
    // Draws only when the picture would differ from the last one drawn (or after Invalidate); true when it
    // drew. An idle screen is then left as it is.
    bool DrawIfChanged(engine::Engine& engine);
    void Invalidate() { drawn_ = false; }
    void DrawWorld(const engine::RenderFrame& frame);
    void DrawUi(const std::vector<UiDrawCommand>& commands);

    // --- Primitives in logical coordinates ---
    void FillRect(engine::Rect rect, engine::Color color);
    // Corners bottom-left, top-left, top-right, bottom-right (the UI order).
    void FillQuad(const std::array<engine::Vector2, 4>& corners, engine::Color color);
    void FillEllipse(const std::array<engine::Vector2, 4>& corners, engine::Color color, int segments = 32);
    void FillFan(const std::vector<engine::Vector2>& fan, engine::Color color);
    void OutlineQuad(const std::array<engine::Vector2, 4>& corners, engine::Color color);
    // Lines of text in a rectangle, placed by the anchor; with a halo, each line is first drawn in the
    // halo's colour a little off its place all round.
    void DrawText(const std::vector<std::string>& lines, engine::Rect rect, float fontPixels,
                  engine::TextAnchor alignment, engine::Color color, bool bold = false, bool italic = false,
                  float lineSpacing = 1.0f, const engine::Color* halo = nullptr);
    // A picture fitted into the quad keeping its proportions (turned by degrees, mirrored with flipX),
    // multiplied by the tint; false when the picture cannot be drawn (no emoji font).
    bool DrawPicture(std::string_view picture, const std::array<engine::Vector2, 4>& corners, float degrees,
                     engine::Color tint, bool flipX = false);
    // A word across the middle of a shape of colour `shape`, in black or white, whichever reads on it.
    void DrawWord(std::string_view word, const std::array<engine::Vector2, 4>& corners, engine::Color shape);

    // Counters of the last Draw.
    int worldItems() const { return worldItems_; }
    int uiItems() const { return uiItems_; }
    const TextureCache& textures() const { return textures_; }
    PictureAtlas& pictures() { return pictures_; }
    // Sprites and images drawn as pictures in the last Draw.
    int picturesDrawn() const { return picturesDrawn_; }

private:
    SDL_Vertex Vertex(engine::Vector2 logical, engine::Color color) const;
    void SetClip(const UiDrawCommand* command);
    void DrawItem(const engine::CameraView& view, const engine::DrawItem& item);
    void DrawTexturedSprite(const std::array<engine::Vector2, 4>& corners, const engine::DrawItem& item);
    // A raw image's live camera frame; false when there is none to show.
    bool DrawCameraImage(const UiDrawCommand& command);
    void DrawLineEnds(const engine::CameraView& view, const engine::DrawItem& item);
    // Triangles of consecutive mesh items, sorted far to near together.
    void DrawMeshes(const engine::CameraView& view, const engine::DrawItem* items, size_t count);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    ViewTransform view_;
    std::vector<SDL_Vertex> vertices_;
    TextureCache textures_;
    PictureAtlas pictures_;
    // The copies of the live camera images drawn, refreshed when a camera delivers a frame.
    struct CameraCopy {
        std::weak_ptr<const engine::device::CameraTexture> source;
        std::unique_ptr<engine::Texture2D> copy;
        int frame = -1;
    };
    std::unordered_map<const engine::device::CameraTexture*, CameraCopy> cameraCopies_;
    void Render(const engine::RenderFrame& frame, const std::vector<UiDrawCommand>& ui);

    bool drawn_ = false;
    uint64_t signature_ = 0;
    int worldItems_ = 0;
    int uiItems_ = 0;
    int picturesDrawn_ = 0;
};

}  // namespace desktop
