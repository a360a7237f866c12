/*
 * Holds the chosen look of the 2D map and applies its background and ball sprites. ApplySkin
 * records the skin type and swaps the background; the gates later look up the same type through
 * skinDatabase to dress themselves.
 */
#include "minigames/brainrot_voice/doremi/MapDoReMi.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace TobiRK::Minigame::DoReMi {

std::string ToString(MapSkinType type) {
    switch (type) {
        case MapSkinType::Classic:
            return "Classic";
        case MapSkinType::Devil:
            return "Devil";
        case MapSkinType::Poison:
            return "Poison";
        case MapSkinType::Angel:
            return "Angel";
    }
    // Reached by a number cast to the enum without a matching name; 7 gives "7", which keeps the
    // warning in ApplySkin readable.
    return std::to_string(static_cast<int>(type));
}

// The result points into the skins vector, so it must not be kept across a change to that vector.
const MapSkin* MapSkinDatabase::GetSkin(MapSkinType type) const {
    for (const MapSkin& skin : skins)
        if (skin.skinType == type) return &skin;
    return nullptr;
}

void MapDoReMi::ApplySkin(MapSkinType type) {
    // Recorded even if the lookup fails; the background then stays as it was.
    currentSkin = type;
    const MapSkin* skin = skinDatabase.GetSkin(type);
    if (!skin) {
        engine::Log::Warning("Skin not found: " + ToString(type));
        return;
    }
    if (backgroundRenderer)
        backgroundRenderer->sprite = engine::SpriteLibrary::Of(engine()).Get(skin->backgroundSprite);
}

void MapDoReMi::ChangeBall(const std::string& sprite) {
    if (ballRenderer) ballRenderer->sprite = engine::SpriteLibrary::Of(engine()).Get(sprite);
}

}  // namespace TobiRK::Minigame::DoReMi
