/*
 * Builds UI objects in code and returns the component a caller will want to work with. A
 * UiPlacement preset reduces a layout idea to anchors, pivot, position and size; Child creates an
 * object under its parent and has Place write those values to its RectTransform. The Add methods
 * attach their visual components to the object Child returns, and the composite widgets (button,
 * toggle, scroll view) reuse the simpler calls for their parts and then link the parts by pointer.
 * Nothing is kept here between calls: what is built lives in the scene tree.
 */
#include "engine/ui/UiFactory.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

UiPlacement UiPlacement::Center(Vector2 position, Vector2 size) {
    UiPlacement p;
    p.position = position;
    p.size = size;
    return p;
}

UiPlacement UiPlacement::At(Vector2 anchor, Vector2 position, Vector2 size) {
    UiPlacement p;
    // With both anchors on one point the size is the real size, and with the pivot there too the
    // position is the gap from that point. At({1, 1}, {-20, -20}, {70, 70}) puts the top right
    // corner 20 inside the parent's top right corner.
    p.anchorMin = p.anchorMax = p.pivot = anchor;
    p.position = position;
    p.size = size;
    return p;
}

UiPlacement UiPlacement::Stretch(float inset) {
    UiPlacement p;
    p.anchorMin = {0, 0};
    p.anchorMax = {1, 1};
    // The size counts relative to the anchored span, here the whole parent. An inset of 8 gives
    // -16, so a parent 100 wide yields 84, and the centred pivot leaves 8 free on each side.
    p.size = {-2.0f * inset, -2.0f * inset};
    return p;
}

UiPlacement UiPlacement::Band(float anchorY, float height, float offsetY) {
    UiPlacement p;
    p.anchorMin = {0, anchorY};
    p.anchorMax = {1, anchorY};
    // The pivot follows the anchor so that the band grows into the parent: at anchorY 1 a height
    // of 240 hangs down from the top edge, at 0 it stands up from the bottom. The zero width below
    // means exactly the parent's width.
    p.pivot = {0.5f, anchorY};
    p.position = {0, offsetY};
    p.size = {0, height};
    return p;
}

namespace {

SceneObject* Child(SceneObject* parent, const std::string& name, const UiPlacement& placement) {
    SceneObject* o = parent->CreateChild(name);
    UiFactory::Place(o, placement);
    return o;
}

}  // namespace

SceneObject* UiFactory::CreateCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    SceneObject* o = scene.CreateObject(name);
    o->AddComponent<RectTransform>();
    auto* canvas = o->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    o->AddComponent<CanvasScaler>();
    o->AddComponent<GraphicRaycaster>();
    return o;
}

SceneObject* UiFactory::CreateSubCanvas(SceneObject* parent, const std::string& name, int sortingOrder) {
    SceneObject* o = Child(parent, name, UiPlacement::Stretch());
    auto* canvas = o->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    o->AddComponent<GraphicRaycaster>();
    return o;
}

RectTransform* UiFactory::Place(SceneObject* object, const UiPlacement& placement) {
    RectTransform* rt = RectTransform::Require(object);
    // SetShape takes the size before the position, the reverse of the field order in UiPlacement.
    // Both are Vector2, so a swap would still compile.
    rt->SetShape(placement.anchorMin, placement.anchorMax, placement.pivot, placement.size,
                 placement.position);
    return rt;
}

SceneObject* UiFactory::AddPanel(SceneObject* parent, const std::string& name, const UiPlacement& placement) {
    return Child(parent, name, placement);
}

Image* UiFactory::AddImage(SceneObject* parent, const std::string& name, const UiPlacement& placement,
                           Color color) {
    auto* image = Child(parent, name, placement)->AddComponent<Image>();
    image->color = color;
    return image;
}

Image* UiFactory::AddImage(SceneObject* parent, const std::string& name, const UiPlacement& placement,
                           const std::string& spriteName, Color tint) {
    // The colour overload creates and places the object, so the tint ends up as the image's
    // colour. The sprite library is reached only when there is a name to look up.
    Image* image = AddImage(parent, name, placement, tint);
    if (!spriteName.empty()) image->setSprite(SpriteLibrary::Of(parent->engine()).Get(spriteName));
    return image;
}

