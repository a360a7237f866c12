#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
class TextMeshWorld;
}  // namespace engine

namespace Quillo::Minigame::CrazyToilet {

// The toilet looks; the value indexes the look arrays.
enum class TypeCrazyToilet { DEFAULT = 0, STANDLET = 1, BLACKLET = 2, BROWNLET = 3 };
constexpr int kToiletLookCount = 4;

// Holds one toilet object, water sprite and label per look and shows the current one.
class SkinChanger : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> arrToilet;
    std::vector<engine::Ref<engine::SpriteRenderer>> arrUrinalWater;
    std::vector<engine::Ref<engine::TextMeshWorld>> arrText;
    engine::Ref<engine::SceneObject> currentToilet;
    engine::Ref<engine::SpriteRenderer> currentUrinalWater;
    engine::Ref<engine::TextMeshWorld> currentText;

    void ChangeToilet(TypeCrazyToilet type);
    TypeCrazyToilet CurrentType() const { return current_; }

private:
    TypeCrazyToilet current_ = TypeCrazyToilet::DEFAULT;
};

// The toilet the stream aims at: shows the fill meter as a label and as the water's scale, and splashes
// while the stream lands in it.
class CrazyToilet : public engine::Component {
public:
    engine::Ref<SkinChanger> skinChanger;
    engine::Ref<engine::ParticleSystem> splash;
    float minScale = 0.3f;
    float maxScale = 1.2f;

    void Start() override { scaleDif_ = maxScale - minScale; }

    engine::SpriteRenderer* urinalWater() const;
    engine::TextMeshWorld* txtProgress() const;
    void DisplayProgress(const std::string& text);
    void SetScale(float percent);
    void ToggleFxSplash(bool isOn);

private:
    float scaleDif_ = 0.9f;
};

}  // namespace Quillo::Minigame::CrazyToilet
