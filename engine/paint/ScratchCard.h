#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/texture/Texture2D.h"

namespace engine {

class ChangeCounter;
class PaintableSprite;
class SceneObject;

enum class ScratchMode { Erase, Restore };

// A scratch-off layer over what lies beneath: the sprite renderer on its object shows the layer, which
// starts whole in the sprite's colour (or the cover texture). While its owner reports the pointer held,
// UpdateCard scratches the band that the follow object moved along since the previous update: Erase
// takes the layer off, Restore puts it back. RevealedRatio tells how much of the layer is gone.
class ScratchCard : public Component {
public:
    Ref<SceneObject> objectMove;  // the follow object; nothing is scratched without one
    float brushSize = 48.0f;      // diameter in layer pixels
    float hardness = 1.0f;
    ScratchMode mode = ScratchMode::Erase;

    // The layer whole again (and the follow trail forgotten).
    void Init();
    // The whole layer gone at once.
    void ClearInstantly();
    // Scratches at the follow object while held. Answers, and remembers for IsScratched, whether this
    // update changed a pixel.
    bool UpdateCard(bool held);
    // As above, held while the primary pointer (mouse button or a touch) is down.
    bool UpdateCard();
    bool IsScratched() const { return lastScratched_; }
    float RevealedRatio();

    // Recolours the layer from a texture (nearest pixel), keeping how much of it is scratched off.
    void SetCoverTexture(const TextureRef& cover);
    const TextureRef& coverTexture() const { return cover_; }
    const TextureRef& layer();

    void Awake() override;

private:
    void EnsureReady();
    void PaintCover();

    PaintableSprite* sprite_ = nullptr;
    ChangeCounter* counter_ = nullptr;
    TextureRef cover_;
    Color coverColor_ = Color::white();
    bool trailing_ = false;
    Vector3 last_;
    bool lastScratched_ = false;
};

}  // namespace engine
