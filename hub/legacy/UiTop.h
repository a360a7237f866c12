#pragma once

#include <cstdint>
#include <vector>

#include "core/SharedEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Pelican::UI {

// The older gold counter for the top of a screen: it counts up or down to the player's gold whenever the
// profile's gold changes, and the coin icon pops.
class UiTop : public engine::Component {
public:
    static constexpr float kCountSeconds = 0.3f;

    engine::Ref<engine::Text> txtGold;
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::RectTransform> transCoin;
    std::vector<engine::Ref<engine::Image>> listImgKeys;
    engine::Ref<engine::SceneObject> objKey;
    engine::TweenHandle tweenCoin;
    int tmpCoin = 0;

    void Start() override;
    void OnDestroy() override;
    // A gold change with the count and the coin's pop; key changes are ignored.
    void UpdateUIHaveAnim(TypeItem type);
    // Writes the gold at once.
    void UpdateUiGold(TypeItem type);
    void UpdateLayoutKey(bool isAni) { (void)isAni; }

private:
    static int Gold();
    engine::TweenHandle coinPop_;
    uint64_t token_ = 0;
    bool listening_ = false;
};

}  // namespace Pelican::UI
