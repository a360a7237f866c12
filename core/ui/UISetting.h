#pragma once

#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Pelican::UI {

// The settings popup with the music, sound and vibration switches.
class UISetting : public UICanvas {
public:
    std::vector<std::string> spriteBackground{"setting_on", "setting_off"};  // 0 ON, 1 OFF
    std::vector<std::string> matTextOnOff{"text_on", "text_off"};
    engine::Ref<engine::Button> btnMusic;
    engine::Ref<engine::Text> txtMusic;
    engine::Ref<engine::Image> imgMusic;
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::Text> txtSound;
    engine::Ref<engine::Image> imgSound;
    engine::Ref<engine::Button> btnVibration;
    engine::Ref<engine::Text> txtVibro;
    engine::Ref<engine::Image> imgVibro;
    std::string storeLink = "market://details?id=com.example.minigames";

    // Binds the switches and shows the stored settings (the screen's creation step, once its fields are set).
    void Setup();
    void RestoreSettings();
    void ToggleMusic();
    void ToggleSound();
    void ToggleVibration();
    void Open();
    void Close();
    void Rate();
    void RestorePurchase() {}

private:
    void ApplyLook(engine::Text* label, engine::Image* background, bool isOn);
    bool isSetup_ = false;
};

}  // namespace Pelican::UI
