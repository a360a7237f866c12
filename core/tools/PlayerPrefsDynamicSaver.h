#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

// A developer panel that writes any integer preference. It writes only in developer mode.
class PlayerPrefsDynamicSaver : public engine::Component {
public:
    engine::Ref<engine::InputField> keyInputField;
    engine::Ref<engine::InputField> valueInputField;
    engine::Ref<engine::Button> saveButton;

    void Awake() override;
    void OnDestroy() override;

    void OnSaveButtonClicked();
    void SaveToPrefs(const std::string& key, int value);

private:
    engine::Ref<engine::Button> registeredOn_;
    engine::UiEvent<>::Id listener_ = 0;
};
