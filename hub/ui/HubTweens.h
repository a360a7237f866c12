/*
 * Declares one-call tweens for the position, alpha, fill, scale and rotation of hub objects. Each
 * call takes the final value, not an offset, and returns the new tween's handle, or an empty one
 * when the object is null.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Graphic;
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine

// Tween shortcuts for the hub's UI objects; each tween dies with the object it moves.
namespace HubTweens {

engine::TweenHandle AnchorX(engine::RectTransform* rect, float x, float duration, engine::Ease ease);
engine::TweenHandle AnchorY(engine::RectTransform* rect, float y, float duration, engine::Ease ease);
engine::TweenHandle AnchorPos(engine::RectTransform* rect, engine::Vector2 pos, float duration,
                              engine::Ease ease);
engine::TweenHandle Fade(engine::Graphic* graphic, float alpha, float duration, engine::Ease ease);
engine::TweenHandle Fill(engine::Image* image, float amount, float duration, engine::Ease ease);
engine::TweenHandle Scale(engine::SceneObject* object, float scale, float duration, engine::Ease ease);
// Takes a point in world space, while the Anchor shortcuts take the rect's anchored coordinates.
engine::TweenHandle MoveWorld(engine::SceneObject* object, engine::Vector3 position, float duration,
                              engine::Ease ease);
engine::TweenHandle RotateTo(engine::SceneObject* object, engine::Quaternion rotation, float duration,
                             engine::Ease ease);

}  // namespace HubTweens
