/*
 * Shows how many ads were watched against a list of milestones: a text, a bar and one cell per
 * milestone, all recomputed from adWatched whenever the panel opens. The last milestone sets the
 * full length of the bar and the total in the text.
 */
#include "minigames/soccer/rewards/UiForceAdSaving.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/soccer/hub/BindClick.h"
#include "minigames/soccer/rewards/ItemRewardDisplay.h"

namespace Pelican::VintorSoccer {

namespace {

// Replaces each occurrence of the token. The search goes on behind the inserted value, so a value
// that contains the token cannot loop forever. The token must not be empty.
std::string Replace(std::string text, const std::string& token, const std::string& value) {
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

}  // namespace

void UiForceAdSaving::Start() {
    if (bound_) return;
    bound_ = true;
    BindClick(btnClose.get(), this, &UiForceAdSaving::OnClickBtnClose);
    BindClick(btnClaim.get(), this, &UiForceAdSaving::OnClickBtnClaim);
}

// Takes the last entry, not the largest, so the milestones must be listed in rising order. Gives 0
// when there is no list or it is empty.
int UiForceAdSaving::LastRequirement() const {
    return data && !data->arrRewards.empty() ? data->arrRewards.back().requiredAdWatched : 0;
}

void UiForceAdSaving::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (!isShown) return;
    CalculateProgress(adWatched);
    // With 3 ads watched and a last requirement of 10, "{0}/{1} ADS" becomes "3/10 ADS".
    if (txtAdWatched)
        txtAdWatched->setText(Replace(Replace(desAdWatched, "{0}", std::to_string(adWatched)), "{1}",
                                      std::to_string(LastRequirement())));
    size_t count = data ? data->arrRewards.size() : 0;
    for (size_t i = 0; i < arrItems.size(); ++i) {
        ItemRewardDisplay* item = arrItems[i].get();
        if (!item) continue;
        item->gameObject()->SetActive(i < count);
        if (i >= count) continue;
        const D_ForceAdSaving::Reward& milestone = data->arrRewards[i];
        // Reaching the requirement exactly is enough. Claimed is passed as false because this
        // panel keeps no record of claims.
        item->Display(false, adWatched >= milestone.requiredAdWatched, milestone.infoReward,
                      milestone.requiredAdWatched);
    }
}

void UiForceAdSaving::CalculateProgress(int watched) {
    int last = LastRequirement();
    if (last <= 0) {
        // No milestone to measure against: an empty bar rather than a division by zero.
        engine::Log::Warning("[UiForceAdSaving] No milestone with a requirement; the bar stays empty.");
        if (imgProgressFill) imgProgressFill->setFillAmount(0.0f);
        return;
    }
    // The casts matter: 3 of 10 gives 0.3, while an integer division would give 0.
    if (imgProgressFill)
        imgProgressFill->setFillAmount(static_cast<float>(watched) / static_cast<float>(last));
}

void UiForceAdSaving::OnClickBtnClose() {
    Pelican::SoundManager::PlayClick();
    OnBackPressed();
}

void UiForceAdSaving::OnClickBtnClaim() {
    Pelican::SoundManager::PlayClick();
}

}  // namespace Pelican::VintorSoccer
