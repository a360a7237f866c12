#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// A break panel that offers stars instead of an advertisement, with a rewarded video to triple them.
class UiTeaBreakNew : public engine::Component {
public:
    static UiTeaBreakNew* Instance();

    engine::Ref<engine::SceneObject> teaBreakPanel;
    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::Button> buttonClaimX3;
    std::string _placement;
    int countStamps = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowTeaBreak(const std::string& placement, int stamps);
    void OnClickBtnClaim();
    void OnClickBtnClaimX3();

private:
    void Award(int stamps);
    bool hooked_ = false;
};
