/*
 * Runs the skin shop screen: Configure hands the data sources to the contents and tabs, and
 * ActiveContentTab keeps one content visible at a time. Items call back into it to reload their
 * slot after a change or to show the gold notice. The map from slot to content is filled in
 * Configure, so ReloadLayout does nothing before that.
 */
#include "shop/skin/ShopCharacter.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shop/skin/DataShopSkin.h"
#include "shop/skin/PageIndicator.h"
#include "shop/skin/ShopContent.h"
#include "shop/skin/ShopTab.h"
#include "shop/skin/SkinChanger.h"

namespace Pelican::UI::Shop {

void ShopCharacter::Configure(IDataSkin* dataSkin, const Pelican::DataTextureSkin* dataTextureSkin) {
    DataSkin = dataSkin;
    DataTextureSkin = dataTextureSkin;
    // A texture source already set on the skin changer is kept.
    if (skinChanger && !skinChanger->DataTextureSkin) skinChanger->DataTextureSkin = dataTextureSkin;
    for (ShopContent* content : contents) {
        content->ShopCharacter = this;
        if (dataShopSkin) content->InitContent(dataShopSkin->GetDataShop(content->typeEquipment), true);
        // Keyed by slot: if two contents share a type, the later one is the one ReloadLayout
        // reaches.
        shopContentsDictionary[content->typeEquipment] = content;
    }
    for (ShopTab* tab : tabs) tab->Init(this);
    ActiveContentTab(0);
}

void ShopCharacter::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (isShown) Init();
}

void ShopCharacter::Init() {
    ActiveContentTab(0);
    if (skinChanger) skinChanger->Init();
}

// Ignores an index without a content. A content may lack a tab, so each tab access is
// bounds-checked separately.
void ShopCharacter::ActiveContentTab(int idTab) {
    if (idTab < 0 || idTab >= static_cast<int>(contents.size())) return;
    // Choosing the tab that is already active changes nothing, so its content isn't reset.
    if (idTab < static_cast<int>(tabs.size()) && tabs[idTab]->IsActive) return;
    for (size_t i = 0; i < contents.size(); ++i) {
        contents[i]->gameObject()->SetActive(false);
        if (i < tabs.size()) tabs[i]->DisableTab();
    }
    contents[idTab]->gameObject()->SetActive(true);
    contents[idTab]->Reset();
    if (idTab < static_cast<int>(tabs.size())) tabs[idTab]->ActiveTab();
}

void ShopCharacter::ReloadLayout(TypeEquipment type) {
    auto it = shopContentsDictionary.find(type);
    if (it == shopContentsDictionary.end() || !dataShopSkin) return;
    it->second->InitContent(dataShopSkin->GetDataShop(type), false);
}

// Moves the single shared notice onto the given transform and replays it there, rising while it
// fades.
void ShopCharacter::NotifyNotEnoughGold(engine::Transform* trans) {
    if (!notEnoughGold || !trans) return;
    engine::SceneObject* notice = notEnoughGold->gameObject();
    notice->transform()->SetParent(trans, false);
    notice->transform()->setLocalPosition({0, 0, 0});
    notice->SetActive(true);
    engine::Color c = notEnoughGold->color;
    c.a = 1.0f;
    notEnoughGold->color = c;
    // Both tweens are registered on the notice, so this stops those of an earlier call; otherwise
    // two runs would fight over its alpha and height.
    engine::Tween::KillTarget(notice);
    engine::Graphic* g = notEnoughGold;
    // Full alpha holds for 0.75 s and then fades for 0.75 s, ending together with the 1.5 s rise
    // of 50 units below.
    engine::Tween::To(
        notice, [g] { return g->color.a; },
        [g](float a) {
            engine::Color col = g->color;
            col.a = a;
            g->color = col;
        },
        0.0f, 0.75f)
        .SetDelay(0.75f)
        .SetEase(engine::Ease::OutQuad);
    engine::Transform* t = notice->transform();
    engine::Tween::To(
        notice, [t] { return t->localPosition().y; },
        [t](float y) {
            engine::Vector3 p = t->localPosition();
            p.y = y;
            t->setLocalPosition(p);
        },
        50.0f, 1.5f)
        .SetEase(engine::Ease::OutSine);
}

// Shows one dot per page, capped at the dots available. With 5 dots, 3 pages and current page 1,
// dots 0 to 2 appear, dot 1 gets the active sprite, and dots 3 and 4 stay hidden.
void ShopCharacter::SetupTabBottom(int currentTab, int countTab) {
    for (PageIndicator* indicator : listObjTabBottom) indicator->gameObject()->SetActive(false);
    for (int i = 0; i < countTab && i < static_cast<int>(listObjTabBottom.size()); ++i) {
        listObjTabBottom[i]->gameObject()->SetActive(true);
        listObjTabBottom[i]->Setup(false);
    }
    if (currentTab >= 0 && currentTab < static_cast<int>(listObjTabBottom.size()))
        listObjTabBottom[currentTab]->Setup(true);
}

void ShopCharacter::OnBackPressed() {
    UICanvas::OnBackPressed();
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace Pelican::UI::Shop
