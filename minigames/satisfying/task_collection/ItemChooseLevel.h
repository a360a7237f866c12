#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "hub/chooser/ItemScroller.h"
#include "minigames/satisfying/task_collection/LevelInfo.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Minigame::Moravind {

// A level page of the collection's level list: icon, name, lock with its price, and stars. A locked
// level opens for a rewarded video or a star price and starts at once.
class ItemChooseLevel : public Pelican::ItemScroller {
public:
    const Quillo::Moravind::D_LevelInfo* dataLevel = nullptr;
    int levelIndex = -1;
    Quillo::Moravind::LevelInfo levelInfo;
    bool isUnlocked = false;
    engine::Ref<engine::Button> btnSelect;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::SceneObject> lockGroup;
    engine::Ref<engine::SceneObject> tapFinger;
    engine::Ref<engine::SceneObject> starHolder;
    std::vector<engine::Ref<engine::Image>> arrStars;
    std::vector<std::string> starSprites;  // lit, unlit
    engine::Ref<engine::Image> lockIcon;
    engine::Ref<engine::Text> txtPrice;
    std::string iconVideo = "Moravind_IconVideo";
    std::string iconTicket = "Moravind_IconTicket";
    ::Minigame::Prediction::TypeUnlock typeUnlock = ::Minigame::Prediction::TypeUnlock::Video;
    int price = 0;

    void Init(int index) override;
    void RefreshLockState();
    void InitStar(int numberOfStar);
    void OnClick();
    void TryWatchRewardToUnlock();
    void OnRewarded();
};

}  // namespace Minigame::Moravind
