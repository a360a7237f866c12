#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Pelican::UI {

// Pauses the whole game while the device is offline (for players without a no-ads pass) and offers the
// Wi-Fi settings. The time scale it found is given back when the network returns.
class PopupNoInternet : public engine::Component {
public:
    engine::Ref<engine::Button> btnOpenSetting;
    engine::Ref<engine::SceneObject> panel;  // the visible panel (first child)
    float interval = 10.0f;
    float timeCheckInternet = 0.0f;
    float timeToCheckInternet = 0.0f;
    bool isNoads = false;
    bool isStopGame = false;

    void Awake() override;
    void Start() override;
    void Update() override { CheckInternet(); }
    void CheckInternet();
    void OpenWiFiSettings();
    float SavedTimeScale() const { return savedTimeScale_; }

private:
    void RefreshNoAds();
    float savedTimeScale_ = 1.0f;
};

}  // namespace Pelican::UI
