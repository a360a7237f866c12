#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

// One option button of the choice panel: free, or behind one rewarded video; one press per set-up.
class ItemChoose : public engine::Component {
public:
    static constexpr const char* kVideoPlacement = "video_asmr_choose_item";

    engine::Ref<engine::Button> btnChoose;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::SceneObject> objVideo;
    bool isWatchVideo = false;
    int numBtn = 0;
    bool isTouchBtn = false;

    void Init(const std::string& icon, bool isVideo, float numScale, int numChoose);
    void OnClickBtnChoose();
    void ChooseLvl();

private:
    bool bound_ = false;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
