#pragma once

namespace engine {
class Scene;
}

namespace Pelican {

// Builds the fashion minigame's scene in code: the saved data, the sound player, the fashion manager and
// the battle manager with the authored decks, bundles and pets, and the canvas with the lobby panel, the
// mode lobby, matchmaking, the choice screen with its bundle popup, the duel, the photo, the album and the
// curtain.
class FashionSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace Pelican
