/*
 * Enabling starts a routine that assigns random character pictures straight to the sprite
 * renderers, then sleeps for the interval; activity is tested again after each sleep.
 */
#include "minigames/brainrot_voice/brainrot_host/quiz/LobbyRenderer.h"

#include "core/game/Yielders.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Minigame::ValdekJO {

void LobbyRenderer::OnEnable() {
    StartCoroutine(Cycle());
}

engine::Routine LobbyRenderer::Cycle() {
    const auto& all = brainRotCharacterData.characters;
    while (!all.empty() && gameObject()->activeInHierarchy()) {
        engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(engine());
        // Draws are independent, so two slots can show the same character in one round.
        for (auto& slot : imageSlots) {
            if (!slot) continue;
            const auto& c =
                all[static_cast<size_t>(engine().random().Range(0, static_cast<int>(all.size())))];
            slot->sprite = sprites.Get(c.characterImage);
        }
        co_await Pelican::Yielders::Get(interval);
    }
}

}  // namespace Minigame::ValdekJO
