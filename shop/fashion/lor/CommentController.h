#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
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
    // Makes one comment line under the parent (the feed's template).
    std::function<Comment*(engine::SceneObject* parent)> commentPrefab;
    engine::SceneObject* commentContent = nullptr;
    int maxDisplayComment = 5;
    float minCommentInterval = 0.2f;
    float maxCommentInterval = 1.0f;
    std::map<Gender, std::vector<engine::SpriteRef>> avatars;

    const std::vector<Comment*>& Storage() const { return storage_; }

    void OnEnable() override;
    void Update() override;
    void SpawnComment();
    engine::SpriteRef GetAvatar(Gender gender);

private:
    float timer_ = 0.0f;
    float frequency_ = 0.0f;
    std::vector<Comment*> storage_;
};

}  // namespace Pelican::LeftOrRight
