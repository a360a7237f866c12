/*
 * Holds the settings of the pattern as private values behind setters, so that a change reaches the
 * material at once through Push instead of waiting for the next Update.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/Material.h"

namespace engine {
class Graphic;
}

namespace BosKE::UI {

// Drives the scrolling and rotating pattern shader on a UI graphic: its own material, fed with the
// graphic's texture and the settings below.
class UIScrollingRotating : public engine::Component {
public:
    // Serves both to look the shader up and to create the material, so the two cannot drift apart.
    static constexpr const char* kShaderName = "BosKE/UI/UIScrollingRotating";

    // May be left unset; Setup then looks for a graphic on the same object.
    engine::Ref<engine::Graphic> targetGraphic;

    engine::Vector2 Tiling() const { return tiling_; }
    void SetTiling(engine::Vector2 v) {
        tiling_ = v;
        Push();
    }
    engine::Vector2 Pivot() const { return pivot_; }
    void SetPivot(engine::Vector2 v) {
        pivot_ = v;
        Push();
    }
    engine::Vector2 ScrollSpeed() const { return scrollSpeed_; }
    void SetScrollSpeed(engine::Vector2 v) {
        scrollSpeed_ = v;
        Push();
    }
    float RotationSpeed() const { return rotationSpeed_; }
    void SetRotationSpeed(float v) {
        rotationSpeed_ = v;
        Push();
    }
    engine::Vector2 ManualScroll() const { return manualScroll_; }
    void SetManualScroll(engine::Vector2 v) {
        manualScroll_ = v;
        Push();
    }
    float ManualRotation() const { return manualRotation_; }
    void SetManualRotation(float v) {
        manualRotation_ = v;
        Push();
    }

    // Null until Setup has succeeded and again after Release, so callers have to check it and
    // should not keep it across a disable.
    const engine::MaterialRef& instantiatedMaterial() const { return _instantiatedMaterial; }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Setup();
    void Release();
    // Writes all settings, not just the changed one, and does nothing without a material or while
    // the component is inactive.
    void Push();
    std::string CurrentTexture() const;

    engine::Vector2 tiling_{5, 5};
    engine::Vector2 pivot_{0.5f, 0.5f};
    engine::Vector2 scrollSpeed_{0.1f, 0.1f};
    float rotationSpeed_ = 15.0f;
    engine::Vector2 manualScroll_{0, 0};
    float manualRotation_ = 0.0f;
    // Shared with the graphic, which holds its own reference while the material is assigned.
    engine::MaterialRef _instantiatedMaterial;
    std::string _lastTexture;
    // Tells "no texture read yet" apart from a graphic whose texture name is empty.
    bool hasLastTexture_ = false;
};

}  // namespace BosKE::UI
