/*
 * Runs the soccer shop: the screen holds one ShopTab per equipment type, a tab spreads its
 * catalogue list over pages of cards, and a card shows one item's state. Filling goes down from
 * the screen through the tabs to the cards, which read the player data each time. Clicks go back
 * up: a card changes the player data, then has the screen refill its type through ReloadLayout and
 * updates the shared preview. ReloadLayout finds tabs in a dictionary that Start fills, so it does
 * nothing before that.
 */
#include "minigames/soccer/shop/ShopCharacterNew.h"

#include <cmath>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/tools/DeveloperMode.h"
#include "core/ui/DataTextureSkin.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/soccer/campaign/Baller.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/hub/Baller_BallVisual.h"
#include "minigames/soccer/hub/Baller_SkinChanger.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/shop/ShopVisualController.h"
#include "services/ads/PelicanAdManager.h"

using Pelican::HasFlag;
using Pelican::TypeEquipment;
using Pelican::TypeUnlockSkin;
using Pelican::VintorSoccer::ShopVisualController;

namespace {

Pelican::PlayerDataManager* Data() {
    return Pelican::PlayerDataManager::Instance();
}

const Pelican::DataTextureSkin& Skins() {
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    return hub && hub->DataTextureSkin ? *hub->DataTextureSkin : Pelican::DataTextureSkin::Default();
}

Pelican::UI::UiController* ShopUi() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return gm ? gm->UiController() : nullptr;
}

}  // namespace

// ---- the catalogue ----

const Pelican::DataShopSkin& ShopCharacterNew::SoccerCatalogue() {
    // Built once, at the first call: a copy of the default catalogue in which just the Glasses and
    // Flag lists are replaced.
    static const Pelican::DataShopSkin catalogue = [] {
        Pelican::DataShopSkin c = Pelican::DataShopSkin::Default();
        // Item 0 is free, odd items cost coins and other even items take two videos. For six
        // items: 0 free, 1 for 200, 2 by video, 3 for 600, 4 by video, 5 for 1000.
        auto own = [](int count, bool colour) {
            std::vector<Pelican::DataShop> list;
            for (int i = 0; i < count; ++i) {
                Pelican::DataShop s;
                s.idSkin = i;
                s.isColorAlterable = colour && i % 2 == 0;
                if (i == 0) {
                    s.typeUnlock = TypeUnlockSkin::NONE;
                } else if (i % 2 == 1) {
                    s.typeUnlock = TypeUnlockSkin::COIN;
                    s.numberCoinUnlock = 200 * i;
                } else {
                    s.typeUnlock = TypeUnlockSkin::VIDEO;
                    s.numberVideoUnlock = 2;
                }
                list.push_back(s);
            }
            return list;
        };
        c.dataShop[TypeEquipment::Glasses] = own(6, false);
        c.dataShop[TypeEquipment::Flag] = own(8, false);
        return c;
    }();
    return catalogue;
}

// ---- a card ----

// Once, at the card's first fill (its buttons are set by then).
void ItemSkinShopNew::Bind() {
    // Init calls this at each refill; without the guard one click would run the handlers several
    // times.
    if (isAwakeCalled) return;
    isAwakeCalled = true;
    if (!ImgBg) ImgBg = GetComponent<engine::Image>();
    // The cast gives null when the hub's screen is of another type, and the card then works
    // without a preview.
    if (SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance(); hub && !shopCharacter)
        shopCharacter = dynamic_cast<ShopCharacterNew*>(hub->uiShopCharacter.get());
    engine::Ref<ItemSkinShopNew> self(this);
    if (btnView)
        btnView->onClick.AddListener([self] {
            if (self) self->OnClickBtnView();
        });
    // A button's place in the list is later read as its SoccerCardAction, so the list order must
    // match that enum.
    for (int i = 0; i < static_cast<int>(listBtnBehavior.size()); ++i)
        if (engine::Button* b = listBtnBehavior[static_cast<size_t>(i)].get())
            b->onClick.AddListener([self, i] {
                if (self) self->OnClickBtnBehaviour(i);
            });
}

bool ItemSkinShopNew::IsCurrentItemEquipped() const {
    return Data() && Data()->GetIdEquipSkin(typeEquipment) == dataShop.idSkin;
}

bool ItemSkinShopNew::Unlocked() const {
    return dataShop.typeUnlock == TypeUnlockSkin::NONE ||
           (Data() && Data()->GetUnlockSkin(typeEquipment, dataShop.idSkin));
}

