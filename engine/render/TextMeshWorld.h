#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// Text placed in the world (not on a canvas).
class TextMeshWorld : public Renderer {
public:
    std::string text;
    float fontSize = 36.0f;
    float characterSize = 0.1f;  // world units per font point / 10
    Color color = Color::white();
    TextAlignment alignment = TextAlignment::Center;

    // Rough extent: each character is about half its height wide.
    Vector2 approximateSize() const;
    Bounds bounds() const override;
    bool HasContent() const override { return !text.empty(); }
    void CollectDrawItems(std::vector<DrawItem>& out) const override;
};

}  // namespace engine
