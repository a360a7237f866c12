/*
 * Runs the short decision countdown that follows a level's time running out, and ends it in one of
 * two ways. Update, or the close button, leads to ChangeToEndgame, which records and reports the
 * loss; a rewarded video leads to OnRewardVideo, which gives the level more time. Both set
 * decided_, so whichever comes first shuts out the other until Show opens the screen again.
 */
#include "minigames/satisfying/task_collection/UiTimesUp.h"

#include <cmath>
#include <string>

#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UILoseNormal.h"
#include "engine/core/Engine.h"
#include "engine/core/Saturate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/satisfying/task_collection/LoadManager.h"
#include "minigames/satisfying/task_collection/MoravendTimer.h"
#include "minigames/satisfying/task_collection/MoravindGameplayManager.h"
#include "minigames/satisfying/task_collection/QuilloDataManager.h"
#include "minigames/satisfying/task_collection/UiBrain.h"
#include "minigames/satisfying/task_collection/UiMoravindIngame.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"

namespace Quillo::Moravind {

void UiTimesUp::Start() {
    engine::Ref<UiTimesUp> self = this;
    if (buttonReviveByAd)
        buttonReviveByAd->onClick.AddListener([self] {
            if (self) self->OnClickBtnReviveByAd();
        });
    if (buttonReviveByCoin)
        buttonReviveByCoin->onClick.AddListener([self] {
            if (self) self->OnClickBtnReviveByCoin();
        });
    if (buttonClose)
        buttonClose->onClick.AddListener([self] {
            if (self) self->OnClickBtnClose();
        });
}

// Opening resets the whole state, including decided_, so each opening allows one new decision.
// Hiding leaves decided_ set, which lets a late reward still be turned away.
void UiTimesUp::Show(bool isShown, bool isHideMain) {
    if (isShown) {
        currentTimer = inputTimer;
        if (timeLeftFill) timeLeftFill->setFillAmount(1.0f);
        runTimer = true;
        decided_ = false;
        waitingForVideo_ = false;
    } else {
        currentTimer = 0.0f;
    }
    UICanvas::Show(isShown, isShown ? isHideMain : false);
}

void UiTimesUp::Update() {
    if (!runTimer || !IsShow() || decided_) return;
    if (currentTimer > 0.0f) {
        currentTimer -= engine().time().deltaTime;
        // Checked again after the subtraction, so the frame that uses up the time falls through to
        // the ending. With 4.2 of 5 seconds left the fill is 0.84 and the text reads 5; rounding
        // up keeps 0 for the very end.
        if (currentTimer > 0.0f) {
            if (timeLeftFill) timeLeftFill->setFillAmount(currentTimer / inputTimer);
            if (textTimeLeft)
                textTimeLeft->setText(std::to_string(static_cast<int>(std::ceil(currentTimer))));
            return;
        }
    }
    currentTimer = 0.0f;
    if (timeLeftFill) timeLeftFill->setFillAmount(0.0f);
    if (textTimeLeft) textTimeLeft->setText("0");
    ChangeToEndgame();
}

void UiTimesUp::ChangeToEndgame() {
    if (decided_) return;
    // Set before anything else is called, so a second call from the button or the timer returns at
    // once.
    decided_ = true;
    runTimer = false;
    Show(false, false);
    UiBrain* brain = UiBrain::Instance();
    if (brain && brain->uiLose) brain->uiLose->Show(true);
    LoadManager* loader = LoadManager::Instance();
    int id = loader ? loader->CurrentLevelIndex() : 0;
    QuilloDataManager::SetInt(QuilloDataManager::kReplayLevelNow, id);
    if (MoravindGameplayManager* gameplay = MoravindGameplayManager::Instance())
        gameplay->Endgame(LevelResult::Lose);
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    std::string mode = gm ? gm->CurrentSubModePlaying() : std::string("LVL_MORAVIND");
    // The level index counts from zero and is reported one higher: index 4 goes out as 5.
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(engine::AddSaturated(id, 1), mode, REASON_LOSE::TIME_OUT);
}

void UiTimesUp::OnClickBtnReviveByAd() {
    if (decided_ || waitingForVideo_) return;
    Pelican::SoundManager::PlayClick();
    // The decision countdown waits while the video is asked for and runs on when none shows.
    runTimer = false;
    // Both flags are set before the request, so a reward delivered during the call finds them in
    // place. The decided_ test below then keeps the countdown from starting again.
    waitingForVideo_ = true;
    engine::Ref<UiTimesUp> self = this;
    int result = Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnRewardVideo();
        },
        "video_revive", true);
    if (result == 0 || result == 3) {
        waitingForVideo_ = false;
        if (!decided_) runTimer = true;
    }
}

void UiTimesUp::OnRewardVideo() {
    waitingForVideo_ = false;
    // A reward that comes after the level was given up revives nothing.
    if (decided_ || !IsShow()) return;
    decided_ = true;
    runTimer = false;
    Show(false, false);
    MoravindGameplayManager* gameplay = MoravindGameplayManager::Instance();
    if (gameplay && gameplay->Timer()) {
        // Time is added before counting resumes, so the level does not run on with its time used
        // up.
        gameplay->Timer()->AddTime(60.0f);
        gameplay->Timer()->ResumeCounting();
    }
    UiBrain* brain = UiBrain::Instance();
    if (brain && brain->uiMoravindIngame) brain->uiMoravindIngame->Show(true, true);
}

}  // namespace Quillo::Moravind
