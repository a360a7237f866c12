#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace Pelican::FashionScene {

struct Built;

// The battle's screens, each built on the canvas and kept in `built`: the mode lobby over the main panel,
// matchmaking, the choice screen and its bundle popup, and the duel with its versus bar, tap button and feed.
void BuildLobby(engine::SceneObject* canvas, Built& built);
void BuildMatchmaking(engine::SceneObject* canvas, Built& built);
void BuildChoice(engine::SceneObject* canvas, Built& built);
void BuildBundle(engine::SceneObject* canvas, Built& built);
void BuildReview(engine::SceneObject* canvas, Built& built);
// The battle manager's ways to the screens, once they are all built.
void WireBattle(Built& built);

}  // namespace Pelican::FashionScene
