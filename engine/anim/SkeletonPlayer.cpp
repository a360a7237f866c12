/*
 * Owns the skeleton and animation state that the skeletal components share, and derives their
 * bounds and draw item. Initialize creates both parts and Clear releases both, so they exist
 * together; Update advances the state and then applies it to the skeleton.
 */
#include "engine/anim/SkeletonPlayer.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

bool SkeletonPlayer::Initialize(const SkeletonDataAsset& data, const std::string& initialSkin,
                                const std::string& startAnimation, bool loop, const std::string& owner) {
    // Runs before the data check, so a failed call does not leave the previous skeleton in place.
    Clear();
    if (!data) {
        Log::Error("Skeleton on '" + owner + "' has no skeleton data");
        return false;
    }
    data_ = data;
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(data);
    if (!initialSkin.empty() && initialSkin != "default") {
        if (skeleton_->SetSkin(initialSkin)) skeleton_->SetSlotsToSetupPose();
    }
    if (!startAnimation.empty()) state_->SetAnimation(0, startAnimation, loop);
    return true;
}

void SkeletonPlayer::Clear() {
    // Tracks are cleared before anything is released, so code run by ClearTracks still finds the
    // skeleton and data.
    if (state_) state_->ClearTracks();
    state_.reset();
    skeleton_.reset();
    data_.reset();
}

void SkeletonPlayer::Update(float delta) {
    if (!state_) return;
    state_->Update(delta);
    state_->Apply(*skeleton_);
}

Bounds SkeletonPlayer::WorldBounds(const Transform& transform) const {
    Vector3 s = transform.lossyScale();
    float w = data_ ? data_->width : 1.0f, h = data_ ? data_->height : 1.0f;
    Vector3 p = transform.position();
    // The centre lies half a height above the position: height 2 at scale 1.5 and y 1 gives a
    // centre of 2.5 and a span from 1 to 4. The absolute scale keeps a mirrored object's size
    // positive.
    return Bounds{{p.x, p.y + h * std::fabs(s.y) * 0.5f, p.z},
                  {w * std::fabs(s.x) * 0.5f, h * std::fabs(s.y) * 0.5f, 0}};
}

// Reads the skeleton without a null check, so callers must test valid() first.
DrawItem SkeletonPlayer::MakeDrawItem(const Bounds& b, std::string animationName) const {
    DrawItem item;
    item.kind = DrawItemKind::Skeleton;
    Vector3 lo = b.min(), hi = b.max();
    item.rect = Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    item.points = {{lo.x, lo.y, b.center.z},
                   {hi.x, lo.y, b.center.z},
                   {hi.x, hi.y, b.center.z},
                   {lo.x, hi.y, b.center.z}};
    item.color = skeleton_->color;
    item.spriteName = skeleton_->skin() ? skeleton_->skin()->name() : std::string("default");
    item.text = std::move(animationName);
    item.flipX = skeleton_->scaleX < 0;
    return item;
}

}  // namespace engine
