#pragma once

#include <string>

#include "shop/fashion/wardrobe/DataShops.h"

namespace engine {
class SceneObject;
struct UiPlacement;
}  // namespace engine

namespace Pelican {
class FashionManager;
class UIMainFashion;
namespace LeftOrRight {
class UILobbyLOR;
}
}  // namespace Pelican

// Builds the wardrobe's screens into the fashion scene's canvas: the room behind the lobby, the wardrobe
// (clothes, pets, photo) and the furniture shop, and links them to the fashion holder, the lobby panel (ROOM)
// and the mode lobby (DRESS UP).
namespace Pelican::Shop {
class Furniture;
class Pet;
}  // namespace Pelican::Shop

namespace Pelican::Shop::WardrobeSceneBuilder {

struct Room {
    DataShopsRef catalogue;
    Shop::Furniture* furniture = nullptr;
};

// The catalogue and the room; build it first, so that the room stays behind every screen.
Room BuildRoom(engine::SceneObject* canvas);
// A pet view that shows the saved pet each time it is shown.
Pet* BuildPetView(engine::SceneObject* parent, const std::string& name, const engine::UiPlacement& placement);
void BuildScreens(engine::SceneObject* canvas, const Room& room, FashionManager& manager, UIMainFashion& main,
                  LeftOrRight::UILobbyLOR& lobby);

}  // namespace Pelican::Shop::WardrobeSceneBuilder
