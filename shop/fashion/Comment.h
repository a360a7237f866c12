#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Pelican {

// One line of a live comment feed: a viewer's avatar, name and text.
class Comment : public engine::Component {
public:
    engine::Image* avatar = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtComment = nullptr;

    void Init(const engine::SpriteRef& avatarSprite, const std::string& name, const std::string& text);
};

}  // namespace Pelican
