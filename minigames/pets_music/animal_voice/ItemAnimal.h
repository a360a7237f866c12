#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Minigame::AnimalVoice {

// One picture slot of a row: the animal's picture, its highlight frame and an optional name label.
class ItemAnimal : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::SceneObject> boder;
    engine::Ref<engine::Text> txtType;
    // The placeholder art carries the animal's name on the picture itself.
    engine::Ref<engine::Text> txtPicture;

    void SetAnimal(const engine::SpriteRef& sprite, const std::string& type, const std::string& pictureName);
    void ToggleBorder(bool isActive);
    bool BorderShown() const;

    void Awake() override;
};

}  // namespace Minigame::AnimalVoice
