#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
}

namespace Onet {

// The scene's sound and music switch buttons: each toggles its switch of the sound player and shows the
// sprite of the current state.
class SoundButton : public engine::Component {
public:
    std::string soundOnSprite = "OnetSoundOn";
    std::string soundOffSprite = "OnetSoundOff";
    engine::Ref<engine::Image> imageComponent;

    void ToggleSound();
    void UpdateButtonSprite(bool on);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Event<bool>::Token token_ = 0;
};

class MusicButton : public engine::Component {
public:
    std::string musicOnSprite = "OnetMusicOn";
    std::string musicOffSprite = "OnetMusicOff";
    engine::Ref<engine::Image> imageComponent;

    void ToggleMusic();
    void UpdateButtonSprite(bool on);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Event<bool>::Token token_ = 0;
};

}  // namespace Onet
