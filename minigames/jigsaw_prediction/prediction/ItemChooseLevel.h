#pragma once

#include <string>

#include "core/data/TypeUnlock.h"
#include "engine/scene/Object.h"
#include "hub/chooser/ItemScroller.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Minigame::Prediction {

class GameManager;

// One cell of the prediction chooser: icon, name, and a lock that one rewarded video opens.
class ItemChooseLevel : public Pelican::ItemScroller {
public:
    static constexpr const char* kFirstTimeKey = "isFirstTimePlayPrediction";

    engine::Ref<engine::Button> btnSelect;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::SceneObject> lockGroup;
    engine::Ref<engine::Image> lockIcon;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Text> txtLevel;
    std::string iconVideo = "Prediction_IconVideo";
    std::string iconTicket = "Prediction_IconTicket";
    engine::Ref<engine::SceneObject> tapFinger;
    engine::Ref<GameManager> manager;
    int levelIndex = -1;
    TypeUnlock typeUnlock = TypeUnlock::Video;
    int price = 0;
    // True when the level can be played.
    bool locked = false;

    void Init(int index) override;
    void Refresh();
    void OnClick();
    void OnRewarded();
};

}  // namespace Minigame::Prediction
