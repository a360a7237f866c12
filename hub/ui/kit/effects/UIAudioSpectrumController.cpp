/*
 * Copies the component's settings into a material of its own on the image each time it is enabled.
 * UpdateMaterial finds the image, clones or creates the material once, then sets the shader
 * values; BakeCurve turns the custom curve into a one-row texture for it. OnDestroy takes the
 * material off the image and releases both.
 */
#include "hub/ui/kit/effects/UIAudioSpectrumController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/texture/BuiltinTextures.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shader.h"

void UIAudioSpectrumController::OnEnable() {
    UpdateMaterial();
}

void UIAudioSpectrumController::OnDestroy() {
    // A different material put on the image since then is left alone.
    if (engine::Image* image = uiImage.get())
        if (customMaterial_ && image->material == customMaterial_) image->material.reset();
    customMaterial_.reset();
    curveTexture_.reset();
}

void UIAudioSpectrumController::UpdateMaterial() {
    if (!uiImage) uiImage = GetComponent<engine::Image>();
    engine::Image* image = uiImage.get();
    if (!image) return;
    // Cloning keeps these settings from changing a material that other images may share.
    if (!customMaterial_ && image->material && image->material->shaderName() == kShaderName) {
        customMaterial_ = image->material->Clone();
        image->material = customMaterial_;
    }
    if (!customMaterial_) {
        // With no such shader the image keeps what it had and the settings are not applied.
        if (!engine::Shader::Find(kShaderName)) {
            engine::Log::Error(
                "Shader 'UI/AudioSpectrumUI' not found. Please make sure the shader file is in the project.");
            return;
        }
        customMaterial_ = std::make_shared<engine::Material>(kShaderName);
        image->material = customMaterial_;
    }
    engine::Material& m = *customMaterial_;
    m.SetFloat("_ColumnCount", static_cast<float>(columnCount));
    m.SetFloat("_RowCount", static_cast<float>(rowCount));
    m.SetFloat("_ColumnGap", columnGap);
    m.SetFloat("_RowGap", rowGap);
    m.SetColor("_ColorLeft", colorLeft);
    m.SetColor("_ColorMiddle", colorMiddle);
    m.SetColor("_ColorRight", colorRight);
    m.SetFloat("_AnimationSpeed", animationSpeed);
    m.SetFloat("_HeightMultiplier", heightMultiplier);
    m.SetFloat("_EmptyCellOpacity", emptyCellOpacity);
    m.SetColor("_EmptyCellColor", emptyCellColor);
    m.SetFloat("_GlowIntensity", glowIntensity);
    m.SetFloat("_UseCurve", useCurve ? 1.0f : 0.0f);
    m.SetFloat("_ParametricBend", parametricBend);
    m.SetFloat("_CurveScale", curveScale);
    m.SetFloat("_CurveTarget", static_cast<float>(curveTarget));
    if (useCurve && customCurve.length() > 0) {
        BakeCurve();
        m.SetTexture("_CurveTex", curveTexture_);
    } else {
        // Replaces a curve texture set earlier when the curve is now off or empty.
        m.SetTexture("_CurveTex", engine::BuiltinTextures::White());
    }
}

void UIAudioSpectrumController::BakeCurve() {
    if (!curveTexture_) {
        curveTexture_ =
            std::make_shared<engine::Texture2D>(kCurveWidth, 1, engine::Color::white(), "SpectrumCurve");
        // Clamping keeps the last column from blending with the first at the edges.
        curveTexture_->wrapMode = engine::TextureWrapMode::Clamp;
        curveTexture_->filterMode = engine::FilterMode::Bilinear;
    }
    for (int i = 0; i < kCurveWidth; ++i) {
        // Dividing by the width minus 1 makes the first pixel sample the curve at 0 and the last
        // at exactly 1.
        float v = customCurve.Evaluate(static_cast<float>(i) / static_cast<float>(kCurveWidth - 1));
        curveTexture_->SetPixel(i, 0, engine::Color{v, v, v, 1.0f});
    }
    curveTexture_->Apply();
}
