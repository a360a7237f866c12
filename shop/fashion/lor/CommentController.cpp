/*
 * Feeds the duel with made-up comments at random intervals. OnEnable draws the first interval,
 * Update passes the timer to UpdateLiveAttributes, and that calls SpawnComment when the interval
 * is over. SpawnComment takes a line from the pool, fills it and returns the oldest one to the
 * pool once there are too many.
 */
#include "shop/fashion/lor/CommentController.h"

#include "core/kits/SimplePool.h"
#include "core/utilities/CommentGenerator.h"
#include "core/utilities/NameGenerator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "shop/fashion/Comment.h"

namespace Pelican::LeftOrRight {

void CommentController::OnEnable() {
    timer_ = 0.0f;
    frequency_ = engine().random().Range(minCommentInterval, maxCommentInterval);
}

void CommentController::UpdateLiveAttributes(float& timer, float& frequency, float min, float max,
                                             float timeScale, const std::function<void()>& callback) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    // The frame that reaches the interval only counts; the callback runs on the next call. With an
    // interval of 0.5, a timer at 0.48 and a frame of 0.03, the timer goes to 0.51 and the
    // following frame fires. The overshoot is dropped, since the timer restarts from 0.
    if (timer < frequency) {
        timer += e->time().deltaTime * timeScale;
        return;
    }
    if (callback) callback();
    timer = 0.0f;
    frequency = e->random().Range(min, max);
}

void CommentController::Update() {
    UpdateLiveAttributes(timer_, frequency_, minCommentInterval, maxCommentInterval, 1.0f,
                         [this] { SpawnComment(); });
}

engine::SpriteRef CommentController::GetAvatar(Gender gender) {
    auto it = avatars.find(gender);
    // The emptiness test also protects the draw below, which needs at least one sprite to index.
    if (it == avatars.end() || it->second.empty()) {
        engine::Log::Warning("Failed to get avatar: the value of " + std::string(ToString(gender)) +
                             " has not been assigned to avatars");
        return nullptr;
    }
    return it->second[engine().random().Range(0, static_cast<int>(it->second.size()))];
}

void CommentController::SpawnComment() {
    engine::SceneObject* content = commentContent.get();
    if (commentPrefab.empty() || !content) return;
    Comment* comment = SimplePool::Spawn<Comment>(commentPrefab);
    if (!comment) return;
    comment->transform()->SetParent(content->transform(), false);
    // A pooled line can come back with its old place and scale, so both are set again to put it
    // last at normal size.
    comment->transform()->SetAsLastSibling();
    comment->transform()->setLocalScale({1, 1, 1});
    Gender gender = engine().random().Value() <= 0.5f ? Gender::Female : Gender::Male;
    auto nameGender = gender == Gender::Female ? Utilities::Gender::Female : Utilities::Gender::Male;
    comment->Init(GetAvatar(gender), Utilities::NameGenerator::GetName(nameGender),
                  Utilities::CommentGenerator::GetComment());
    storage_.push_back(comment);
    // The new line is already counted here: with a limit of 5, the sixth comment sends the first
    // back to the pool. An entry whose object is gone is still erased, so the list cannot grow
    // past the limit.
    if (static_cast<int>(storage_.size()) > maxDisplayComment) {
        if (Comment* oldest = storage_.front().get()) SimplePool::Despawn(oldest->gameObject());
        storage_.erase(storage_.begin());
    }
}

}  // namespace Pelican::LeftOrRight
