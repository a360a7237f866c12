/*
 * Flies a set of preset icons from a start point to a target on one tween timeline. The PlayFx
 * overloads differ only in what they prepare (start, destination, sprites, landing callback) and
 * all end in Play, which builds the timeline and keeps its handle in sequence_. Each first calls
 * EndRunningPlay, because finishing the old timeline may run the old callback and move the icons,
 * which would spoil anything prepared earlier.
 */
#include "shop/fashion/IconFlyingFx.h"

#include <algorithm>

#include "core/utilities/IconSetup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

namespace Pelican {

using engine::Tweens::DOMove;
using engine::Tweens::DORotate;
using engine::Tweens::DOScale;

namespace {

constexpr float kStagger = 0.1f;      // between the icons of one play
constexpr float kFlightDelay = 0.5f;  // from an icon's pop-up to its take-off
constexpr float kFlight = 0.8f;
// Equals kFlightDelay + kFlight (0.5 + 0.8), so an icon starts to shrink just as it lands. Change
// the three together.
constexpr float kShrinkDelay = 1.3f;
constexpr float kPulseDelay = 1.2f;  // the same for every icon

// The trail is reached through the icon's Particle reference, not by searching its children,
// because during the flight it hangs under the start group.
engine::ParticleSystem* TrailOf(Utilities::IconSetup* icon) {
    engine::SceneObject* particle = icon ? icon->Particle.get() : nullptr;
    return particle ? particle->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

engine::Image* IconFlyingFx::ImageOf(Utilities::IconSetup* icon) {
    return icon ? icon->GetComponent<engine::Image>() : nullptr;
}

// Limits a play to the icons available: 5 sprites with 3 icons give 3, and 1 sprite gives 1.
int IconFlyingFx::Count(size_t wanted) const {
    return static_cast<int>(std::min(wanted, presetIcons.size()));
}

bool IconFlyingFx::IsPlaying() const {
    return sequence_.IsActive() && sequence_.IsPlaying();
}

// Stops without completing, so a landing callback still owed is not run. The timeline's callbacks
// hold a plain this, so they must not outlive the component.
void IconFlyingFx::OnDestroy() {
    sequence_.Kill();
}

void IconFlyingFx::ResetPoint() {
    for (Utilities::IconSetup* icon : presetIcons)
        if (icon) icon->ResetPosition();
}

void IconFlyingFx::SetTargetPosition(engine::Vector3 destination) {
    if (targetPosition) targetPosition->setPosition(destination);
}

// Clearing the handle makes a repeated call do nothing, which lets the overloads call each other
// without ending what they have just set up.
void IconFlyingFx::EndRunningPlay() {
    if (sequence_.IsActive()) sequence_.Kill(true);
    sequence_ = {};
}

// The count must not exceed either list; Count ensures that. A null icon uses up its sprite, so
// the others keep their pairing.
void IconFlyingFx::SetSprites(const std::vector<engine::SpriteRef>& sprites, int count) {
    for (int i = 0; i < count; ++i)
        if (engine::Image* image = ImageOf(presetIcons[i])) image->setSprite(sprites[i]);
}

void IconFlyingFx::PlaceIcons(const std::vector<engine::Vector3>& positions) {
    int count = Count(positions.size());
    for (int i = 0; i < count; ++i)
        if (presetIcons[i]) presetIcons[i]->transform()->setPosition(positions[i]);
}

void IconFlyingFx::PlayFX() {
    EndRunningPlay();
    Play(static_cast<int>(presetIcons.size()));
}

// The last step of the other overloads. It leaves positions alone, since a reset here would undo
// PlaceIcons.
void IconFlyingFx::PlayFx(const std::vector<engine::SpriteRef>& sprites) {
    EndRunningPlay();
    int count = Count(sprites.size());
    SetSprites(sprites, count);
    Play(count);
}

void IconFlyingFx::PlayFx(const std::vector<engine::SpriteRef>& sprites, engine::Vector3 position) {
    EndRunningPlay();
    ResetPoint();
    if (parentStartIcons) parentStartIcons->transform()->setPosition(position);
    PlayFx(sprites);
}

// The group moves before the target is set: a target that is a child of the group would otherwise
// be carried away from the destination.
void IconFlyingFx::PlayFx(const std::vector<engine::SpriteRef>& sprites, engine::Vector3 position,
                          engine::Vector3 destination) {
    EndRunningPlay();
    ResetPoint();
    if (parentStartIcons) parentStartIcons->transform()->setPosition(position);
    SetTargetPosition(destination);
    PlayFx(sprites);
}

void IconFlyingFx::PlayFx(const std::vector<engine::SpriteRef>& sprites,
                          const std::vector<engine::Vector3>& positions) {
    EndRunningPlay();
    ResetPoint();
    PlaceIcons(positions);
    PlayFx(sprites);
}

void IconFlyingFx::PlayFx(const std::vector<engine::SpriteRef>& sprites,
                          const std::vector<engine::Vector3>& positions, engine::Vector3 destination) {
    EndRunningPlay();
    ResetPoint();
    SetTargetPosition(destination);
    PlaceIcons(positions);
    PlayFx(sprites);
}

void IconFlyingFx::PlayFx(const engine::SpriteRef& sprite, engine::Transform* shakeTarget,
                          engine::Vector3 position, engine::Vector3 destination,
                          std::function<void()> callback) {
    EndRunningPlay();
    targetShakeIcon = shakeTarget;
    PlayFx(sprite, position, destination, std::move(callback));
}

// The callback is stored only after the old play has ended; stored earlier, it would be run by the
// old play's landing.
void IconFlyingFx::PlayFx(const engine::SpriteRef& sprite, engine::Vector3 position,
                          engine::Vector3 destination, std::function<void()> callback) {
    EndRunningPlay();
    ResetPoint();
    completeAction_ = std::move(callback);
    SetTargetPosition(destination);
    PlaceIcons({position});
    PlayFx(std::vector<engine::SpriteRef>{sprite});
}

// Called at every landing, but the action is taken out and cleared first, so only the first call
// runs it. Clearing before the call also lets the action start a new play with its own callback.
void IconFlyingFx::Land() {
    if (!completeAction_) return;
    auto action = std::move(completeAction_);
    completeAction_ = nullptr;
    action();
}

void IconFlyingFx::Play(int count) {
    if (parentStartIcons) parentStartIcons->SetActive(true);
    // Read once, so moving the target later doesn't redirect icons already scheduled.
    engine::Vector3 destination = targetPosition ? targetPosition->position() : engine::Vector3{};
    engine::Ref<engine::SceneObject> startGroup(parentStartIcons);
    engine::Ref<engine::SceneObject> shakeTarget(targetShakeIcon ? targetShakeIcon->gameObject() : nullptr);
    engine::SequenceHandle seq = engine::Tween::Sequence();
    seq.SetTarget(this);
    float d = 0.0f;
    // A null slot still advances d and leaves a gap of 0.1 seconds. The icon at index 2 pops up at
    // 0.2, takes off at 0.7, lands at 1.5 and is gone at 2.0.
    for (int i = 0; i < count; ++i, d += kStagger) {
        Utilities::IconSetup* icon = presetIcons[i];
        if (!icon) continue;
        engine::Transform* t = icon->transform();
        icon->gameObject()->SetActive(true);
        engine::Ref<Utilities::IconSetup> iconRef(icon);
        // The trail plays from the pop-up, left under the start group so the shrinking icon leaves it whole.
        seq.InsertCallback(d, [iconRef, startGroup] {
            engine::ParticleSystem* trail = TrailOf(iconRef.get());
            if (!trail) return;
            // Passing true keeps the trail where it is on screen while its parent changes.
            if (startGroup) trail->transform()->SetParent(startGroup->transform(), true);
            trail->Play();
        });
        seq.Insert(d, DOScale(t, 1.0f, 0.3f).SetEase(engine::Ease::OutBack));
        seq.Insert(d + kFlightDelay, DOMove(t, destination, kFlight).SetEase(engine::Ease::InBack));
        seq.Insert(d + kFlightDelay, DORotate(t, {0, 0, 0}, 0.5f));
        seq.InsertCallback(d + kFlightDelay + kFlight, [this, iconRef] {
            Land();
            engine::ParticleSystem* trail = TrailOf(iconRef.get());
            if (!trail || !iconRef) return;
            // Back under its icon and centred, so the next play's trail starts from that icon.
            trail->transform()->SetParent(iconRef->transform(), false);
            trail->transform()->setLocalPosition({0, 0, 0});
        });
        seq.Insert(d + kShrinkDelay, DOScale(t, 0.0f, 0.5f));
        // Ten yoyo steps of 0.1 seconds run from 1.2 to 2.2; the even number ends at the starting
        // scale. With one icon, which is gone at 1.8, this pulse decides when the timeline ends.
        if (targetShakeIcon)
            seq.Insert(kPulseDelay, DOScale(targetShakeIcon, 1.1f, 0.1f)
                                        .SetLoops(10, engine::LoopType::Yoyo)
                                        .SetEase(engine::Ease::InOutSine));
    }
    seq.OnComplete([startGroup, shakeTarget] {
        if (startGroup) startGroup->SetActive(false);
        if (shakeTarget) shakeTarget->transform()->setLocalScale({1, 1, 1});
    });
    sequence_ = seq;
}

}  // namespace Pelican