void ItemSkinShopNew::Init(const Pelican::DataShop& entry) {
    Bind();
    // Cards are reused, so the buttons of the previous state are hidden first; the steps below
    // switch on just what the new state needs.
    for (auto& b : listBtnBehavior)
        if (b) {
            b->gameObject()->SetActive(false);
            b->setInteractable(true);
        }
    dataShop = entry;
    if (txtCoin) txtCoin->setText(std::to_string(entry.numberCoinUnlock));
    if (icon) {
        // A failed icon lookup costs only the picture: the old sprite stays and the rest of the
        // card is still filled.
        try {
            icon->setSprite(Skins().GetIcon(typeEquipment, entry.idSkin));
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("[ItemSkinShopNew] no icon: ").append(e.what()));
        }
    }
    if (ImgBg) ImgBg->setSprite(backgrounds[0]);
    bool equipped = IsCurrentItemEquipped();
    SetEquippedState(equipped);
    // Equipped is tested before unlocked, so an item worn for a try after a video gets the
    // equipped look although it is still locked.
    if (equipped || Unlocked())
        InitUnlocked(equipped);
    else
        InitLocked();
}

void ItemSkinShopNew::SetEquippedState(bool equipped) {
    if (uiEquipped)
        uiEquipped->SetActive(equipped);
    else
        engine::Log::Warning("[ItemSkinShopNew] the card has no equipped mark.");
    if (btnView) btnView->setInteractable(!(equipped && disableViewButtonWhenEquipped));
}

void ItemSkinShopNew::InitUnlocked(bool isEquipped) {
    auto show = [this](SoccerCardAction a, bool on) {
        // The action's value is the index, so the list needs a slot for each action used, even if
        // that slot is empty.
        if (engine::Button* b = listBtnBehavior[static_cast<size_t>(a)].get()) b->gameObject()->SetActive(on);
    };
    if (isEquipped) {
        if (ImgBg) ImgBg->setSprite(backgrounds[1]);
        show(SoccerCardAction::USE, false);
        return;
    }
    show(SoccerCardAction::USE, true);
    show(SoccerCardAction::REMOVE, false);
}

void ItemSkinShopNew::InitLocked() {
    auto show = [this](SoccerCardAction a) {
        if (engine::Button* b = listBtnBehavior[static_cast<size_t>(a)].get())
            b->gameObject()->SetActive(true);
    };
    // The unlock type is a set of flags, so one card can offer several ways at once.
    if (HasFlag(dataShop.typeUnlock, TypeUnlockSkin::SPIN)) show(SoccerCardAction::SPIN);
    if (HasFlag(dataShop.typeUnlock, TypeUnlockSkin::COIN)) show(SoccerCardAction::UNLOCK_BY_COIN);
    if (HasFlag(dataShop.typeUnlock, TypeUnlockSkin::VIDEO)) show(SoccerCardAction::UNLOCK_BY_VIDEO);
    // The text reads as progress, for example 1/2 after the first of two videos.
    int watched = Data() ? Data()->GetNumberWatchVideoSkin(typeEquipment, dataShop.idSkin) : 0;
    if (txtVideo)
        txtVideo->setText(
            std::to_string(watched).append("/").append(std::to_string(dataShop.numberVideoUnlock)));
}

void ItemSkinShopNew::OnClickBtnView() {
    Pelican::SoundManager::PlayClick();
    ShopVisualController* preview = shopCharacter ? shopCharacter->VisualController() : nullptr;
    // The colour picker is offered for items whose colour can change, and the picker is switched
    // before the preview is updated.
    if (preview && preview->ColorPicker()) preview->ColorPicker()->Toggle(dataShop.isColorAlterable);
    Apply(true);
}

