#pragma once

#include "core/ui/UICanvas.h"
#include "shop/fashion/DataSkinSO.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Pelican {
class CharacterManager;
}

namespace Pelican::LeftOrRight {

// The popup that sells a complete outfit, for stars or a video; buying it ends the phases at once.
class UISpecialBundle : public UICanvas {
public:
    static constexpr const char* kSpendPosition = "LVL_DRESS_FASHION_special_bundle";

    CharacterManager* character = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Button* btnUnlockCoin = nullptr;
    engine::Button* btnUnlockVideo = nullptr;
    engine::Text* txtPrice = nullptr;
    int bundlePrice = 150;

    const DataSkinRef& Bundle() const { return bundle_; }

    void Awake() override;
    void Init(const DataSkinRef& bundle);
    void OnClickUnlockCoin();
    void OnClickUnlockVideo();
    void GetBundle();

private:
    DataSkinRef bundle_;
};

}  // namespace Pelican::LeftOrRight
