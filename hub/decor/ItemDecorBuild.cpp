/*
 * Drives one row from offer to finished. Display and SetIndexes load it, a tap is checked against
 * the stars and passed on through the callbacks, ScaleBtn counts the shown price down, and
 * SetOffSelf starts the closing animation that ends in OnTickDone. The row itself never takes
 * stars or stores anything; whoever sets OnPurchased does that.
 */
#include "hub/decor/ItemDecorBuild.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/decor/DecorContext.h"

namespace Quillo::Minigame::LobbyDecoration {

void ItemDecorBuild::Start() {
    // Start may be called by hand before the engine does so; the flag keeps the button from
    // getting two listeners.
    if (started_) return;
    started_ = true;
    engine::Ref<ItemDecorBuild> self = this;
    if (btnBuild)
        btnBuild->onClick.AddListener([self] {
            if (self) self->OnClickBtnBuild();
        });
}

void ItemDecorBuild::Display(const std::string& icon, const std::string& des, int objectPrice) {
    if (imgIcon) imgIcon->setSprite(engine::SpriteLibrary::Load(icon));
    if (txtDes) txtDes->setText(des);
    if (txtPrice) txtPrice->setText(std::to_string(objectPrice));
    price = objectPrice;
    // The countdown works on priceNow, so price stays intact for the star check in
    // OnClickBtnBuild.
    priceNow = objectPrice;
}

void ItemDecorBuild::SetIndexes(int chapter, int object) {
    chapterIndex = chapter;
    objectIndex = object;
}

void ItemDecorBuild::ToggleBtnBuildInteractable(bool isOn) {
    if (btnBuild) btnBuild->setInteractable(isOn);
}

void ItemDecorBuild::OnClickBtnBuild() {
    Pelican::SoundManager::PlayClick();
    if (OnClicked) OnClicked();
    // Having exactly the price is enough: 3 stars buy an object that costs 3.
    if (DecorContext::Stars() < price) {
        if (OnNotEnoughStars) OnNotEnoughStars();
        return;
    }
    if (OnPurchased) OnPurchased(chapterIndex, objectIndex, numInArr);
}

void ItemDecorBuild::ScaleBtn() {
    if (doScaleBtn) doScaleBtn->DORestart();
    priceNow -= 1;
    if (txtPrice) txtPrice->setText(std::to_string(priceNow));
}

// First half of the closing animation: the tick replaces the button and pops up in 0.3 s, then
// ScaleObjTickDone shrinks the row. Without a tick object the chain stops here and OnTickDone is
// not called.
void ItemDecorBuild::SetOffSelf() {
    if (btnBuild) btnBuild->gameObject()->SetActive(false);
    if (!objTick) return;
    objTick->SetActive(true);
    objTick->transform()->setLocalScale({0, 0, 0});
    engine::Ref<ItemDecorBuild> self = this;
    engine::Tweens::DOScale(objTick->transform(), 1.0f, 0.3f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (self) self->ScaleObjTickDone();
        });
}

void ItemDecorBuild::ScaleObjTickDone() {
    engine::Ref<ItemDecorBuild> self = this;
    engine::Tweens::DOScale(transform(), 0.0f, 0.4f).OnComplete([self] {
        if (!self) return;
        // Full scale is restored just before the row is hidden, so the shrunken size is not
        // carried into its next use.
        self->transform()->setLocalScale({1, 1, 1});
        self->gameObject()->SetActive(false);
        if (self->OnTickDone) self->OnTickDone();
    });
}

void ItemDecorBuild::ResetBtnItem() {
    if (objTick) objTick->SetActive(false);
    if (btnBuild) btnBuild->gameObject()->SetActive(true);
    transform()->setLocalScale({0, 0, 0});
    // Lower rows take longer to grow, which staggers them: 0.5 s for row 0, 0.6 s for row 1, 0.7 s
    // for row 2.
    engine::Tweens::DOScale(transform(), 1.0f, 0.5f + 0.1f * numInArr).SetEase(engine::Ease::OutBack);
}

}  // namespace Quillo::Minigame::LobbyDecoration
