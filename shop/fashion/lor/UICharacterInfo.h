#pragma once

#include <map>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "shop/fashion/FashionTypes.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Pelican {
class CharacterManager;
}

namespace Pelican::LeftOrRight {

// A name card of the battle: a name and either an avatar image or a live character.
class UICharacterInfo : public engine::Component {
public:
    engine::Ref<engine::Text> txtName;
    bool isUsingImage = false;
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<CharacterManager> character;
    engine::Ref<engine::SceneObject> characterMask;

    CharacterManager* Character() const { return character.get(); }
    std::string Name() const;
    engine::Text* TxtName() const { return txtName.get(); }

    void OnEnable() override;
    void Setup(const engine::SpriteRef& avatar, const std::string& name);
    // Dresses the character in the outfit, not saved.
    void Setup(const std::map<TypeSkinFashion, int>& outfit, const std::string& name);
    // A new random look with a random hair colour, kept in the battle manager.
    void Setup(const std::string& name);
    // The hair colours kept in the battle manager.
    void SetHairRandom();

private:
    void SetName(const std::string& name);
};

}  // namespace Pelican::LeftOrRight
