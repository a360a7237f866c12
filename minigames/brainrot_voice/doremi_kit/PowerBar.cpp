/*
 * Drives two displays: a bar that follows the ball's height each frame, and a road texture whose
 * tiling is set once from the piece's length.
 */
#include "minigames/brainrot_voice/doremi_kit/PowerBar.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

namespace TobiRK::Minigame::DoReMi {

void PowerBar::Update() {
    // The factor is 1/8, so height 4 fills half the bar.
    if (powerBar && pointSquere) powerBar->setFillAmount(pointSquere->transform()->position().y * 0.125f);
}

void MatChange::Start() {
    auto* renderer = gameObject()->GetComponent<engine::Renderer>();
    if (!renderer) return;
    engine::Material block;
    // The current block is read first so its other properties survive the write.
    renderer->GetPropertyBlock(block);
    // A z scale of 3.86 repeats the texture twice.
    block.SetVector("_BaseMap_ST", {1.0f, transform()->localScale().z / 1.93f, 0.0f, 0.0f});
    renderer->SetPropertyBlock(block);
}

}  // namespace TobiRK::Minigame::DoReMi
