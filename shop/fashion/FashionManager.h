#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class CanvasSwitchRenderMode;
class UICanvas;
class UIGameWin;

namespace Pelican {

class UIUnlockItem;
namespace Shop {
class ShopController;
class ShopFurniture;
}  // namespace Shop

// Links the screens of the fashion scene so that each can reach the others, and holds the skin tones.
class FashionManager : public engine::Component {
public:
    static FashionManager* Instance() { return instance_; }

    UICanvas* UIMainFashion = nullptr;
    UICanvas* UILobbyLOR = nullptr;
    UICanvas* UIAlbum = nullptr;
    // The wardrobe (clothes, pets, backgrounds) and the furniture shop, which also holds the catalogue.
    Shop::ShopController* ShopController = nullptr;
    Shop::ShopFurniture* ShopFurniture = nullptr;
    // The shared win screen, the unlock popup and the canvas switch the wardrobe uses before the win screen.
    ::UIGameWin* UIGameWin = nullptr;
    UIUnlockItem* uIUnlockItem = nullptr;
    CanvasSwitchRenderMode* canvasSwitchRenderMode = nullptr;
    // The tone colour of each skin item id.
    std::vector<engine::Color> colorSkins;

    FashionManager();
    ~FashionManager() override;
    void Awake() override;
    void Start() override;

private:
    static inline FashionManager* instance_ = nullptr;
};

}  // namespace Pelican
