#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/voice_runner/AnimalSoundData.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Minigame::KirPA {

// A button that switches the level to one theme: free the first time ever, then for a rewarded video.
class AnimalSoundThemeElement : public engine::Component {
public:
    static constexpr const char* kFreeUsedKey = "ASModeChangeFree";
    engine::Ref<engine::Image> iconDisplay;
    engine::Ref<engine::Image> adsIcon;
    engine::Ref<engine::Button> button;
    ASGameMode targetMode = ASGameMode::Color;

    void Start() override;
    void SetUp(ASGameMode mode, const std::string& sprite);
    void Select();
    void SendReward();

private:
    void ShowBadge();
};

}  // namespace Minigame::KirPA
