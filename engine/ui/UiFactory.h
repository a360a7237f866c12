#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Button;
class Image;
class RectTransform;
class Scene;
class SceneObject;
class ScrollRect;
class Text;
class Toggle;

// Where a UI object sits inside its parent rectangle: anchors, pivot, anchored position and size delta,
// exactly as a RectTransform reads them.
struct UiPlacement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100, 100};

    // A fixed-size rectangle at `position` from the parent's centre.
    static UiPlacement Center(Vector2 position, Vector2 size);
    // A fixed-size rectangle anchored at a normalised point of the parent (0,0 bottom-left; 1,1 top-right),
    // its pivot on the same point, moved by `position`.
    static UiPlacement At(Vector2 anchor, Vector2 position, Vector2 size);
    // Fills the parent, inset by `inset` on every side.
    static UiPlacement Stretch(float inset = 0.0f);
    // Fills the parent horizontally at a fixed height, along the top (anchor y = 1) or bottom (0) edge.
    static UiPlacement Band(float anchorY, float height, float offsetY = 0.0f);
};

// Builds UI by code on the engine's UI classes: canvases, panels, images, labels, buttons, toggles and
// scroll views. Every call creates one child object under `parent`, places it and answers its main
// component; the object itself is the component's gameObject().
class UiFactory {
public:
    // A root screen-space overlay canvas with a scaler (1080x1920 reference) and a raycaster.
    static SceneObject* CreateCanvas(Scene& scene, const std::string& name, int sortingOrder = 0);
    // A nested canvas drawn with its own sorting order (a popup over its screen), with a raycaster.
    static SceneObject* CreateSubCanvas(SceneObject* parent, const std::string& name, int sortingOrder);

    // Gives the object a RectTransform (when missing) and places it.
    static RectTransform* Place(SceneObject* object, const UiPlacement& placement);

    // An empty rectangle to group children (a screen's root, a row).
    static SceneObject* AddPanel(SceneObject* parent, const std::string& name,
                                 const UiPlacement& placement = UiPlacement::Stretch());
    // A flat-coloured image.
    static Image* AddImage(SceneObject* parent, const std::string& name, const UiPlacement& placement,
                           Color color);
    // An image showing the named sprite of the sprite library (an empty name shows no sprite).
    static Image* AddImage(SceneObject* parent, const std::string& name, const UiPlacement& placement,
                           const std::string& spriteName, Color tint = Color::white());
    // A label; it receives no raycasts so it never hides the button under it.
    static Text* AddLabel(SceneObject* parent, const std::string& name, const UiPlacement& placement,
                          const std::string& text, int fontSize = 40,
                          TextAnchor alignment = TextAnchor::MiddleCenter);
    // A button: an image as its target graphic and, when `label` is not empty, a "Text" child filling it.
    // `onClick` (when set) is added as a listener.
    static Button* AddButton(SceneObject* parent, const std::string& name, const UiPlacement& placement,
                             const std::string& label, std::function<void()> onClick = {},
                             Color color = Color::white());
    // A toggle: a "Background" image and a "Checkmark" image shown while on. `onChanged` (when set) is
    // added after the initial value is set, so it only hears real changes.
    static Toggle* AddToggle(SceneObject* parent, const std::string& name, const UiPlacement& placement,
                             bool isOn, std::function<void(bool)> onChanged = {});
    // A scroll view: a "Viewport" clipping child and a "Content" rectangle inside it (top-anchored for a
    // vertical view, left-anchored for a horizontal one) of the given content size.
    static ScrollRect* AddScrollView(SceneObject* parent, const std::string& name,
                                     const UiPlacement& placement, bool horizontal, bool vertical,
                                     Vector2 contentSize);
    // The content object of a scroll view built above.
    static SceneObject* ContentOf(ScrollRect* scroll);
    // Two buttons of 400 x 150 next to each other, 440 apart, at the first one's height (an end screen's
    // pair, leaving the middle below them free).
    static void SideBySide(Button* left, Button* right);
};

}  // namespace engine
