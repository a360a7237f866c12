/*
 * Shows the result of an endless run and leads on to a replay or home. Opening the screen fills it
 * from the endless manager and saves a new best score; either button closes it, loads the next
 * scene and then asks for an interstitial.
 */
#include "minigames/scream_chicken/stickbridge/UiEndlessEndgame.h"

#include <string>

#include "core/data/ScreamChickenDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "core/ui/EndScreenKit.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "minigames/scream_chicken/stickbridge/SBridge_EndlessManager.h"

namespace Quillo::Minigame::StickBridge {

using HoriEndless::ScreamChickenDataManager;

void UiEndlessEndgame::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    // The MREC ad follows the screen's visibility, so each hiding also takes it down.
    ScreenAds::ShowMREC(isShown);
    if (isShown) Fill();
}

void UiEndlessEndgame::OnDestroy() {
    // Covers a screen destroyed while still open, where Show(false) never ran and the ad would
    // stay up.
    if (isShow) ScreenAds::ShowMREC(false);
}

void UiEndlessEndgame::Fill() {
    int score = endlessManager ? endlessManager->Score() : 0;
    int best = endlessManager ? endlessManager->LastBest() : 0;
    // Only a higher score counts: 12 against a best of 12 is no new best, and neither is 0 against
    // 0 without a manager.
    bool newBest = score > best;
    if (txtYourScore) txtYourScore->setText(std::to_string(score));
    if (objectConfetti) objectConfetti->SetActive(newBest);
    if (objectNewBest) objectNewBest->SetActive(newBest);
    if (txtBestScore) txtBestScore->setText(std::to_string(newBest ? score : best));
    EndScreenKit::PlayJingle(newBest);
    if (newBest) ScreamChickenDataManager::SetHighScore(score);
    EndScreenKit::CountFirstPlay();
}

void UiEndlessEndgame::OnClickBtnReplay() {
    Show(false, true);
    Pelican::SoundManager::PlayClick();
    // Named before the reload, which forgets the running minigame until the scene is built again.
    std::string placement = ScreenAds::Placement("it_rlay_endless_{0}");
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->LoadLevelReplay();
    ScreenAds::Interstitial(placement);
}

void UiEndlessEndgame::OnClickBtnHome() {
    Show(false, true);
    Pelican::SoundManager::PlayClick();
    std::string placement = ScreenAds::Placement("it_home_endless_{0}");
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->LoadHome();
    ScreenAds::Interstitial(placement);
    // Going home ends endless mode, while a replay leaves the flag as it is.
    ScreamChickenDataManager::SetEndless(false);
}

}  // namespace Quillo::Minigame::StickBridge
