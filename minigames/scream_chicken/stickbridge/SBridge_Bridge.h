#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class BoxCollider2D;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Quillo::Minigame::StickBridge {

class SBridge_Note;
class SBridge_Platform;

// Where a fallen bridge's tip came to rest against the next platform.
enum class TypeBridgeFall : int {
    FAILED = 0,   // too short or too long: the chicken falls
    ALMOST = 1,   // just short of the next platform: the chicken jumps over
    SUCCESS = 2,  // on the next platform
};

// The bridge at a platform's right edge: it grows upward while the player holds, tips over to the right on
// release, turns into a row of note tiles and judges where its tip landed.
class SBridge_Bridge : public engine::Component {
public:
    engine::Vector2 bridgeBaseValue{0.53f, 0.41f};  // width, and the height of one note tile
    engine::Vector3 fallRot{0, 0, -90};
    engine::Ref<engine::BoxCollider2D> collider2D;
    engine::Ref<engine::SpriteRenderer> bridgeVisual;
    engine::Ref<engine::SceneObject> startPoint;
    engine::Ref<engine::SceneObject> endPoint;  // rides on the sprite's top
    std::vector<engine::Ref<SBridge_Note>> arrNotes;
    std::string instrumentVisual;

    void Start() override;
    // Length 0, upright, collider on, sprite shown, the last fall's note tiles removed.
    void Setup();
    void Initialize(const std::string& visual);
    // Moves the visible length toward the wanted length (called every frame while growing).
    void SetScaleY(float value);
    void ToggleCollider(bool on);
    // Makes the note tiles, hides the sprite and tips the bridge over in 0.5 s.
    void Fall(std::function<void()> onFallComplete);
    engine::Vector3 GetJumpPoint(float playerBodySize) const;
    engine::Vector3 GetFallPoint(float playerBodySize) const;
    float GetDistanceToMoveAccross() const { return height_; }
    // The landing judgement of the tip against the target platform.
    TypeBridgeFall GetTypeBridgeFall(SBridge_Platform* targetPlatform, float playerBodySize,
                                     float almostOffset, bool& isHitItem, bool& isOutOfLastPlatform) const;
    // The tip's world x after the fall (the foot plus the length).
    float TipX() const;

private:
    void ApplyHeight();
    void CreateNotes();

    float height_ = 0.0f;
};

}  // namespace Quillo::Minigame::StickBridge
