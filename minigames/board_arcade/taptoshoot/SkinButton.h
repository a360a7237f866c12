#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace TapToShoot::SamoLD {

class SkinManager;

// A gun skin of the menu, open from its level on.
class SkinButton : public engine::Component {
public:
    engine::Ref<engine::SceneObject> activeSkin;
    engine::Ref<engine::SceneObject> lockSkin;
    int levelUnlockSkin = 1;
    engine::Ref<engine::Text> textLevelUnlockSkin;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void SelectSkin();
    void UnSelectSkin();
    bool IsLocked() const;

private:
    engine::Ref<SkinManager> manager_;
};

}  // namespace TapToShoot::SamoLD
