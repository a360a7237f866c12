/*
 * Counts a win toward the current skin reward and animates the progress. Show calls
 * SetupRewardEndGame on opening, which picks the reward from the stored index, updates the stored
 * win count, and starts the bar and icon fills; SetPercentReward runs the matching number. Because
 * opening changes the store, showing the popup twice for one game counts two wins.
 */
#include "hub/legacy/PopupShowRewards.h"

#include <string>

#include "core/data/PelicanDataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/legacy/SkinRewardIcon.h"
#include "services/analytics/GameService.h"

namespace Pelican::UI {

void PopupShowRewards::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (isShown) SetupRewardEndGame();
}

void PopupShowRewards::SetupRewardEndGame() {
    auto* store = PlayerDataManager::Instance();
    if (txtCoinReward) txtCoinReward->gameObject()->SetActive(false);
    if (!store || !dataRewards || dataRewards->Datas.empty()) {
        engine::Log::Error("PopupShowRewards: there is no end-game reward to show.");
        return;
    }
    int index = store->GetCurrentIndexRewardEndGame();
    // The index can run past the last reward once the list is used up, so it wraps to the first
    // one and is stored that way.
    if (index < 0 || index >= static_cast<int>(dataRewards->Datas.size())) {
        index = 0;
        store->SetCurrentIndexRewardEndGame(0);
    }
    const RewardEndGame& reward = dataRewards->Datas[static_cast<size_t>(index)];

    if (store->GetUnlockSkin(reward.Type, reward.Id)) {
        if (txtCoinReward) {
            txtCoinReward->gameObject()->SetActive(true);
            txtCoinReward->setText(std::string("+").append(std::to_string(reward.NumberCoinReplace)));
        }
    } else if (iconReward) {
        if (engine::SpriteRef icon = SkinRewardIcon(reward.Type, reward.Id)) {
            iconReward->setSprite(icon);
            iconReward->SetNativeSize();
        }
    }
    // Copied after the icon is set, so the background matches the sprite now in front of it.
    if (iconRewardBg && iconReward) {
        iconRewardBg->setSprite(iconReward->sprite());
        iconRewardBg->SetNativeSize();
    }

    int wins = store->GetProcessReceiveRewardEndGame() + 1;
    store->SetProcessReceiveRewardEndGame(wins);
    if (wins < reward.NumberWin) {
        // Without a remote value the display level must reach 1000 before the flag is set; with no
        // level data the level counts as 1.
        double showAt = kShowRateDefault;
        if (GameService* service = GameService::Instance())
            showAt = service->GetDoubleValue(kShowRateKey, kShowRateDefault);
        auto* gm = GameManager::Instance();
        int shown = gm && gm->DataLevel() ? gm->DataLevel()->DisplayLevel() : 1;
        auto& prefs = engine().prefs();
        // No rating popup is shown here: the win screen just stops offering it.
        if (prefs.GetInt(PlayerDataManager::ShowRateKey, 0) == 0 && showAt <= static_cast<double>(shown))
            prefs.SetInt(PlayerDataManager::ShowRateKey, 1);
    } else {
        // The reward is reached: the count starts over (the reward itself is handed out elsewhere).
        store->SetProcessReceiveRewardEndGame(0);
    }

    // Uses the local win count, as the stored one may have just gone back to 0. With NumberWin 3,
    // a second win gives 0.667 and a third fills the bar. A NumberWin of 0 counts as full and
    // avoids dividing by zero.
    float ratio =
        reward.NumberWin > 0 ? static_cast<float>(wins) / static_cast<float>(reward.NumberWin) : 1.0f;
    // Stops fills left from an earlier opening, which would otherwise write to the same images as
    // the new ones.
    barTween_.Kill();
    iconTween_.Kill();
    if (imgProcessReward) {
        imgProcessReward->setFillAmount(0.0f);
        barTween_ = engine::Tweens::DOFillAmount(imgProcessReward.get(), ratio, 1.0f);
    }
    if (iconReward) {
        iconReward->setFillAmount(0.0f);
        iconTween_ = engine::Tweens::DOFillAmount(iconReward.get(), ratio, 1.0f);
    }
    // The cast cuts off the fraction, so 0.667 shows as 66%. The field must be set before the
    // call, because the tween's completion writes percentReward and not its argument.
    percentReward = static_cast<int>(ratio * 100.0f);
    SetPercentReward(percentReward);
}

void PopupShowRewards::SetPercentReward(int percent) {
    tweenPercent.Kill();
    engine::Ref<PopupShowRewards> self = this;
    tweenPercent =
        engine::Tween::To(
            this, [self] { return self ? self->tmpPercent : 0; },
            [self](int v) {
                if (!self) return;
                self->tmpPercent = v;
                if (self->txtProcessReward) self->txtProcessReward->setText(std::to_string(v).append("%"));
            },
            percent, 1.0f)
            .SetAutoKill(false)
            .OnComplete([self] {
                if (!self) return;
                self->tmpPercent = self->percentReward;
                if (self->txtProcessReward)
                    self->txtProcessReward->setText(std::to_string(self->percentReward).append("%"));
            });
}

}  // namespace Pelican::UI
