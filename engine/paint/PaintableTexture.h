#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/paint/PaintBrush.h"
#include "engine/scene/Component.h"
#include "engine/texture/Texture2D.h"

namespace engine {

class ChangeCounter;

// A texture that strokes paint into. A stroke between two pointer samples covers the whole band between
// them, so a fast drag leaves no gaps; each pixel is visited once per stroke. Change counters on the
// texture hear of every pixel a stroke changes, so their counts stay current at the cost of the brushed
// area. Modified is raised after each stroke that reached the texture (true for a preview stroke, which
// shows where the brush is without changing pixels).
class PaintableTexture : public Component {
public:
    Color baseColor = Color::white();

    // The texture, made at the given size in the base colour on first use.
    const TextureRef& texture();
    void Create(int width, int height);
    bool created() const { return texture_ != nullptr; }

    // Fills the texture with the base colour.
    void Clear();
    // Paints (or previews) a stroke in pixel coordinates; answers whether a pixel changed.
    bool PaintLine(Vector2 fromPixel, Vector2 toPixel, const PaintBrush& brush, bool preview = false);
    bool PaintAt(Vector2 pixel, const PaintBrush& brush, bool preview = false) {
        return PaintLine(pixel, pixel, brush, preview);
    }

    Event<bool> OnModified;

    void OnDestroy() override;

private:
    friend class ChangeCounter;
    void AddCounter(ChangeCounter* c);
    void RemoveCounter(ChangeCounter* c);

    TextureRef texture_;
    std::vector<ChangeCounter*> counters_;
};

}  // namespace engine
