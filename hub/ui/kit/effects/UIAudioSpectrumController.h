#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/Material.h"

namespace engine {
class Image;
}

enum class CurveTargetMode { BendGrid = 0, ScaleHeight = 1, Both = 2 };

// Feeds the settings of the animated audio-spectrum look to its image's material (the animation runs in
// the shader, not from live audio).
class UIAudioSpectrumController : public engine::Component {
public:
    static constexpr const char* kShaderName = "UI/AudioSpectrumUI";
    static constexpr int kCurveWidth = 64;

    int columnCount = 32;
    int rowCount = 12;
    float columnGap = 0.15f;
    float rowGap = 0.15f;
    engine::Color colorLeft{1, 0, 0.5f, 1};
    engine::Color colorMiddle{0.5f, 0, 1, 1};
    engine::Color colorRight{0, 0.75f, 1, 1};
    float animationSpeed = 2.5f;
    float heightMultiplier = 1.0f;
    float emptyCellOpacity = 0.05f;
    engine::Color emptyCellColor{0.2f, 0.2f, 0.25f, 1};
    float glowIntensity = 1.0f;
    bool useCurve = false;
    engine::AnimationCurve customCurve = engine::AnimationCurve::Constant(0, 1, 0);
    float parametricBend = 0.0f;
    float curveScale = 1.0f;
    CurveTargetMode curveTarget = CurveTargetMode::BendGrid;

    engine::Ref<engine::Image> uiImage;
    const engine::MaterialRef& customMaterial() const { return customMaterial_; }
    const engine::TextureRef& curveTexture() const { return curveTexture_; }

    // Writes every setting to the material, making the material first when the image has none of its own.
    void UpdateMaterial();

    void OnEnable() override;
    void OnDestroy() override;

private:
    void BakeCurve();
    engine::MaterialRef customMaterial_;
    engine::TextureRef curveTexture_;
};
