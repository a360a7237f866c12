#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "hub/level/D_PlayerLevel.h"

struct D_Avatars;
namespace Pelican {
struct DataLevel;
}
namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::UserLevel {

class ItemDisplayReward;

// One node of the level road: the level, its rewards, whether it is reached and received, and the
// segment to the next node with the bubble that shows the player's level between the two.
class ItemContentLevel : public engine::Component {
public:
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> currentLevel;
    engine::Ref<engine::SceneObject> xpBar;
    engine::Ref<engine::Image> xpFill;
    engine::Ref<engine::SceneObject> imgNodeYellow;
    engine::Ref<engine::Image> imgNodeBorder;
    engine::Ref<engine::RectTransform> currentLevelBubble;
    engine::Ref<engine::RectTransform> barStartPoint;
    engine::Ref<engine::RectTransform> barEndPoint;
    std::vector<std::string> arrSpriteBorder;  // 0 last node, 1 first node, 2 any other
    engine::Ref<engine::SceneObject> newGameHolder;
    engine::Ref<engine::SceneObject> newAvaHolder;
    engine::Ref<engine::SceneObject> unlockedObject;
    engine::Ref<engine::Image> iconNewGame;
    engine::Ref<engine::Text> txtNameGame;
    std::vector<engine::Ref<ItemDisplayReward>> arrItemsDisplayRewards;
    const D_Avatars* dataAvatar = nullptr;
    const Pelican::DataLevel* dataTexture = nullptr;
    int level = 0;

    void DisplayRewards(int level, bool isMoreThanLevel, int typeNodeBorder, bool isReceived,
                        const std::vector<DataLevelReward>& rewards);
    void CalculateCurrentLevel(bool isAboveLevel, bool isUnderLevel, int currentLevel, int levelDif);
};

}  // namespace Quillo::Minigame::UserLevel
