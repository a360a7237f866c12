/*
 * Dresses the gates of the 2D map in the current skin. SkinMap passes the call on to its gates,
 * and each gate fetches the skin through its map reference, so the map's skin has to be set first.
 */
#include "minigames/brainrot_voice/doremi/SkinMap.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "minigames/brainrot_voice/doremi/MapDoReMi.h"

namespace TobiRK::Minigame::DoReMi {

void SkinNot::ChangeMap() {
    if (!map) return;
    const MapSkin* skin = map->skinDatabase.GetSkin(map->currentSkin);
    // An unknown skin type leaves the gate's present look untouched.
    if (!skin) return;
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(engine());
    if (poleLeftRenderer) poleLeftRenderer->sprite = sprites.Get(skin->poleLeftSprite);
    if (poleRightRenderer) poleRightRenderer->sprite = sprites.Get(skin->poleRightSprite);
    if (hole) hole->sprite = sprites.Get(skin->hole);
    if (text1) text1->color = skin->textColor;
    if (text2) text2->color = skin->textColor;
}

void SkinMap::ChangeMap() {
    for (auto& piece : skinNot)
        if (piece) piece->ChangeMap();
}

}  // namespace TobiRK::Minigame::DoReMi
