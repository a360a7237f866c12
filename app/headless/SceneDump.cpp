/*
 * Prints live scene objects as text lines through a callback. Ui walks the canvas trees, World
 * walks what stands outside them, and WorldAt lists what lies under one screen point. All three
 * get an object's facts from Details, which asks ScreenRect for its place on screen: through the
 * canvas's event camera for UI, through a camera that draws the object's layer for the rest.
 * Nothing is kept between calls, so each dump shows the state at that moment.
 */
#include "app/headless/SceneDump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "app/headless/ScenePath.h"
#include "app/headless/ScriptText.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

// Channels are clamped to 0..1 before scaling, which keeps each at two hex digits: 0.5 gives
// 127.5, rounds to 128 and prints as 80.
std::string ColorText(engine::Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

// Takes two opposite corners in either order: (30,40) and (10,20) give "[10,20 20x20]". The size
// is rounded from the exact difference, so it can differ by a pixel from the distance between
// rounded corners.
std::string RectText(engine::Vector2 a, engine::Vector2 b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y);
    auto i = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    std::string s(1, '[');
    s.append(i(x0)).append(",").append(i(y0)).append(" ").append(i(w)).append("x").append(i(h)).append("]");
    return s;
}

// The camera that shows a world object: the topmost enabled camera of its own scene that draws its layer,
// else the topmost camera anywhere that does.
engine::Camera* CameraFor(engine::Engine& engine, const engine::SceneObject* o) {
    engine::Camera* any = nullptr;
    engine::Camera* own = nullptr;
    // Each match overwrites the one before, so the last camera in the list wins. This counts on
    // allCameras listing the topmost camera last.
    for (engine::Camera* c : engine::Camera::allCameras(engine)) {
        if (!c->DrawsLayer(o->layer())) continue;
        any = c;
        if (c->gameObject()->scene() == o->scene()) own = c;
    }
    return own ? own : any;
}

// UI objects give a rectangle only. World objects add "@x,y", the point of their transform, which
// need not be the middle of the box.
std::string ScreenRect(engine::Engine& engine, const engine::SceneObject* o) {
    if (auto* rt = o->GetComponent<engine::RectTransform>()) {
        engine::Canvas* canvas = o->GetComponentInParent<engine::Canvas>();
        engine::Camera* cam = canvas ? canvas->eventCamera() : nullptr;
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        // Corners 0 and 2 serve as the two opposite corners. The camera is null here when there is
        // no canvas above the object or the canvas has no event camera.
        return RectText(engine::RectTransform::WorldToScreenPoint(cam, c[0]),
                        engine::RectTransform::WorldToScreenPoint(cam, c[2]));
    }
    // A world object: the box of what it draws, else of what it collides with.
    std::optional<engine::Bounds> box;
    // The first component found decides: an object with both a renderer and a collider shows the
    // drawn box, and the box stays empty when it has none of these.
    if (auto* r = o->GetComponent<engine::Renderer>())
        box = r->bounds();
    else if (auto* c2 = o->GetComponent<engine::Collider2D>())
        box = c2->bounds();
    else if (auto* c3 = o->GetComponent<engine::Collider3D>())
        box = c3->bounds();
    engine::Camera* cam = CameraFor(engine, o);
    if (!cam) return "[no camera]";
    // The screen point the object stands at: what a game measures when it asks where the object is.
    engine::Vector3 p = cam->WorldToScreenPoint(o->transform()->position());
    std::string at(1, '@');
    at.append(std::to_string(std::lround(p.x))).append(",").append(std::to_string(std::lround(p.y)));
    std::string rect;
    if (!box) {
        // Nothing drawn and nothing to collide with leaves a rectangle without size at the
        // object's point, such as "[320,240 0x0] @320,240".
        rect = RectText({p.x, p.y}, {p.x, p.y});
    } else {
        // Only the lowest and highest corners of the box are projected; RectText puts them in
        // order should they come out swapped on screen.
        engine::Vector3 lo = cam->WorldToScreenPoint(box->min()), hi = cam->WorldToScreenPoint(box->max());
        rect = RectText({lo.x, lo.y}, {hi.x, hi.y});
    }
    return rect.append(" ").append(at);
}

}  // namespace

std::string SceneDump::Describe(engine::Engine& engine, const engine::SceneObject* o) {
    return o->name() + Details(engine, o);
}

