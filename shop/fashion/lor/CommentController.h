#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "shop/fashion/FashionTypes.h"

namespace engine {
class SceneObject;
}

namespace Pelican {
class Comment;
}

namespace Pelican::LeftOrRight {

// The duel's live comment feed: a comment at random intervals, at most `maxDisplayComment` kept.
class CommentController : public engine::Component {
public:
    // The template of a comment line, taken from the core object pool and given back to it.
    std::string commentPrefab;
    engine::Ref<engine::SceneObject> commentContent;
    int maxDisplayComment = 5;
    float minCommentInterval = 0.2f;
    float maxCommentInterval = 1.0f;
    std::map<Gender, std::vector<engine::SpriteRef>> avatars;

    const std::vector<engine::Ref<Comment>>& Storage() const { return storage_; }

    // One frame of a live timer: below its interval it counts the scaled frame time on; at the interval it
    // runs the callback, starts again from 0 and draws the next interval in [min, max].
    static void UpdateLiveAttributes(float& timer, float& frequency, float min, float max, float timeScale,
                                     const std::function<void()>& callback);

    void OnEnable() override;
    void Update() override;
    void SpawnComment();
    engine::SpriteRef GetAvatar(Gender gender);

private:
    float timer_ = 0.0f;
    float frequency_ = 0.0f;
    std::vector<engine::Ref<Comment>> storage_;
};

}  // namespace Pelican::LeftOrRight
