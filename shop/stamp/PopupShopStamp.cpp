#include "shop/stamp/PopupShopStamp.h"

#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"

namespace Pelican::Shop::Stamp {

void PopupShopStamp::Start() {
    if (btnClose)
        btnClose->onClick.AddListener([this] {
            if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
            Show(false, true);
        });
}

void PopupShopStamp::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown) InitShop();
}

}  // namespace Pelican::Shop::Stamp