Text* UiFactory::AddLabel(SceneObject* parent, const std::string& name, const UiPlacement& placement,
                          const std::string& text, int fontSize, TextAnchor alignment) {
    auto* label = Child(parent, name, placement)->AddComponent<Text>();
    label->setText(text);
    label->setFontSize(fontSize);
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

Button* UiFactory::AddButton(SceneObject* parent, const std::string& name, const UiPlacement& placement,
                             const std::string& label, std::function<void()> onClick, Color color) {
    SceneObject* o = Child(parent, name, placement);
    auto* image = o->AddComponent<Image>();
    image->color = color;
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = image;
    if (!label.empty()) AddLabel(o, "Text", UiPlacement::Stretch(), label, 40, TextAnchor::MiddleCenter);
    // An empty std::function must stay out of the listener list, since calling one throws
    // std::bad_function_call.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

Toggle* UiFactory::AddToggle(SceneObject* parent, const std::string& name, const UiPlacement& placement,
                             bool isOn, std::function<void(bool)> onChanged) {
    SceneObject* o = Child(parent, name, placement);
    Image* background = AddImage(o, "Background", UiPlacement::Stretch(), Color::white());
    Image* check = AddImage(o, "Checkmark", UiPlacement::Stretch(8.0f), Color(0.2f, 0.7f, 0.3f, 1.0f));
    check->raycastTarget = false;
    auto* toggle = o->AddComponent<Toggle>();
    toggle->targetGraphic = background;
    toggle->graphic = check;
    // The checkmark is assigned before this call, so the toggle already knows its graphic when the
    // initial state is set.
    toggle->SetIsOnWithoutNotify(isOn);
    if (onChanged) toggle->onValueChanged.AddListener(std::move(onChanged));
    return toggle;
}

ScrollRect* UiFactory::AddScrollView(SceneObject* parent, const std::string& name,
                                     const UiPlacement& placement, bool horizontal, bool vertical,
                                     Vector2 contentSize) {
    SceneObject* o = Child(parent, name, placement);
    // A clear image so that drags anywhere on the view reach the scroll rect.
    o->AddComponent<Image>()->color = Color(1, 1, 1, 0);
    SceneObject* viewport = Child(o, "Viewport", UiPlacement::Stretch());
    viewport->AddComponent<RectMask2D>();
    UiPlacement content;
    // With both flags false the content still takes this branch and becomes a band along the
    // viewport's top edge.
    if (vertical || !horizontal) {
        content = UiPlacement::Band(1.0f, contentSize.y);
        if (horizontal) content.size.x = contentSize.x;
    } else {
        // For a horizontal view the anchors span the left edge from bottom to top, so a size y of
        // 0 means the viewport's height. The pivot on that edge makes the content extend to the
        // right by contentSize.x.
        content.anchorMin = {0, 0};
        content.anchorMax = {0, 1};
        content.pivot = {0, 0.5f};
        content.size = {contentSize.x, 0};
    }
    SceneObject* contentObj = Child(viewport, "Content", content);
    auto* scroll = o->AddComponent<ScrollRect>();
    scroll->horizontal = horizontal;
    scroll->vertical = vertical;
    // Both lookups find a RectTransform because Child has placed the two objects, and Place gives
    // an object one when it is missing.
    scroll->viewport = viewport->GetComponent<RectTransform>();
    scroll->content = contentObj->GetComponent<RectTransform>();
    return scroll;
}

SceneObject* UiFactory::ContentOf(ScrollRect* scroll) {
    // A null scroll view is answered quietly with null; only a scroll view whose content is
    // missing is logged. Callers have to test the result in both cases.
    if (!scroll) return nullptr;
    RectTransform* content = scroll->content.get();
    if (!content) {
        Log::Warning("UiFactory: scroll view has no content");
        return nullptr;
    }
    return content->gameObject();
}

void UiFactory::SideBySide(Button* left, Button* right) {
    if (!left || !right) return;
    auto* l = left->gameObject()->GetComponent<RectTransform>();
    auto* r = right->gameObject()->GetComponent<RectTransform>();
    // Both rectangles are checked before either is changed, so the pair is never left half
    // arranged.
    if (!l || !r) return;
    l->setSizeDelta({400, 150});
    r->setSizeDelta({400, 150});
    // With centred pivots the left button covers -420 to -20 and the right one 20 to 420, leaving
    // a gap of 40 around the middle.
    l->setAnchoredPosition({-220, l->anchoredPosition().y});
    r->setAnchoredPosition({220, l->anchoredPosition().y});
}

}  // namespace engine