// Changes the preview only, not the player data. With isApply false it shows item 0, the same id
// that REMOVE equips.
void ItemSkinShopNew::Apply(bool isApply) {
    ShopVisualController* preview = shopCharacter ? shopCharacter->VisualController() : nullptr;
    if (!preview) return;
    if (preview->ColorPicker()) preview->ColorPicker()->currentIndex = dataShop.idSkin;
    int id = isApply ? dataShop.idSkin : 0;
    switch (typeEquipment) {
        case TypeEquipment::Flag:
            if (preview->FlagController()) preview->FlagController()->Change(id);
            break;
        case TypeEquipment::Ball:
            if (preview->BallVisual()) preview->BallVisual()->Change(id);
            break;
        case TypeEquipment::Hair:
        case TypeEquipment::Glasses:
            if (Pelican::VintorSoccer::Baller_SkinChanger* skin = preview->SkinChanger()) {
                skin->Preview(typeEquipment, id);
                // The skin is put on first, then its colour, taken from the colour saved for this
                // equipment type.
                skin->ChangeColor(dataShop.isColorAlterable, typeEquipment,
                                  Pelican::PlayerDataManager::GetIdEquipColor(typeEquipment));
            }
            break;
        default:
            break;
    }
}

void ItemSkinShopNew::Equip() {
    // Saved first, because ReloadLayout below makes the cards read the equipped id again; the card
    // that was equipped before then loses its mark.
    if (Data()) Data()->SetIdEquipSkin(typeEquipment, dataShop.idSkin);
    SetEquippedState(true);
    OnClickBtnView();
    if (shopCharacter) shopCharacter->ReloadLayout(typeEquipment);
    if (shopCharacter && shopCharacter->VisualController())
        shopCharacter->VisualController()->ReloadAllVisuals(typeEquipment);
}

void ItemSkinShopNew::OnClickBtnBehaviour(int idBehaviour) {
    ShopVisualController* preview = shopCharacter ? shopCharacter->VisualController() : nullptr;
    if (preview && preview->ColorPicker()) preview->ColorPicker()->Toggle(dataShop.isColorAlterable);
    Pelican::SoundManager::PlayClick();
    switch (static_cast<SoccerCardAction>(idBehaviour)) {
        case SoccerCardAction::SPIN:
            // This action unlocks nothing itself; it just closes the shop.
            if (shopCharacter) shopCharacter->OnBackPressed();
            return;
        case SoccerCardAction::UNLOCK_BY_COIN: {
            Pelican::PlayerDataManager* data = Data();
            // A balance equal to the price is enough. Nothing has been changed yet when this
            // returns.
            if (!data || data->GetStar() < dataShop.numberCoinUnlock) {
                if (Pelican::UI::UiController* ui = ShopUi()) ui->PopupText("NOT ENOUGH STAMPS!!!");
                return;
            }
            // Payment, unlock and equipping share one step. The lambda captures locals by
            // reference, so it has to finish before this case returns.
            Pelican::SaveStep::Run("Soccer shop", [&] {
                data->AddStar(-dataShop.numberCoinUnlock, true);
                data->SetUnlockSkin(typeEquipment, dataShop.idSkin);
                Apply(true);
                if (shopCharacter) shopCharacter->ReloadLayout(typeEquipment);
                Equip();
            });
            return;
        }
        case SoccerCardAction::UNLOCK_BY_VIDEO: {
            // The reward comes through a callback, so the card is held by a Ref and tested again
            // when the callback runs.
            engine::Ref<ItemSkinShopNew> self(this);
            Pelican::PelicanAdManager::ShowAdsReward(
                [self] {
                    if (self) self->OnRewardedVideo();
                },
                std::string("video_shop_").append(ToString(typeEquipment)), true);
            return;
        }
        case SoccerCardAction::REMOVE:
            // Removing means equipping id 0, so there is an equipped id at all times; the reload
            // then shows this card with its USE button if it is unlocked.
            if (Data()) Data()->SetIdEquipSkin(typeEquipment, 0);
            SetEquippedState(false);
            Apply(false);
            if (shopCharacter) shopCharacter->ReloadLayout(typeEquipment);
            return;
        case SoccerCardAction::USE:
            Equip();
            return;
    }
}

void ItemSkinShopNew::OnRewardedVideo() {
    Pelican::PlayerDataManager* data = Data();
    if (!data) return;
    int watched = data->GetNumberWatchVideoSkin(typeEquipment, dataShop.idSkin);
    // Counts the video just watched. With two needed, the first gives 1 >= 2 and stays locked, the
    // second gives 2 >= 2 and unlocks.
    bool unlocks = watched + 1 >= dataShop.numberVideoUnlock;
    if (unlocks) {
        data->SetUnlockSkin(typeEquipment, dataShop.idSkin);
        Apply(true);
    }
    // The new count is stored before the reload, since the cards read their progress text from the
    // player data.
    data->SetNumberWatchVideoSkin(typeEquipment, dataShop.idSkin, watched + 1);
    if (shopCharacter) shopCharacter->ReloadLayout(typeEquipment);
    // Every video puts the item on: before its last video it is worn for a try, and it shows as locked
    // again, with its progress, once another item of its kind is put on.
    Equip();
}

