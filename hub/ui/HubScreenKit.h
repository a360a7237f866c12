#pragma once

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class RectTransform;
class SkeletonGraphic;
}  // namespace engine

// The parts the hub's screen builders share (and the rooms above the hub that add screens to the master
// scene's canvas): colours, a screen on its own sub-canvas, a titled popup window and its close button.
namespace Pelican::HubScreenKit {

inline const engine::Color kPink(0.86f, 0.39f, 0.56f, 1.0f);
inline const engine::Color kCream(1.0f, 0.95f, 0.86f, 1.0f);
inline const engine::Color kDim(0.0f, 0.0f, 0.0f, 0.6f);
inline const engine::Color kGold(1.0f, 0.8f, 0.2f, 1.0f);

engine::RectTransform* Rect(engine::SceneObject* o);

// A sub-canvas filling the main canvas.
engine::SceneObject* ScreenRoot(engine::SceneObject* canvas, const char* name, int sortingOrder);

// A screen component on its own sub-canvas (added while the sub-canvas is active), then left inactive
// unless `active`.
template <typename T>
T* Screen(engine::SceneObject* canvas, const char* name, int sortingOrder, bool active = false) {
    engine::SceneObject* root = ScreenRoot(canvas, name, sortingOrder);
    T* t = root->AddComponent<T>();
    root->SetActive(active);
    return t;
}

// A dimmed background with a cream window of `size` and its title.
engine::SceneObject* Window(engine::SceneObject* root, engine::Vector2 size, const char* title);
// The window's "X" button in its top-right corner.
engine::Button* CloseButton(engine::SceneObject* window);
// A gift box's skeleton on the box's picture: a looping "idle" and the one-time "open" of 0.78 s.
engine::SkeletonGraphic* GiftSkeleton(engine::SceneObject* box);

}  // namespace Pelican::HubScreenKit
