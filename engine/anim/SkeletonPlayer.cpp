#include "engine/anim/SkeletonPlayer.h"

#include "engine/core/Log.h"

namespace engine {

bool SkeletonPlayer::Initialize(const SkeletonDataAsset& data, const std::string& initialSkin,
                                const std::string& startAnimation, bool loop, const std::string& owner) {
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

}  // namespace engine