// ---- tabs and page dots ----

void TabTopShopCharacter::Init(ShopCharacterNew* shop) {
    // Both Start and each opening call this; a tab that already knows this shop must not add its
    // listener again.
    if (shopController.get() == shop) return;
    shopController = shop;
    engine::Ref<TabTopShopCharacter> self(this);
    if (btnTab)
        btnTab->onClick.AddListener([self] {
            if (self) self->OnClickBtnTab();
        });
}

void TabTopShopCharacter::ActiveTab() {
    IsActive = true;
    if (imgButton) imgButton->setSprite(listSprStateTabs[0]);
}

void TabTopShopCharacter::DisableTab() {
    IsActive = false;
    if (imgButton) imgButton->setSprite(listSprStateTabs[1]);
}

void TabTopShopCharacter::OnClickBtnTab() {
    if (!shopController) return;
    // The sibling index picks the content, so the tabs must stand under their parent in the order
    // of listContents, with no other object before them.
    shopController->ActiveContentTab(transform()->GetSiblingIndex());
    Pelican::SoundManager::PlayClick();
}

void ElementTabBottom::Setup(bool isActiveTab) {
    // Sprite 0 is the active look and sprite 1 the inactive one, as for the top tabs.
    if (imgIcon) imgIcon->setSprite(listSprTab[isActiveTab ? 0 : 1]);
}

void ShopTab::Start() {
    engine::Ref<ShopTab> self(this);
    if (engine::PageSnapper* snap = scrollViewController.get())
        snap->onPageChanged.AddListener([self](int page) {
            if (self) self->ChangeTab(page);
        });
}

// Gives the zero-based page of the last of itemCount items. With a pageSize of 6, 6 items give 0
// and 7 give 1. No items give -1, because floor rounds -1/6 down where integer division would give
// 0.
int ShopTab::GetPageIndex(int itemCount) const {
    return static_cast<int>(std::floor(static_cast<float>(itemCount - 1) / static_cast<float>(pageSize)));
}

void ShopTab::Init(const std::vector<Pelican::DataShop>& list, bool isRestPosTab) {
    if (isRestPosTab) {
        // The content's rest position is the first page.
        if (scrollViewController) scrollViewController->GoToPage(0, false);
        currentIndex = 0;
    }
    maxIndex = GetPageIndex(static_cast<int>(list.size()));
    InitializeItems(list);
}

void ShopTab::InitializeItems(const std::vector<Pelican::DataShop>& list) {
    CreateItems(static_cast<int>(list.size()));
    // Bounded by both lists, since CreateItems can stop before it has made a card for each entry.
    for (size_t i = 0; i < list.size() && i < itemSkins.size(); ++i)
        if (ItemSkinShopNew* card = itemSkins[i].get()) card->Init(list[i]);
}

void ShopTab::CreateItems(int count) {
    // Existing cards are kept and refilled, so only the missing ones are made.
    if (static_cast<int>(itemSkins.size()) >= count) return;
    CreatePages(count);
    for (int i = static_cast<int>(itemSkins.size()); i < count; ++i) {
        // The card index becomes a count by adding one: with a pageSize of 6, card 5 gives page 0
        // and card 6 gives page 1.
        int page = GetPageIndex(i + 1);
        // Stops instead of skipping, so that itemSkins[i] keeps matching list entry i.
        if (page < 0 || page >= static_cast<int>(pages.size()) || !itemSkinShopPrefab) break;
        engine::SceneObject* holder = pages[static_cast<size_t>(page)].get();
        // Cards go into the page's first child, or straight into the page if it has none.
        engine::Transform* grid =
            holder && holder->transform()->childCount() > 0 ? holder->transform()->GetChild(0) : nullptr;
        ItemSkinShopNew* card = itemSkinShopPrefab(grid ? grid->gameObject() : holder);
        if (!card) break;
        card->gameObject()->setName(std::string("Item_").append(std::to_string(i)));
        // The type and shop must be set before the card's Init, which looks up the icon and the
        // player's state by type.
        card->typeEquipment = typeEquipment;
        card->shopCharacter = shop;
        itemSkins.emplace_back(card);
    }
}

