#include "shop/fashion/FashionManager.h"

#include "core/ui/UICanvas.h"

namespace Pelican {

FashionManager::FashionManager() {
    instance_ = this;
}

FashionManager::~FashionManager() {
    if (instance_ == this) instance_ = nullptr;
}

void FashionManager::Awake() {
    instance_ = this;
}

void FashionManager::Start() {
    if (UIMainFashion) UIMainFashion->Show(true, true);
    if (UILobbyLOR) UILobbyLOR->Show(true, true);
}

}  // namespace Pelican
