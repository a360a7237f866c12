/*
 * Passes one chosen texture to both the mask material, by name, and the scratch card, as its
 * cover.
 */
#include "engine/paint/ScratchCardManager.h"

#include "engine/paint/ScratchCard.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ScratchCardManager::Awake() {
    if (!Card) Card = gameObject()->GetComponentInChildren<ScratchCard>(true);
    if (!material) material = std::make_shared<Material>("Scratch/Mask");
}

void ScratchCardManager::SetMaterialTexture(const TextureRef& texture) {
    // Repeated from Awake so that the call also works before Awake has run.
    if (!material) material = std::make_shared<Material>("Scratch/Mask");
    material->SetTexture("_MainTex", texture ? texture->name() : std::string());
    if (texture && Card) Card->SetCoverTexture(texture);
}

}  // namespace engine
