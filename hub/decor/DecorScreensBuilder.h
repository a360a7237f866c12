#pragma once

namespace engine {
class SceneObject;
}

namespace Quillo::Minigame::LobbyDecoration {

class DecorManager;
class InteractManager;

// Builds the decoration room's screens under the master canvas (main screen, build screen, not-enough
// popup, chapter gift, new-chapter popup, story screen) and hands them to the controller; the main
// screen's background is the tap handler's input relay.
namespace DecorScreensBuilder {

void Build(engine::SceneObject* canvas, DecorManager& decor, InteractManager& interact);

}  // namespace DecorScreensBuilder

}  // namespace Quillo::Minigame::LobbyDecoration
