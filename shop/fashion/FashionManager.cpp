#include "shop/fashion/FashionManager.h"

#include "core/ui/UICanvas.h"
#include "services/ads/PelicanAdManager.h"

namespace Pelican {

FashionManager::FashionManager() {
    instance_ = this;
}

FashionManager::~FashionManager() {
    if (instance_ == this) instance_ = nullptr;
}

void FashionManager::Awake() {
    instance_ = this;
    // The fashion natives wait their capping time anew from each opening of the scene.
    PelicanAdManager::ResetCappingTimeNativeFashion();
}

void FashionManager::Start() {
    if (UIMainFashion) UIMainFashion->Show(true, true);
    if (UILobbyLOR) UILobbyLOR->Show(true, true);
}

}  // namespace Pelican