// Each part is added with its own leading space and left out when the object lacks it, so the
// result can follow a name or a path directly and may be empty.
std::string SceneDump::Details(engine::Engine& engine, const engine::SceneObject* o) {
    std::string s;
    // Inside a canvas an object without a rectangle of its own has no place on screen to show.
    bool placed = o->GetComponent<engine::RectTransform>() || !o->GetComponentInParent<engine::Canvas>();
    if (placed) s.append(" ").append(ScreenRect(engine, o));
    // An Image takes precedence even when it has no active sprite; the sprite renderer is then not
    // asked.
    if (auto* image = o->GetComponent<engine::Image>()) {
        if (image->activeSprite()) s.append(" sprite=").append(image->activeSprite()->name);
    } else if (auto* sprite = o->GetComponent<engine::SpriteRenderer>()) {
        if (sprite->sprite) s.append(" sprite=").append(sprite->sprite->name);
    }
    // At most one colour is printed, a UI graphic's before a sprite's before a world text's.
    if (auto* g = o->GetComponent<engine::Graphic>())
        s.append(" ").append(ColorText(g->visibleColor()));
    else if (auto* sprite = o->GetComponent<engine::SpriteRenderer>())
        s.append(" ").append(ColorText(sprite->color));
    else if (auto* w = o->GetComponent<engine::TextMeshWorld>())
        s.append(" ").append(ColorText(w->color));
    std::string text;
    // Escaping turns a line break in the label into \n, which keeps the object on one line of the
    // dump.
    if (ScenePath::LabelText(o, text)) s.append(" \"").append(ScriptText::Escape(text)).append("\"");
    if (auto* b = o->GetComponent<engine::Button>())
        s += b->IsInteractable() ? " [button]" : " [button, off]";
    // Collider marks are for world objects; anything with a RectTransform goes without them.
    if (!o->GetComponent<engine::RectTransform>()) {
        if (o->GetComponent<engine::Collider2D>()) s += " [2D collider]";
        if (o->GetComponent<engine::Collider3D>()) s += " [3D collider]";
    }
    return s;
}

void SceneDump::Ui(engine::Engine& engine, const Out& out) {
    std::function<void(const engine::SceneObject*, int)> walk = [&](const engine::SceneObject* o, int depth) {
        // A dead or inactive object ends the walk here, so its children are not printed either.
        if (!o->IsAlive() || !o->activeInHierarchy()) return;
        out(std::string(static_cast<size_t>(depth) * 2, ' ') + Describe(engine, o));
        for (auto& ch : o->children()) walk(ch.get(), depth + 1);
    };
    out("ui:");
    // Brings the canvases up to date before any rectangle is read, so changes made since the last
    // layout show in the dump.
    engine::Canvas::ForceUpdateCanvases(engine);
    // Nested canvases are reached as children of their root. Starting a walk from them as well
    // would print their objects twice.
    for (engine::Canvas* c : engine.FindObjectsOfType<engine::Canvas>())
        if (c->isRootCanvas()) walk(c->gameObject(), 1);
}

void SceneDump::World(engine::Engine& engine, const Out& out) {
    std::function<void(const engine::SceneObject*)> walk = [&](const engine::SceneObject* o) {
        // A canvas cuts off its whole subtree, which Ui prints instead.
        if (!o->IsAlive() || !o->activeInHierarchy() || o->GetComponent<engine::Canvas>()) return;
        // The full path stands in place of indentation, so a line can be copied into a script
        // command that takes a path.
        out("  " + ScenePath::Of(o) + Details(engine, o));
        for (auto& ch : o->children()) walk(ch.get());
    };
    out("world:");
    for (engine::Scene* s : engine.scenes().AllScenes())
        for (engine::SceneObject* root : s->GetRootGameObjects()) walk(root);
}

void SceneDump::WorldAt(engine::Engine& engine, float x, float y, const Out& out) {
    out("world at " + std::to_string(static_cast<int>(x)) + ", " + std::to_string(static_cast<int>(y)) + ":");
    // Comes before the camera check, so the pointer target is listed even when there is no main
    // camera.
    if (engine::SceneObject* top = engine::EventSystem::Of(engine).ResolveWorldObject({x, y}))
        out("  pointer target: " + ScenePath::Of(top));
    engine::Camera* cam = engine::Camera::main(engine);
    if (!cam) {
        out("  no main camera");
        return;
    }
    auto line = [&](const char* kind, const engine::SceneObject* o) {
        out(std::string("  ") + kind + ScenePath::Of(o) + Details(engine, o));
    };
    // The third value is the camera's distance to the z = 0 plane along z: a camera at z = -10
    // passes 10. The 2D query below then uses only x and y of the result.
    engine::Vector3 world = cam->ScreenToWorldPoint({x, y, -cam->transform()->position().z});
    for (engine::Collider2D* c :
         engine::Physics2D::Get().OverlapPointAll(world.xy(), engine::Physics2D::kAllLayers))
        line("2D: ", c->gameObject());
    for (const engine::RaycastHit& h : engine::Physics::RaycastAll(cam->ScreenPointToRay({x, y, 0})))
        if (h.collider) line("3D: ", h.collider->gameObject());
}

}  // namespace app
