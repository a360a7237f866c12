#pragma once

namespace engine {
class Scene;
}

namespace Quillo::Minigame::LobbyDecoration {

class DecorManager;
class InteractManager;

// Builds the decoration room's world objects from the authored chapters: one chapter root per chapter
// with its wall, floor, furniture objects (sprites with colliders that animate in when bought) and a pet,
// all under one room root that the decoration tab shows. The chapters and the tappable pieces are handed
// to the controller and the tap handler.
namespace DecorRoomBuilder {

void Build(engine::Scene& scene, DecorManager& decor, InteractManager& interact);

}  // namespace DecorRoomBuilder

}  // namespace Quillo::Minigame::LobbyDecoration
