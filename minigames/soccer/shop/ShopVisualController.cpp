/*
 * Redraws the shop's preview from the item ids saved in PlayerDataManager, and turns a tap on a
 * hair swatch into a saved colour and a tint. ShopVisualController reads the equipped ids, hands
 * them to the skin changer, the ball and the flag, then settles whether the hair palette may be
 * open. A tap runs the other way: ItemColorPicker raises its event, ShopColorPicker saves the
 * colour and then has the hub's visualLobby reload. Null checks skip parts that are not set,
 * except that ReloadAllVisuals gives up when there is no character.
 */
#include "minigames/soccer/shop/ShopVisualController.h"

#include <algorithm>

#include "core/data/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/DataTextureSkin.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/soccer/hub/Baller_BallVisual.h"
#include "minigames/soccer/hub/Baller_SkinChanger.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"

namespace Pelican::VintorSoccer {

namespace {

// Without a data manager this yields 0, so callers treat item 0 as equipped.
int EquippedIndex(TypeEquipment type) {
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    return data ? data->GetIdEquipSkin(type) : 0;
}

// Picks the first catalogue available: the component's own, then the hub's, then the built-in
// default. The result is a reference, so it is never null.
const Pelican::DataTextureSkin& Catalogue(const Pelican::DataTextureSkin* own) {
    if (own) return *own;
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    return hub && hub->DataTextureSkin ? *hub->DataTextureSkin : Pelican::DataTextureSkin::Default();
}

}  // namespace

void ItemColorPicker::Start() {
    engine::Ref<ItemColorPicker> self(this);
    if (btnChooseColor)
        btnChooseColor->onClick.AddListener([self] {
            if (self) self->OnClickBtnChooseColor();
        });
}

void ItemColorPicker::Init(int swatchIndex, engine::Color swatchColor) {
    index = swatchIndex;
    color = swatchColor;
    if (iconColor) iconColor->color = swatchColor;
}

void ItemColorPicker::ToggleSelected(bool on) {
    if (imgSelected) imgSelected->SetActive(on);
}

void ItemColorPicker::OnClickBtnChooseColor() {
    Pelican::SoundManager::PlayClick();
    OnChooseColor.Invoke(this);
}

// Subscribes once to the swatches that have a colour; Refresh repeats Init but adds no listener.
// With 6 swatches and 4 colours, swatches 0 to 3 are set up and 4 and 5 are hidden.
void ShopColorPicker::Start() {
    if (!dataConfig) {
        engine::Log::Error("[ShopColorPicker] no palette; the swatches stay hidden.");
        for (auto& item : arrItems)
            if (item) item->gameObject()->SetActive(false);
        return;
    }
    int palette = static_cast<int>(dataConfig->availableColor.size());
    engine::Ref<ShopColorPicker> self(this);
    for (int i = 0; i < static_cast<int>(arrItems.size()); ++i) {
        ItemColorPicker* item = arrItems[static_cast<size_t>(i)].get();
        if (!item) continue;
        item->gameObject()->SetActive(i < palette);
        if (i >= palette) continue;
        item->Init(i, dataConfig->GetColor(i));
        item->OnChooseColor.Add([self](ItemColorPicker* chosen) {
            if (self) self->OnClickBtnChooseColor(chosen);
        });
    }
}

void ShopColorPicker::Toggle(bool isOn) {
    gameObject()->SetActive(isOn);
}

// Reads the same catalogue as the preview character when there is one. An id outside the hair list
// counts as not alterable, so callers need no range check of their own.
bool ShopColorPicker::Alterable(int hairId) const {
    const auto& hairs =
        skinChanger ? skinChanger->DataTextureSkin().arrHairInfo : Catalogue(dataTextureSkin).arrHairInfo;
    return hairId >= 0 && hairId < static_cast<int>(hairs.size()) &&
           hairs[static_cast<size_t>(hairId)].isColorAlterable;
}

void ShopColorPicker::TintHair(engine::Color color) {
    if (Baller_SkinChanger* skin = skinChanger.get()) skin->ChangeColor(true, TypeEquipment::Hair, color);
}

// Remembers the hair id before anything else, because Refresh and the tap handler test
// currentIndex rather than taking an id.
void ShopColorPicker::Toggle(TypeEquipment kind, int hairId) {
    currentIndex = hairId;
    currentType = TypeEquipment::Hair;
    if (kind != TypeEquipment::Hair) {
        Toggle(false);
        return;
    }
    if (Alterable(hairId)) {
        Toggle(true);
        Refresh();
        return;
    }
    // White replaces a tint left on the character by the previously shown hair.
    currentItem.reset();
    TintHair(engine::Color::white());
    Toggle(false);
}

void ShopColorPicker::Refresh() {
    if (currentType != TypeEquipment::Hair || !Alterable(currentIndex)) {
        currentItem.reset();
        if (currentType == TypeEquipment::Hair) TintHair(engine::Color::white());
        Toggle(false);
        return;
    }
    // A swatch is usable only if it has both an object and a colour, hence the smaller count. The
    // early return below also keeps std::clamp from getting an upper bound of -1, which would be
    // undefined.
    int n = dataConfig ? std::min(static_cast<int>(arrItems.size()),
                                  static_cast<int>(dataConfig->availableColor.size()))
                       : 0;
    if (n <= 0) return;
    // A saved index outside the palette is pulled to its nearest end: with n = 4, a saved 9
    // selects 3 and -1 selects 0. The saved value itself is not rewritten.
    int s = std::clamp(Pelican::PlayerDataManager::GetIdEquipColor(TypeEquipment::Hair), 0, n - 1);
    currentItem.reset();
    for (int i = 0; i < static_cast<int>(arrItems.size()); ++i) {
        ItemColorPicker* item = arrItems[static_cast<size_t>(i)].get();
        if (!item) continue;
        item->gameObject()->SetActive(i < n);
        if (i >= n) continue;
        item->Init(i, dataConfig->GetColor(i));
        item->ToggleSelected(i == s);
        if (i == s) currentItem = item;
    }
    // If slot s holds no swatch, currentItem stays empty and the present tint is kept.
    if (currentItem) TintHair(currentItem->color);
}

void ShopColorPicker::OnClickBtnChooseColor(ItemColorPicker* item) {
    if (!item) return;
    if (currentType != TypeEquipment::Hair) {
        Toggle(false);
        return;
    }
    if (!Alterable(currentIndex)) {
        Toggle(false);
        TintHair(engine::Color::white());
        return;
    }
    // Deselecting comes first so that tapping the current swatch again still leaves it marked.
    if (currentItem) currentItem->ToggleSelected(false);
    currentItem = item;
    item->ToggleSelected(true);
    // Must come before the reload below: that can reach Refresh, which reads the saved index again
    // and would otherwise mark the old swatch.
    Pelican::PlayerDataManager::SetIdEquipColor(TypeEquipment::Hair, item->index);
    if (skinChanger) {
        TintHair(item->color);
        SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
        if (hub && hub->visualLobby) hub->visualLobby->ReloadAllVisuals(TypeEquipment::Hair);
    }
}

void Shop_FlagController::Toggle(bool on) {
    gameObject()->SetActive(on);
}

void Shop_FlagController::Refresh() {
    Change(EquippedIndex(TypeEquipment::Flag));
}

// An index outside the icon list leaves the current flag in place. Both images get the same icon.
void Shop_FlagController::Change(int index) {
    if (index < 0) return;
    const auto& icons = Catalogue(dataTextureSkin).flagIcons;
    if (index >= static_cast<int>(icons.size())) return;
    for (engine::Image* i : {imgFlagIcon.get(), imgFlagBg.get()})
        if (i) i->setSprite(icons[static_cast<size_t>(index)]);
}

void ShopVisualController::OnEnable() {
    if (colorPicker) colorPicker->Toggle(false);
    StartCoroutine(DelayReloadSkin());
}

void ShopVisualController::OnDisable() {
    ShowBall(false);
}

// Waits one frame after enabling, then reloads for each kind. Every pass redraws all the equipped
// items; only the palette depends on the kind, and since Flag comes last the palette ends up
// closed.
engine::Routine ShopVisualController::DelayReloadSkin() {
    co_await engine::NextFrame();
    for (TypeEquipment t :
         {TypeEquipment::Hair, TypeEquipment::Glasses, TypeEquipment::Ball, TypeEquipment::Flag})
        ReloadAllVisuals(t);
}

void ShopVisualController::ShowCharacter(bool on) {
    if (skinChanger) skinChanger->gameObject()->SetActive(on);
}

void ShopVisualController::ShowBall(bool on) {
    if (ballVisual) ballVisual->Toggle(on);
}

// selectedType affects only the palette; hair, glasses, ball and flag are all refreshed whatever
// it is. The ball's look is updated even while isBallVisualInit is false, but then it is not made
// visible here.
void ShopVisualController::ReloadAllVisuals(TypeEquipment selectedType) {
    Baller_SkinChanger* skin = skinChanger.get();
    if (!skin) {
        engine::Log::Error("[ShopVisualController] no preview character.");
        return;
    }
    int hair = EquippedIndex(TypeEquipment::Hair);
    int glasses = EquippedIndex(TypeEquipment::Glasses);
    ShowCharacter(true);
    if (ballVisual && isBallVisualInit) {
        ShowBall(true);
        SetShadow(1, true);
    }
    SetShadow(0, true);
    skin->Preview(TypeEquipment::Hair, hair);
    skin->Preview(TypeEquipment::Glasses, glasses);
    skin->ApplySavedHairColor(hair);
    if (ballVisual) ballVisual->Change(EquippedIndex(TypeEquipment::Ball));
    if (flagController) flagController->Change(EquippedIndex(TypeEquipment::Flag));
    ReloadColorPicker(selectedType, hair, glasses);
}

void ShopVisualController::ReloadColorPicker(TypeEquipment selectedType, int hairId, int glassesId) {
    ShopColorPicker* picker = colorPicker.get();
    if (!picker) return;
    if (selectedType == TypeEquipment::Ball || selectedType == TypeEquipment::Flag) {
        picker->Toggle(false);
    } else if (selectedType == TypeEquipment::Glasses) {
        picker->currentIndex = glassesId;
        picker->currentType = TypeEquipment::Glasses;
        picker->Toggle(TypeEquipment::Glasses, glassesId);
    } else if (selectedType == TypeEquipment::Hair) {
        picker->currentType = TypeEquipment::Hair;
        picker->currentIndex = hairId;
        picker->Toggle(TypeEquipment::Hair, hairId);
    } else {
        return;
    }
    // Toggle may just have closed the palette, and a closed one is not refreshed.
    if (picker->gameObject()->activeInHierarchy()) picker->Refresh();
}

// Sets the state of an open hair tab: character and its shadow on, ball and flag off, and the
// palette open only if the equipped hair takes a colour.
void ShopVisualController::PreviewEquippedHairOnOpen() {
    int hair = EquippedIndex(TypeEquipment::Hair);
    ShowCharacter(true);
    if (skinChanger) skinChanger->Preview(TypeEquipment::Hair, hair);
    ShowBall(false);
    if (flagController) flagController->Toggle(false);
    SetShadow(0, true);
    SetShadow(1, false);
    if (colorPicker) colorPicker->Toggle(TypeEquipment::Hair, hair);
}

// Shows the stage for one tab. Hair and glasses share the character, while ball and flag each
// replace it. Equipped hair is previewed again on the hair tab, and the palette is closed on the
// others.
void ShopVisualController::ToggleVisual(TypeEquipment kind) {
    if (colorPicker) colorPicker->currentType = kind;
    bool character = kind == TypeEquipment::Hair || kind == TypeEquipment::Glasses;
    ShowCharacter(character);
    ShowBall(kind == TypeEquipment::Ball);
    if (flagController) {
        flagController->Toggle(kind == TypeEquipment::Flag);
        if (kind == TypeEquipment::Flag) flagController->Refresh();
    }
    if (kind == TypeEquipment::Hair) {
        int hair = EquippedIndex(TypeEquipment::Hair);
        if (skinChanger) skinChanger->Preview(TypeEquipment::Hair, hair);
        if (colorPicker) colorPicker->Toggle(TypeEquipment::Hair, hair);
    } else if (colorPicker) {
        colorPicker->Toggle(false);
    }
    // The flag has no shadow, so on its tab both are off.
    SetShadow(0, character);
    SetShadow(1, kind == TypeEquipment::Ball);
    if (colorPicker && colorPicker->gameObject()->activeInHierarchy()) colorPicker->Refresh();
}

void ShopVisualController::SetShadow(int index, bool active) {
    if (index < 0 || index >= static_cast<int>(arrShadow.size())) return;
    if (engine::SceneObject* s = arrShadow[static_cast<size_t>(index)].get()) s->SetActive(active);
}

}  // namespace Pelican::VintorSoccer
