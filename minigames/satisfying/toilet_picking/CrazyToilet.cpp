/*
 * Switches between toilet looks and draws the fill state on the look that is showing. The toilet
 * reaches its water and label through the skin changer on each call, so a change of look takes
 * effect at the next update with no rewiring. Missing parts turn the drawing calls into no-ops.
 */
#include "minigames/satisfying/toilet_picking/CrazyToilet.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"

namespace Quillo::Minigame::CrazyToilet {

void SkinChanger::ChangeToilet(TypeCrazyToilet type) {
    // A negative value becomes a very large index here, so the single upper-bound test rejects it
    // too.
    auto index = static_cast<size_t>(type);
    if (index >= arrToilet.size() || !arrToilet[index]) {
        engine::Log::Error("The crazy toilet has no look for the chosen toilet; the current one stays.");
        return;
    }
    if (currentToilet) currentToilet->SetActive(false);
    current_ = type;
    currentToilet = arrToilet[index];
    currentUrinalWater = index < arrUrinalWater.size() ? arrUrinalWater[index] : nullptr;
    currentText = index < arrText.size() ? arrText[index] : nullptr;
    currentToilet->SetActive(true);
}

engine::SpriteRenderer* CrazyToilet::urinalWater() const {
    return skinChanger ? skinChanger->currentUrinalWater.get() : nullptr;
}

engine::TextMeshWorld* CrazyToilet::txtProgress() const {
    return skinChanger ? skinChanger->currentText.get() : nullptr;
}

void CrazyToilet::DisplayProgress(const std::string& text) {
    if (engine::TextMeshWorld* label = txtProgress()) label->text = text;
}

void CrazyToilet::SetScale(float percent) {
    engine::SpriteRenderer* water = urinalWater();
    if (!water) return;
    // With the default scales, 50 percent gives 0.3 + 0.5 * 0.9 = 0.75, and 100 or more gives 1.2.
    // Just the upper end is capped.
    float s = minScale + std::min(percent / 100.0f, 1.0f) * scaleDif_;
    water->transform()->setLocalScale({s, s, s});
}

void CrazyToilet::ToggleFxSplash(bool isOn) {
    // Called every frame, so it acts on a change of state alone and does not restart a running
    // splash.
    if (!splash || splash->isEmitting() == isOn) return;
    if (isOn)
        splash->Play();
    else
        splash->Stop();
}

}  // namespace Quillo::Minigame::CrazyToilet
