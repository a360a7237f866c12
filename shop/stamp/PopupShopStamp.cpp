/*
 * Opens and closes the star shop popup. Show runs the base canvas's work first and then hands the
 * popup itself to its packs, which read the daily limit and the stars per video from it.
 */
#include "shop/stamp/PopupShopStamp.h"

#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "shop/stamp/ItemPackStamp.h"

namespace Pelican::Shop::Stamp {

void PopupShopStamp::Start() {
    if (btnClose)
        btnClose->onClick.AddListener([this] {
            OnBackPressed();
            if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
        });
}

void PopupShopStamp::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown) Init();
}

void PopupShopStamp::Init() {
    for (ItemPackStamp* item : listPackStamp)
        if (item) item->Init(this);
}

}  // namespace Pelican::Shop::Stamp