void ShopTab::CreatePages(int count) {
    int last = GetPageIndex(count);
    int existing = static_cast<int>(pages.size());
    if (last + 1 < existing || !pagePrefab) return;
    engine::SceneObject* content = rectTransParent ? rectTransParent->gameObject() : gameObject();
    // Pages are numbered from 1 here, while last counts from 0. With one page present and last =
    // 2, pages 2 and 3 are added.
    for (int n = existing + 1; n <= last + 1; ++n) {
        engine::SceneObject* page = pagePrefab(content, n);
        if (!page) break;
        page->setName(std::string("Page_").append(std::to_string(n)));
        pages.emplace_back(page);
    }
}

void ShopTab::ClearAllPages() {
    for (auto& p : pages)
        if (p) engine().Destroy(p.get());
    // Both lists are emptied together, because the cards were made inside the destroyed pages; the
    // next fill builds pages and cards again.
    pages.clear();
    itemSkins.clear();
}

void ShopTab::Reset() {
    if (scrollViewController) scrollViewController->GoToPage(0, false);
    currentIndex = 0;
    // Calls the dots directly, as ChangeTab would return early on page 0. The tabs share one row
    // of dots, so it must be redrawn for this tab. An empty tab gives -1 + 1 = 0 dots.
    if (shop) shop->SetupTabBottom(0, GetPageIndex(static_cast<int>(itemSkins.size())) + 1);
}

void ShopTab::ChangeTab(int index) {
    // A report of the page already shown changes nothing.
    if (index == currentIndex) return;
    currentIndex = index;
    if (shop) shop->SetupTabBottom(index, GetPageIndex(static_cast<int>(itemSkins.size())) + 1);
}

// ---- the screen ----

void ShopCharacterNew::Start() {
    engine::Ref<ShopCharacterNew> self(this);
    if (btnBack)
        btnBack->onClick.AddListener([self] {
            if (self) self->OnClickBtnBack();
        });
    if (btnVideo)
        btnVideo->onClick.AddListener([self] {
            if (self) self->OnClickBtnVideo();
        });
    if (btnHack) {
        // A grant for testing the shop: only in developer mode, and only shown there.
        btnHack->gameObject()->SetActive(Tools::DeveloperMode::IsEnabled());
        btnHack->onClick.AddListener([] {
            // Tested again at the click, since the listener is added whether or not the mode is
            // on.
            if (!Tools::DeveloperMode::Require("The shop's gold grant")) return;
            if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
                if (Pelican::Profile* profile = gm->GetProfile()) profile->AddGold(100000, "hack");
        });
    }
    shopTabDictionary.clear();
    for (auto& tab : listContents) {
        if (!tab) continue;
        // Set before the fill, because new cards copy this pointer when they are made.
        tab->shop = this;
        InitContent(tab.get());
        // If two tabs had the same type, emplace would keep the first, and ReloadLayout would
        // reach that one.
        shopTabDictionary.emplace(tab->typeEquipment, tab);
    }
    for (auto& top : listTabsTop)
        if (top) top->Init(this);
    ActiveContentTab(0);
}

void ShopCharacterNew::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown) Init();
}

void ShopCharacterNew::OnBackPressed() {
    UICanvas::OnBackPressed();
    Pelican::SoundManager::PlayClick();
}

void ShopCharacterNew::Init() {
    // Each opening fills the tabs again, so changes made to the player data since the last time
    // show up.
    for (auto& tab : listContents)
        if (tab) {
            tab->shop = this;
            InitContent(tab.get());
        }
    for (auto& top : listTabsTop)
        if (top) top->Init(this);
    ActiveContentTab(0);
    if (ShopVisualController* preview = visualController.get()) {
        if (preview->BallVisual()) preview->BallVisual()->Refresh();
        if (preview->SkinChanger()) preview->SkinChanger()->Refresh();
        if (preview->FlagController()) preview->FlagController()->Refresh();
        preview->PreviewEquippedHairOnOpen();
    }
}

void ShopCharacterNew::InitContent(ShopTab* tab) {
    if (!tab || !dataShopSkin) return;
    // true sends the tab back to its first page, as wanted on opening.
    tab->Init(dataShopSkin->GetDataShop(tab->typeEquipment), true);
}

