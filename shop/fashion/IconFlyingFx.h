#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class Image;
class SceneObject;
class Transform;
}  // namespace engine
namespace Pelican::Utilities {
class IconSetup;
}

namespace Pelican {

// Icons that pop up at a start point, fly to a destination, turn upright and shrink away, pulsing a target
// icon when they arrive; the first to land runs the landing callback. Each icon keeps its resting layout
// (IconSetup) and may carry a particle trail that plays from the pop-up to the landing.
//
// The tweens of one play share one timeline, each at its own time from the play call. A new play ends the
// one still running first (its icons jump to their end and a landing callback still owed runs), so two
// plays never fight over the same icons. When the timeline ends the start group is hidden and the target
// is back at scale 1.
class IconFlyingFx : public engine::Component {
public:
    engine::SceneObject* parentStartIcons = nullptr;
    engine::Transform* targetShakeIcon = nullptr;
    engine::Transform* targetPosition = nullptr;
    std::vector<Utilities::IconSetup*> presetIcons;

    void PlayFX();
    void PlayFx(const std::vector<engine::SpriteRef>& sprites);
    void PlayFx(const std::vector<engine::SpriteRef>& sprites, engine::Vector3 position);
    void PlayFx(const std::vector<engine::SpriteRef>& sprites, engine::Vector3 position,
                engine::Vector3 destination);
    void PlayFx(const std::vector<engine::SpriteRef>& sprites, const std::vector<engine::Vector3>& positions);
    void PlayFx(const std::vector<engine::SpriteRef>& sprites, const std::vector<engine::Vector3>& positions,
                engine::Vector3 destination);
    void PlayFx(const engine::SpriteRef& sprite, engine::Transform* shakeTarget, engine::Vector3 position,
                engine::Vector3 destination, std::function<void()> callback);
    void PlayFx(const engine::SpriteRef& sprite, engine::Vector3 position, engine::Vector3 destination,
                std::function<void()> callback);
    void SetTargetShakeIcon(engine::Transform* target) { targetShakeIcon = target; }
    void SetTargetPosition(engine::Vector3 destination);
    // True while the timeline of the last play runs.
    bool IsPlaying() const;
    // Every icon back at its resting anchors, pivot, position and size; scale and rotation stay.
    void ResetPoint();

    void OnDestroy() override;

private:
    static engine::Image* ImageOf(Utilities::IconSetup* icon);
    void EndRunningPlay();
    void SetSprites(const std::vector<engine::SpriteRef>& sprites, int count);
    void PlaceIcons(const std::vector<engine::Vector3>& positions);
    void Play(int count);
    void Land();
    int Count(size_t wanted) const;

    std::function<void()> completeAction_;
    engine::SequenceHandle sequence_;
};

}  // namespace Pelican
