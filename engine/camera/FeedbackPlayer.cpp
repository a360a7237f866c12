/*
 * Runs a player's feedbacks and moves the camera for a shake. PlayFeedbacks initializes on first
 * use, then Update ticks the feedbacks until none is still running. A shake remembers the offset
 * it last applied, so each tick replaces it and stopping removes it.
 */
#include "engine/camera/FeedbackPlayer.h"

#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void CameraShakeFeedback::Initialize(FeedbackPlayer& player) {
    player_ = &player;
    if (!target) {
        if (Camera* main = Camera::main(player.engine())) target = main->gameObject();
    }
}

// Swaps only this shake's own part, so other offsets survive: with 0.3 in place, of which 0.1 is
// ours, a new offset of 0.2 gives 0.4.
void CameraShakeFeedback::Apply(Vector3 offset) {
    if (!target) return;
    if (auto* brain = target->GetComponent<CameraBrain>()) {
        brain->noiseOffset = brain->noiseOffset - offset_ + offset;
    } else {
        Transform* t = target->transform();
        t->setLocalPosition(t->localPosition() - offset_ + offset);
    }
    offset_ = offset;
}

// phase_ is kept, so a replay carries on the wave instead of repeating its start.
void CameraShakeFeedback::Play() {
    elapsed_ = 0.0f;
    playing_ = true;
}

void CameraShakeFeedback::Stop() {
    Apply({});
    playing_ = false;
}

bool CameraShakeFeedback::Tick(float dt) {
    if (!playing_) return false;
    elapsed_ += dt;
    // A duration of 0 or less shakes at full amplitude until stopped.
    if (duration > 0 && elapsed_ >= duration) {
        Stop();
        return false;
    }
    phase_ += dt * frequency;
    // With duration 0.3 and elapsed_ 0.1 the fade is 2/3, so an amplitude of 0.2 becomes about
    // 0.133.
    float fade = duration > 0 ? 1.0f - elapsed_ / duration : 1.0f;
    if (player_ && player_->loop) fade = 1.0f;
    float a = amplitude * fade;
    // Two incommensurate waves per axis: irregular, but repeatable in tests.
    Vector3 o(std::sin(phase_ * 6.283f) * a, std::sin(phase_ * 4.71f + 1.3f) * a, 0.0f);
    Apply(o);
    return true;
}

void FeedbackPlayer::Initialization() {
    for (auto& f : feedbacks) f->Initialize(*this);
    initialized_ = true;
}

void FeedbackPlayer::PlayFeedbacks() {
    if (!initialized_) Initialization();
    for (auto& f : feedbacks) f->Play();
    playing_ = true;
}

void FeedbackPlayer::StopFeedbacks() {
    if (!playing_) return;
    for (auto& f : feedbacks) f->Stop();
    playing_ = false;
}

void FeedbackPlayer::Update() {
    if (!playing_) return;
    bool any = false;
    // Tick stands left of the || so that each feedback advances; the other way round, the first
    // running one would keep the rest from being ticked.
    for (auto& f : feedbacks) any = f->Tick(engine().time().deltaTime) || any;
    if (!any) {
        if (loop) {
            for (auto& f : feedbacks) f->Play();
        } else {
            playing_ = false;
        }
    }
}

}  // namespace engine