void ShopCharacterNew::ReloadLayout(TypeEquipment type) {
    auto it = shopTabDictionary.find(type);
    if (it == shopTabDictionary.end() || !it->second || !dataShopSkin) return;
    // false keeps the current page, so the player stays where the item was bought or put on.
    it->second->Init(dataShopSkin->GetDataShop(type), false);
}

void ShopCharacterNew::ActiveContentTab(int idTab) {
    // Everything is switched off first, so an index out of range leaves no tab showing.
    for (size_t i = 0; i < listContents.size(); ++i) {
        if (listContents[i]) listContents[i]->gameObject()->SetActive(false);
        if (i < listTabsTop.size() && listTabsTop[i]) listTabsTop[i]->DisableTab();
    }
    if (idTab < 0 || idTab >= static_cast<int>(listContents.size())) return;
    ShopTab* tab = listContents[static_cast<size_t>(idTab)].get();
    if (!tab) return;
    tab->gameObject()->SetActive(true);
    tab->Reset();
    if (ShopVisualController* preview = visualController.get()) {
        // The picker starts from the item equipped for this type, not from the last one viewed.
        if (preview->ColorPicker() && Data())
            preview->ColorPicker()->currentIndex = Data()->GetIdEquipSkin(tab->typeEquipment);
        preview->ToggleVisual(tab->typeEquipment);
    }
    // There can be fewer top tabs than contents, so the index is checked against this list too.
    if (idTab < static_cast<int>(listTabsTop.size()) && listTabsTop[static_cast<size_t>(idTab)])
        listTabsTop[static_cast<size_t>(idTab)]->ActiveTab();
}

// Shows countTab dots and marks one: for page 1 of 3 pages, dots 0 to 2 appear and dot 1 is
// active. Pages beyond the number of dots get none.
void ShopCharacterNew::SetupTabBottom(int currentTab, int countTab) {
    for (auto& dot : listObjTabBottom)
        if (dot) dot->gameObject()->SetActive(false);
    for (int i = 0; i < countTab && i < static_cast<int>(listObjTabBottom.size()); ++i)
        if (ElementTabBottom* dot = listObjTabBottom[static_cast<size_t>(i)].get()) {
            dot->gameObject()->SetActive(true);
            dot->Setup(false);
        }
    if (currentTab >= 0 && currentTab < static_cast<int>(listObjTabBottom.size()))
        if (ElementTabBottom* dot = listObjTabBottom[static_cast<size_t>(currentTab)].get()) dot->Setup(true);
}

void ShopCharacterNew::OnClickBtnBack() {
    Pelican::SoundManager::PlayClick();
    Show(false, false);
    // The shop is closed first, then the normal in-game screen is shown again.
    if (Pelican::UI::UiController* ui = ShopUi())
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(true, true);
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    // In campaign mode the level's player is drawn again, so that items changed in the shop can
    // appear on it.
    if (hub && hub->gameMode == SimpleLevelMenuManager::kModeCampaign)
        if (SingleLobbyManager* level = SingleLobbyManager::Instance();
            level && level->player && level->player->Baller())
            level->player->Baller()->RefreshVisual();
}

void ShopCharacterNew::OnClickBtnVideo() {
    // The callback captures nothing from the screen, so the gold can be granted even after the
    // shop has gone.
    Pelican::PelicanAdManager::ShowAdsReward(
        [] {
            if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
                if (Pelican::Profile* profile = gm->GetProfile()) profile->AddGold(1000, "xem video shop");
        },
        "shop_video", true);
}

void ShopCharacterNew::NotifyNotEnoughGold(engine::SceneObject* at) {
    if (!at || !objNotEnoughtGold) return;
    // The notice is moved before it is shown, so it does not flash at its former place.
    SetParentNotiNotEnoughGold(at);
    objNotEnoughtGold->SetActive(true);
}

void ShopCharacterNew::SetParentNotiNotEnoughGold(engine::SceneObject* at) {
    engine::SceneObject* notice = objNotEnoughtGold.get();
    if (!notice || !at) return;
    // One notice object serves all callers. It is hung under the given object and then set to its
    // local origin, so the old position does not carry over.
    notice->transform()->SetParent(at->transform(), false);
    notice->transform()->setLocalPosition({0, 0, 0});
}

void ShopCharacterNew::DisableNotiNotEnoughtGold() {
    if (objNotEnoughtGold) objNotEnoughtGold->SetActive(false);
}
