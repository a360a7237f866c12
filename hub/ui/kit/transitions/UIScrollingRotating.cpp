/*
 * Gives a graphic a material of its own while the component is enabled and keeps that material
 * fed. Setup creates and assigns it, Update follows texture changes and pushes the settings, and
 * Release takes it off again. Since Release runs on disable, the next enabling builds a new one.
 */
#include "hub/ui/kit/transitions/UIScrollingRotating.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shader.h"

namespace BosKE::UI {

void UIScrollingRotating::OnEnable() {
    Setup();
}
void UIScrollingRotating::Start() {
    Setup();
}

void UIScrollingRotating::Setup() {
    // A graphic assigned beforehand wins; otherwise the one on the same object is used.
    if (!targetGraphic) targetGraphic = GetComponent<engine::Graphic>();
    engine::Graphic* g = targetGraphic.get();
    if (!g) return;
    if (!engine::Shader::Find(kShaderName)) {
        engine::Log::Error("UIScrollingRotating: Could not find shader 'BosKE/UI/UIScrollingRotating'");
        return;
    }
    // Setup runs from both OnEnable and Start, so the second run reuses the material.
    if (!_instantiatedMaterial) {
        _instantiatedMaterial = std::make_shared<engine::Material>(kShaderName);
        _instantiatedMaterial->name = std::string(kShaderName) + " (Instance)";
    }
    _lastTexture = CurrentTexture();
    hasLastTexture_ = true;
    _instantiatedMaterial->SetTexture("_MainTex", _lastTexture);
    g->material = _instantiatedMaterial;
    Push();
}

std::string UIScrollingRotating::CurrentTexture() const {
    const engine::Graphic* g = targetGraphic.get();
    if (auto* raw = dynamic_cast<const engine::RawImage*>(g)) return raw->textureName;
    if (auto* image = dynamic_cast<const engine::Image*>(g))
        if (const auto& sprite = image->sprite())
            return sprite->textureName.empty() ? sprite->name : sprite->textureName;
    return {};
}

void UIScrollingRotating::Update() {
    if (!targetGraphic || !_instantiatedMaterial) return;
    std::string tex = CurrentTexture();
    // The texture is set again only when its name differs, for example after a sprite swap.
    if (!hasLastTexture_ || tex != _lastTexture) {
        _lastTexture = tex;
        hasLastTexture_ = true;
        _instantiatedMaterial->SetTexture("_MainTex", tex);
    }
    Push();
}

void UIScrollingRotating::Push() {
    // Setters may call this before Setup or while disabled. The value is then merely stored, and
    // the Push at the end of Setup delivers it.
    if (!_instantiatedMaterial || !isActiveAndEnabled()) return;
    engine::Material& m = *_instantiatedMaterial;
    m.SetVector("_Tiling", {tiling_.x, tiling_.y, 0, 0});
    m.SetVector("_Pivot", {pivot_.x, pivot_.y, 0, 0});
    m.SetFloat("_ScrollSpeedX", scrollSpeed_.x);
    m.SetFloat("_ScrollSpeedY", scrollSpeed_.y);
    m.SetFloat("_RotationSpeed", rotationSpeed_);
    m.SetFloat("_ManualScrollX", manualScroll_.x);
    m.SetFloat("_ManualScrollY", manualScroll_.y);
    m.SetFloat("_ManualRotation", manualRotation_);
}

void UIScrollingRotating::Release() {
    // The graphic's material is cleared only if it is still this instance, so one assigned by
    // other code meanwhile stays in place.
    if (engine::Graphic* g = targetGraphic.get())
        if (_instantiatedMaterial && g->material == _instantiatedMaterial) g->material.reset();
    _instantiatedMaterial.reset();
    _lastTexture.clear();
    // Forgetting the texture makes the next Setup start afresh. A second Release, as when a
    // disable is followed by a destroy, finds nothing left to undo.
    hasLastTexture_ = false;
}

void UIScrollingRotating::OnDisable() {
    Release();
}
void UIScrollingRotating::OnDestroy() {
    Release();
}

}  // namespace BosKE::UI
