/*
 * Turns the data of a frame property into a change that can be undone. Make picks the scope class
 * for the property type; the caller then runs Open, which saves the present value in startValue
 * and writes the end value, and later Close, which writes the saved value back. Close has to
 * follow Open on the same scope, since startValue holds nothing useful before. Both look the
 * target up again through its reference and do nothing when it is gone.
 */
#include "hub/ui/kit/timeline/PropertyScope.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Dott {

namespace {
void WrongTarget(const char* what, const engine::Component* target) {
    // The owner's name is shown as "?" when there is no target or the target has no object.
    std::string owner = target && target->gameObject() ? target->gameObject()->name() : std::string("?");
    engine::Log::Error(std::string("DOTweenFrame: a ") + what + " property cannot act on the target on '" +
                       owner + "'; it is skipped.");
}
}  // namespace

std::unique_ptr<PropertyScope> PropertyScope::Make(const FrameProperty& p) {
    // Target is required for each type, Active included, although ActiveScope itself acts on
    // TargetGameObject.
    if (!p.Target) return nullptr;
    switch (p.Property) {
        case PropertyType::None:
            return nullptr;
        case PropertyType::Position:
            return std::make_unique<MoveScope>(p, false);
        case PropertyType::LocalPosition:
            return std::make_unique<MoveScope>(p, true);
        case PropertyType::Scale:
            return std::make_unique<ScaleScope>(p);
        case PropertyType::Fade:
            return std::make_unique<FadeScope>(p);
        case PropertyType::Color:
            return std::make_unique<ColorScope>(p);
        case PropertyType::Active:
            return std::make_unique<ActiveScope>(p);
        case PropertyType::Enabled:
            return std::make_unique<EnabledScope>(p);
    }
    // The switch has no default, so a number outside the enum, such as 9, ends up here and is
    // logged as that number.
    engine::Log::Error("DOTweenFrame: unknown property type " + std::to_string(static_cast<int>(p.Property)) +
                       ".");
    return nullptr;
}

void MoveScope::Open() {
    engine::Component* c = Property.Target.get();
    if (!c) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(c);
    // A RectTransform moves by its anchored position unless the local position was asked for. With
    // a start of (10, 0, 0) and an end value of (5, 0, 0), a relative move gives (15, 0, 0) and an
    // absolute one (5, 0, 0).
    if (rect && !isLocal) {
        startValue = rect->anchoredPosition3D();
        rect->setAnchoredPosition3D(Property.IsRelative ? startValue + Property.EndValueVector3
                                                        : Property.EndValueVector3);
        return;
    }
    engine::Transform* t = c->transform();
    startValue = isLocal ? t->localPosition() : t->position();
    engine::Vector3 v =
        Property.IsRelative ? startValue + Property.EndValueVector3 : Property.EndValueVector3;
    if (isLocal)
        t->setLocalPosition(v);
    else
        t->setPosition(v);
}

void MoveScope::Close() {
    engine::Component* c = Property.Target.get();
    if (!c) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(c);
    // The branches must match those in Open, because startValue is an anchored, a local or a world
    // position depending on which one ran.
    if (rect && !isLocal)
        rect->setAnchoredPosition3D(startValue);
    else if (isLocal)
        c->transform()->setLocalPosition(startValue);
    else
        c->transform()->setPosition(startValue);
}

void ScaleScope::Open() {
    engine::Component* c = Property.Target.get();
    if (!c) return;
    startValue = c->transform()->localScale();
    // A relative scale is added, not multiplied: a start of (1, 1, 1) with an end value of (2, 2,
    // 2) gives (3, 3, 3).
    c->transform()->setLocalScale(Property.IsRelative ? startValue + Property.EndValueVector3
                                                      : Property.EndValueVector3);
}

void ScaleScope::Close() {
    if (engine::Component* c = Property.Target.get()) c->transform()->setLocalScale(startValue);
}

void FadeScope::Open() {
    engine::Component* c = Property.Target.get();
    if (!c) return;
    // Assumes a usable target and is taken back in the last branch, so that Close writes only a
    // value that was really saved. The end value is absolute here; IsRelative plays no part.
    opened = true;
    if (auto* g = dynamic_cast<engine::Graphic*>(c)) {
        startValue = g->color.a;
        g->color.a = Property.EndValueFloat;
    } else if (auto* group = dynamic_cast<engine::CanvasGroup*>(c)) {
        startValue = group->alpha();
        group->setAlpha(Property.EndValueFloat);
    } else {
        opened = false;
        WrongTarget("Fade", c);
    }
}

void FadeScope::Close() {
    engine::Component* c = Property.Target.get();
    // Clearing the flag below makes a second Close do nothing, so it cannot overwrite a value set
    // since the first.
    if (!c || !opened) return;
    opened = false;
    if (auto* g = dynamic_cast<engine::Graphic*>(c))
        g->color.a = startValue;
    else if (auto* group = dynamic_cast<engine::CanvasGroup*>(c))
        group->setAlpha(startValue);
}

void ColorScope::Open() {
    engine::Component* c = Property.Target.get();
    if (!c) return;
    opened = true;
    if (auto* g = dynamic_cast<engine::Graphic*>(c)) {
        startValue = g->color;
        g->color = Property.EndValueColor;
    } else if (auto* cam = dynamic_cast<engine::Camera*>(c)) {
        startValue = cam->backgroundColor;
        cam->backgroundColor = Property.EndValueColor;
    } else {
        opened = false;
        WrongTarget("Color", c);
    }
}

void ColorScope::Close() {
    engine::Component* c = Property.Target.get();
    if (!c || !opened) return;
    opened = false;
    if (auto* g = dynamic_cast<engine::Graphic*>(c))
        g->color = startValue;
    else if (auto* cam = dynamic_cast<engine::Camera*>(c))
        cam->backgroundColor = startValue;
}

void ActiveScope::Open() {
    // Uses TargetGameObject rather than Target, so a property with only Target set passes Make but
    // changes nothing here.
    engine::SceneObject* o = Property.TargetGameObject.get();
    if (!o) return;
    startValue = o->activeSelf();
    o->SetActive(Property.OptionalBool);
}

void ActiveScope::Close() {
    if (engine::SceneObject* o = Property.TargetGameObject.get()) o->SetActive(startValue);
}

void EnabledScope::Open() {
    engine::Component* c = Property.Target.get();
    if (!c) return;
    startValue = c->enabled();
    c->setEnabled(Property.OptionalBool);
}

void EnabledScope::Close() {
    if (engine::Component* c = Property.Target.get()) c->setEnabled(startValue);
}

}  // namespace Dott
