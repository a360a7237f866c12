#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace Challenge {

// The character's skins by name; a skin shows as the body sprite "<prefix><name>".
class SkinManagerAll : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> skeletonMecanim;
    std::vector<std::string> skinNames;
    std::string spritePrefix;
    int numSkinNow = 0;

    void ChangeSkin(int n);
    void ChangeSkinRandom();
    // The preview sprites of all skins, in skin order (the theme chooser's list).
    std::vector<std::string> SkinSprites() const;
};

}  // namespace Challenge
