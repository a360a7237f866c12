#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A dark, half-clear band behind a label that sits on game art: the label's light text then reads
// whatever the picture behind it, and the band shows only while the label shows some text. The band takes
// the label's place and follows it.
class LabelBackdrop : public engine::Component {
public:
    static constexpr engine::Color kColor{0.06f, 0.07f, 0.12f, 0.7f};

    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> image;

    // Puts a band behind the label (a sibling drawn just before it) and answers it; null for no label.
    static LabelBackdrop* Add(engine::Text* label, engine::Color color = kColor);

    void LateUpdate() override;

private:
    void Follow();
};
