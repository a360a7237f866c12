#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/texture/Texture2D.h"

namespace engine {

class PaintableTexture;

// Counts the pixels of a paintable texture that differ from a reference colour (by more than `tolerance`
// in any channel, on the 0..255 scale). The count follows every stroke; a full recount runs only when the
// reference or the texture changed wholesale, or when a fresh read was asked for.
class ChangeCounter : public Component {
public:
    // The paintable texture on the same object when not set.
    Ref<PaintableTexture> paintableTexture;
    int tolerance = 0;
    // Compare only the alpha channel (a layer whose colours vary but whose coverage counts).
    bool alphaOnly = false;

    Color referenceColor() const { return reference_.ToColor(); }
    void setReferenceColor(Color c);

    // Fraction 0..1 of the pixels that differ; 0 without a texture.
    float Ratio();
    int Count();
    int Total();
    // The next read recounts the whole texture.
    void MarkForFreshRead() { fresh_ = true; }
    // Counts every pixel now (what a fresh read does).
    void Recount();

    void Awake() override;
    void OnDestroy() override;

private:
    friend class PaintableTexture;
    bool Differs(Color32 c) const {
        auto off = [this](uint8_t a, uint8_t b) { return (a > b ? a - b : b - a) > tolerance; };
        if (alphaOnly) return off(c.a, reference_.a);
        return off(c.r, reference_.r) || off(c.g, reference_.g) || off(c.b, reference_.b) ||
               off(c.a, reference_.a);
    }
    void Note(Color32 before, Color32 after) {
        count_ += static_cast<int>(Differs(after)) - static_cast<int>(Differs(before));
    }
    void Attach();
    void Refresh();

    Color32 reference_{255, 255, 255, 0};
    PaintableTexture* attached_ = nullptr;
    int count_ = 0;
    bool fresh_ = true;
};

}  // namespace engine
