#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace TobiRK::Minigame::DoReMi {

enum class MapSkinType { Classic = 0, Devil = 1, Poison = 2, Angel = 3 };
std::string ToString(MapSkinType type);

// One look of the 2D map: background, hole and pole sprites and the colour of the note texts.
struct MapSkin {
    MapSkinType skinType = MapSkinType::Classic;
    std::string backgroundSprite;
    std::string hole;
    std::string poleLeftSprite;
    std::string poleRightSprite;
    engine::Color textColor = engine::Color::white();
};

struct MapSkinDatabase {
    std::vector<MapSkin> skins;
    // The first skin of that type, or null.
    const MapSkin* GetSkin(MapSkinType type) const;
};

// The 2D map's look: the background and the ball, and the skin its pieces take.
class MapDoReMi : public engine::Component {
public:
    MapSkinDatabase skinDatabase;
    engine::Ref<engine::SpriteRenderer> backgroundRenderer;
    engine::Ref<engine::SpriteRenderer> ballRenderer;
    MapSkinType currentSkin = MapSkinType::Classic;

    void ApplySkin(MapSkinType type);
    void ChangeBall(const std::string& sprite);
};

}  // namespace TobiRK::Minigame::DoReMi
