/*
 * Drives a snapping carousel of skins and the one action button that fits the skin in the middle.
 * A drag feeds scrollPos; once it is released, Update turns scrollPos into currentIndex, eases the
 * view to that cell and calls Refresh, which picks the button from the saved data. A click on that
 * button changes the saved data and refreshes again. Initialize has to run before the first Update
 * with a non-empty catalogue, because it fills pos, which Update indexes by cell.
 */
#include "minigames/scream_chicken/common/MiniShop.h"

#include <algorithm>

#include "core/data/SaveStep.h"
#include "core/data/ScreamChickenDataManager.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"
#include "minigames/scream_chicken/common/ShopActions.h"

namespace Quillo::Minigame::HoriEndless {

using Data = ScreamChickenDataManager;

void ItemMiniShop::Display(TypeSkin skin) {
    typeSkin = skin;
    if (skinChanger) skinChanger->ChangeSkin(skin);
}

// bound_ keeps a second call from adding the listeners again, which would make one tap act twice.
void MiniShop::Start() {
    if (bound_) return;
    bound_ = true;
    if (btnPrev) btnPrev->onClick.AddListener([this] { OnClickBtnPrev(); });
    if (btnNext) btnNext->onClick.AddListener([this] { OnClickBtnNext(); });
    // A button's index in arrBtn is its TypeButtonBehavior value, so the list has to keep the
    // enum's order.
    for (size_t i = 0; i < arrBtn.size(); ++i)
        if (arrBtn[i])
            arrBtn[i]->onClick.AddListener(
                [this, i] { OnClickBtnBehaviour(static_cast<TypeButtonBehavior>(static_cast<int>(i))); });
}

void MiniShop::Initialize() {
    if (!dataShop) return;
    if (auto it = dataShop->dictInfoSpecialItem.find(currentSpecialItemType);
        it != dataShop->dictInfoSpecialItem.end() && iconCurrency)
        iconCurrency->setSprite(engine::SpriteLibrary::Load(it->second.icon));
    // The normalized scroll range 0 to 1 is split evenly between the first and last cell: 8 skins
    // give a distance of 1/7, about 0.143, and put cell 3 at about 0.429.
    int n = Count();
    // A single skin sits alone at 0.
    distance = n > 1 ? 1.0f / static_cast<float>(n - 1) : 1.0f;
    pos.assign(static_cast<size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i) pos[static_cast<size_t>(i)] = n > 1 ? static_cast<float>(i) * distance : 0.0f;
    TypeSkin worn = Data::GetEquipSkin();
    // Surplus cells are hidden and skipped before the catalogue is read at their index, which
    // would be past its end. If the worn skin is not in the catalogue, currentIndex and scrollPos
    // keep their values.
    for (size_t i = 0; i < arrItems.size(); ++i) {
        if (!arrItems[i]) continue;
        bool used = static_cast<int>(i) < n;
        arrItems[i]->gameObject()->SetActive(used);
        if (!used) continue;
        TypeSkin skin = dataShop->arrItems[i].typeSkin;
        arrItems[i]->Display(skin);
        if (skin == worn) {
            currentIndex = static_cast<int>(i);
            scrollPos = pos[i];
        }
    }
    if (scrollBar) scrollBar->setHorizontalNormalizedPosition(scrollPos);
    Refresh();
}

// While the carousel is dragged only scrollPos follows it; currentIndex and the action button wait
// for the release.
void MiniShop::Update() {
    int n = Count();
    if (n == 0) return;
    bool held = scrollBar && scrollBar->dragging();
    if (held) {
        scrollPos = scrollBar->horizontalNormalizedPosition();
    } else {
        for (int i = 0; i < n; ++i) {
            float p = pos[static_cast<size_t>(i)];
            // A cell owns the half step on either side of its position. With 8 skins, a release at
            // 0.40 falls in cell 3's span of about 0.357 to 0.5, so the view settles at 0.429. A
            // single skin matches wherever the scroll stands.
            if ((p - distance / 2.0f < scrollPos && scrollPos < p + distance / 2.0f) || n == 1) {
                currentIndex = i;
                if (scrollBar) {
                    float v = scrollBar->horizontalNormalizedPosition();
                    // The view covers a share of the remaining way per frame: 0.02 s gives a
                    // tenth. The clamp keeps a frame longer than 0.2 s from overshooting the cell.
                    float t = std::clamp(engine().time().deltaTime * 5.0f, 0.0f, 1.0f);
                    scrollBar->setHorizontalNormalizedPosition(v + (p - v) * t);
                }
                break;
            }
        }
        Refresh();
    }
    UpdateButton();
}

void MiniShop::UpdateButton() {
    if (btnPrev) btnPrev->setInteractable(currentIndex > 0);
    if (btnNext) btnNext->setInteractable(currentIndex < Count() - 1);
}

// Hides the action buttons first and then shows one, so two are not visible together. Update calls
// this on each frame without a drag, so stock changed elsewhere shows up too.
void MiniShop::Refresh() {
    if (!dataShop || currentIndex < 0 || currentIndex >= Count()) return;
    if (txtPumpkin) txtPumpkin->setText(std::to_string(Data::GetSpecialItemAmount(currentSpecialItemType)));
    for (auto& b : arrBtn)
        if (b) b->gameObject()->SetActive(false);
    const DataMiniShop& item = dataShop->arrItems[static_cast<size_t>(currentIndex)];
    TypeButtonBehavior shown;
    // Ownership is tested before the item's kind, so a skin already unlocked stays selectable even
    // if its entry is EXPIRED or BUNDLE.
    if (Data::GetSkinUnlocked(item.typeSkin)) {
        shown =
            Data::GetEquipSkin() == item.typeSkin ? TypeButtonBehavior::SELECTED : TypeButtonBehavior::SELECT;
    } else {
        switch (item.TypeSpecialItem) {
            case TypeSpecialItem::LIVE_OPS:
                shown = TypeButtonBehavior::LIVE_OPS;
                break;
            case TypeSpecialItem::EXPIRED:
                shown = TypeButtonBehavior::EXPIRED;
                break;
            case TypeSpecialItem::BUNDLE:
                shown = TypeButtonBehavior::NO_ADS_BUNDLE;
                break;
            // The remaining kinds are paid from stock. The label reads stock over price, so 1
            // pumpkin towards a price of 3 shows "1/3".
            default:
                shown = TypeButtonBehavior::PURCHASE;
                if (txtPumpkinPrice)
                    txtPumpkinPrice->setText(
                        std::to_string(Data::GetSpecialItemAmount(item.TypeSpecialItem)) + "/" +
                        std::to_string(item.numberItemToUnlock));
                if (auto it = dataShop->dictInfoSpecialItem.find(item.TypeSpecialItem);
                    it != dataShop->dictInfoSpecialItem.end() && iconCurrencyBtn)
                    iconCurrencyBtn->setSprite(engine::SpriteLibrary::Load(it->second.icon));
        }
    }
    size_t at = static_cast<size_t>(shown);
    if (at < arrBtn.size() && arrBtn[at]) arrBtn[at]->gameObject()->SetActive(true);
}

void MiniShop::OnClickBtnBehaviour(TypeButtonBehavior behaviour) {
    if (!dataShop || currentIndex < 0 || currentIndex >= Count()) return;
    const DataMiniShop& item = dataShop->arrItems[static_cast<size_t>(currentIndex)];
    switch (behaviour) {
        case TypeButtonBehavior::SELECT:
            Data::SetSkinUnlocked(item.typeSkin, true);
            break;
        case TypeButtonBehavior::SELECTED:
        case TypeButtonBehavior::EXPIRED:
            break;
        case TypeButtonBehavior::PURCHASE: {
            int stock = Data::GetSpecialItemAmount(item.TypeSpecialItem);
            // Stock equal to the price is enough: 3 held for a price of 3 leaves 0. The early
            // return skips Refresh because nothing was changed.
            if (stock < item.numberItemToUnlock) {
                engine::Log::Warning("--- NOT ENOUGH SPECIAL ITEM ---");
                return;
            }
            // The price and the skin it buys are saved as one step.
            Pelican::SaveStep::Run("Mini shop", [&] {
                Data::SetSpecialItemAmount(item.TypeSpecialItem, stock - item.numberItemToUnlock);
                Data::SetSkinUnlocked(item.typeSkin, true);
            });
            break;
        }
        case TypeButtonBehavior::NO_ADS_BUNDLE:
            ShopActions::ShowNoAdsBundle();
            break;
        case TypeButtonBehavior::LIVE_OPS:
            // A missing callback and one that returns false end in the same popup; the null test
            // comes first because calling an empty std::function throws.
            if (!openLiveEvent || !openLiveEvent()) ShopActions::PopupText("NOT IN EVENT TIME!");
            break;
    }
    // The saved data may have changed above, so a bought skin loses its buy button at once.
    Refresh();
}

// Moves index and scrollPos together; moving the index alone would let Update derive the old cell
// again from scrollPos. The inner max keeps the index at 0 for an empty catalogue.
void MiniShop::OnClickBtnNext() {
    Pelican::SoundManager::PlayClick();
    currentIndex = std::min(currentIndex + 1, std::max(0, Count() - 1));
    if (currentIndex < static_cast<int>(pos.size())) scrollPos = pos[static_cast<size_t>(currentIndex)];
}

void MiniShop::OnClickBtnPrev() {
    Pelican::SoundManager::PlayClick();
    currentIndex = std::max(currentIndex - 1, 0);
    if (currentIndex < static_cast<int>(pos.size())) scrollPos = pos[static_cast<size_t>(currentIndex)];
}

}  // namespace Quillo::Minigame::HoriEndless
