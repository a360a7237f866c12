#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Pelican {
class UIChooseItem;
}

namespace Challenge::RadishTap {

// A knife: the renderers drawn with it.
class Knife : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRender;
    // Draws every part of the knife at one sorting order.
    void SetOrder(int order);
};

// The knife's holder: it moves between the slice points and keeps the knife on screen.
class KnifePostion : public engine::Component {
public:
    engine::Ref<Knife> knifeNow;
    std::vector<std::function<Knife*(engine::SceneObject* parent)>> knifes;
    engine::Ref<Pelican::UIChooseItem> UIChooseKnife;

    // Replaces the knife with template index (wrapped into the list).
    void ChangeKnifeChoose(int index);
    // The knife of the current vertical choice.
    void ChangeKnifeChoose();
    int KnifeIndex() const { return knifeIndex_; }

private:
    int knifeIndex_ = 0;
};

}  // namespace Challenge::RadishTap
