/*
 * Plays one clip at a time by adding the frame's delta time to a clock. OnEnable only marks an
 * automatic start, which the next Update carries out unless an explicit Play comes first and
 * cancels it. The playing clip is kept as an index into clips_, with -1 for none.
 */
#include "engine/anim/Animation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void Animation::AddClip(AnimationClipSpec shape) {
    int i = FindClip(shape.name);
    // A clip of the same name is replaced in its slot, so the playing index stays valid.
    if (i >= 0) {
        clips_[static_cast<size_t>(i)] = std::move(shape);
        return;
    }
    if (clip.empty()) clip = shape.name;
    clips_.push_back(std::move(shape));
}

int Animation::FindClip(const std::string& name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animation::Play(const std::string& name) {
    autoPending_ = false;
    const std::string& wanted = name.empty() ? clip : name;
    int i = FindClip(wanted);
    if (i < 0) {
        Log::Warning("Animation.Play: no clip '" + wanted + "'");
        return false;
    }
    playing_ = i;
    time_ = 0.0f;
    return true;
}

void Animation::Stop() {
    playing_ = -1;
    time_ = 0.0f;
}

bool Animation::IsPlaying(const std::string& name) const {
    return playing_ >= 0 && clips_[static_cast<size_t>(playing_)].name == name;
}

void Animation::OnEnable() {
    if (playAutomatically) autoPending_ = true;
}

void Animation::Update() {
    if (autoPending_) {
        autoPending_ = false;
        if (playAutomatically && !clip.empty() && FindClip(clip) >= 0) Play(clip);
        // This frame adds no time, so a clip started here stays at 0 until the next Update.
        return;
    }
    if (playing_ < 0) return;
    const AnimationClipSpec& c = clips_[static_cast<size_t>(playing_)];
    time_ += engine().time().deltaTime;
    if (time_ >= c.length) {
        // A loop keeps the excess: with length 1, a time of 2.25 becomes 0.25. ClampForever takes
        // neither branch, so its clock runs on past the length and the clip stays playing.
        if (c.wrapMode == AnimationWrapMode::Loop && c.length > 0.0f) {
            while (time_ >= c.length) time_ -= c.length;
        } else if (c.wrapMode == AnimationWrapMode::Once) {
            Stop();
        }
    }
}

}  // namespace engine
