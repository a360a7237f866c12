#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Minigame::BrushingCat {

class BrushingCatThemePrefab;

// The brush: follows the finger, counts brushed distance only where the fur is opaque, scores a point per
// distance threshold and decides when the cat glares. Hammering the screen punches the cat.
class PlayerController : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
public:
    float distanceThreshold = 100.0f;
    float idleResetDelay = 0.5f;
    float minMoveThreshold = 1.5f;
    float stopFxDelay = 0.25f;
    int maxSpamClicks = 4;
    float spamTimeWindow = 1.5f;

    // The brush image that follows the finger (this object's own rectangle when unset).
    engine::Ref<engine::RectTransform> brush;
    engine::Ref<engine::RectTransform> targetPoint;
    engine::Ref<engine::Canvas> canvas;
    std::vector<engine::Ref<engine::Image>> brushableImages;
    engine::Ref<engine::SceneObject> fxCat;
    bool isSoundIdle = false;
    engine::AudioClipRef audioIdle;

    float accumulatedDistance = 0.0f;
    bool isBrushing = false;
    int clickCount = 0;
    double firstClickTime = 0.0, lastDragTime = 0.0, lastMoveTime = 0.0;
    float timeGlare = 0.0f;
    float timeGlareMax = 0.0f;
    bool isPlayingFx = false;

    std::function<void()> OnScoreAdded;
    std::function<void()> OnMovePlayer;
    std::function<void()> OnCatPunched;

    void BindThemePrefab(BrushingCatThemePrefab* theme);
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void HandleSpamClick();
    void MovePlayerToPointer(const engine::PointerEventData& eventData);
    engine::Vector2 GetTargetScreenPosition(const engine::PointerEventData& eventData) const;
    bool IsInsideAnyBrushableImage(engine::Vector2 screenPos, const engine::Camera* eventCamera) const;
    // True when the screen point falls on a texel of the image's sprite whose alpha is above 0.1.
    static bool IsInsideImageAlpha(const engine::Image* image, engine::Vector2 screenPos,
                                   const engine::Camera* eventCamera);
    float GetMoveDistance(const engine::PointerEventData& eventData) const;
    void HandleValidBrushMovement(float moveDistance);
    void TryPlayParticleFx();
    void TryPlaySoundFx();
    void StopBrushFx();
    void AddScore();
    void Revive();

    void Awake() override;
    void Update() override;

private:
    double Now() const;
    bool soundPlaying_ = false;
};

}  // namespace Minigame::BrushingCat
