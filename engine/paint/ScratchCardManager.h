#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/Material.h"

namespace engine {

class ScratchCard;
class SceneObject;

// Holds one scratch-off layer (`Card`) and the sprite object shown with it (`SpriteCard`). Its material
// names the texture the layer shows; switching it recolours the layer in place.
class ScratchCardManager : public Component {
public:
    Ref<ScratchCard> Card;
    Ref<SceneObject> SpriteCard;
    MaterialRef material;

    // Sets "_MainTex" of the material and the layer's cover texture; a null texture only clears the name.
    void SetMaterialTexture(const TextureRef& texture);
    void Awake() override;
};

}  // namespace engine
