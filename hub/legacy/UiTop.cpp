/*
 * Keeps a gold label in step with the profile. Start subscribes to the store's item event and
 * writes the current gold at once; later coin events run a count from the shown number to the new
 * one. tmpCoin holds the number on display and is shared by the count and the direct write.
 * OnDestroy stops the tweens and unsubscribes.
 */
#include "hub/legacy/UiTop.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/game/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Pelican::UI {

int UiTop::Gold() {
    auto* gm = GameManager::Instance();
    Profile* profile = gm ? gm->GetProfile() : nullptr;
    // No game manager or no profile reads as 0 gold.
    return profile ? profile->GetGold() : 0;
}

void UiTop::Start() {
    if (btnSetting) btnSetting->onClick.AddListener([] {});
    if (auto* store = PlayerDataManager::Instance()) {
        engine::Ref<UiTop> self = this;
        token_ = store->actionUITop.Add([self](TypeItem type) {
            if (self) self->UpdateUIHaveAnim(type);
        });
        // Remembers that token_ is valid, so OnDestroy removes a listener only if one was added.
        listening_ = true;
    }
    // The counter opens on the gold the player has, and counts from there.
    UpdateUiGold(TypeItem::Coin);
}

void UiTop::OnDestroy() {
    tweenCoin.Kill();
    coinPop_.Kill();
    if (!listening_) return;
    if (auto* store = PlayerDataManager::Instance()) store->actionUITop.Remove(token_);
    listening_ = false;
}

void UiTop::UpdateUIHaveAnim(TypeItem type) {
    if (type != TypeItem::Coin) return;
    int gold = Gold();
    // The running count is stopped before a new one begins, so two tweens never write the label
    // together.
    tweenCoin.Kill();
    engine::Ref<UiTop> self = this;
    tweenCoin = engine::Tween::To(
                    this, [self] { return self ? self->tmpCoin : 0; },
                    [self](int v) {
                        if (!self) return;
                        self->tmpCoin = v;
                        if (self->txtGold) self->txtGold->setText(std::to_string(v));
                    },
                    gold, kCountSeconds)
                    .SetAutoKill(false)
                    .OnComplete([self] {
                        // Gold is read afresh at the end, so the label finishes on the profile's
                        // value even if that is no longer the target.
                        if (self) self->UpdateUiGold(TypeItem::Coin);
                    });
    if (transCoin) {
        coinPop_.Kill();
        engine::Transform* coin = transCoin->transform();
        // The pop grows to 1.4 in 0.1 s and returns to 1.0 in 0.05 s. The end scale is absolute,
        // so a pop that replaces an interrupted one still settles at normal size.
        coinPop_ = engine::Tween::Sequence()
                       .Append(engine::Tweens::DOScale(coin, 1.4f, 0.1f))
                       .Append(engine::Tweens::DOScale(coin, 1.0f, 0.05f));
        coinPop_.SetTarget(transCoin.get());
    }
}

void UiTop::UpdateUiGold(TypeItem type) {
    if (type != TypeItem::Coin) return;
    tmpCoin = Gold();
    if (txtGold) txtGold->setText(std::to_string(tmpCoin));
}

}  // namespace Pelican::UI
