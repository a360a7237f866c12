/*
 * Picks a skin by number, wraps it into the list and loads its sprite onto the renderer; the index
 * is stored even when there is no renderer.
 */
#include "minigames/challenge/skeleton/SkinManagerAll.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/challenge/skeleton/ChallengeKeys.h"

namespace Challenge {

void SkinManagerAll::ChangeSkin(int n) {
    if (skinNames.empty()) return;
    numSkinNow = WrapIndex(n, static_cast<int>(skinNames.size()));
    if (skeletonMecanim)
        skeletonMecanim->sprite =
            engine::SpriteLibrary::Load(spritePrefix + skinNames[static_cast<size_t>(numSkinNow)]);
}

void SkinManagerAll::ChangeSkinRandom() {
    // The draw can land on the skin already shown. With no names, ChangeSkin returns before it
    // uses the number.
    ChangeSkin(engine().random().Range(0, static_cast<int>(skinNames.size())));
}

std::vector<std::string> SkinManagerAll::SkinSprites() const {
    std::vector<std::string> sprites;
    for (const std::string& name : skinNames) sprites.push_back(spritePrefix + name);
    return sprites;
}

}  // namespace Challenge
