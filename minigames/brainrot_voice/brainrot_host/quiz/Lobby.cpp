/*
 * Once enabled, runs a routine that gives each filled slot a randomly drawn picture, waits for the
 * interval and draws again, until the object is found inactive.
 */
#include "minigames/brainrot_voice/brainrot_host/quiz/Lobby.h"

#include "core/game/Yielders.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Minigame::ValdekJO {

void Lobby::OnEnable() {
    StartCoroutine(Cycle());
}

engine::Routine Lobby::Cycle() {
    const auto& all = brainRotCharacterData.characters;
    // An empty table ends the routine here, before an index is drawn from it.
    while (!all.empty() && gameObject()->activeInHierarchy()) {
        engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(engine());
        for (auto& slot : imageSlots) {
            if (!slot) continue;
            const auto& c =
                all[static_cast<size_t>(engine().random().Range(0, static_cast<int>(all.size())))];
            slot->setSprite(sprites.Get(c.characterImage));
        }
        co_await Pelican::Yielders::Get(interval);
    }
}

}  // namespace Minigame::ValdekJO
