#pragma once

namespace engine {
class SceneObject;
}

namespace Pelican::UI {

// Places the older gold screens (win and lose screens, gold counter, lucky wheel, chest popup, win
// progress and skin reward popups) hidden under the master canvas's "LegacyScreens". Nothing in the game
// opens them; each binds its buttons when it first shows.
namespace LegacyScreensBuilder {

void Build(engine::SceneObject* canvas);

}  // namespace LegacyScreensBuilder
}  // namespace Pelican::UI
