/*
 * Drives the challenge bar: Start wires the three buttons and Init writes the level label. The
 * level list and home buttons both load home before they ask for an interstitial. Skip changes
 * nothing on the tap itself; the move to another level sits in the callback handed to the rewarded
 * video.
 */
#include "core/ui/UIInGameChallenge.h"

#include <string>

#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/EndScreenKit.h"
#include "core/ui/UiController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UIInGameChallenge::Start() {
    // A repeated Start must not add the listeners again, or one tap would run its handler twice.
    if (bound_) return;
    bound_ = true;
    if (btnLevel) btnLevel->onClick.AddListener([this] { OnClickBtnLevel(); });
    if (btnHome) btnHome->onClick.AddListener([this] { OnClickBtnHome(); });
    if (btnSkip) btnSkip->onClick.AddListener([this] { OnClickBtnSkip(); });
}

void UIInGameChallenge::Init() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // Without a game manager the label falls back to "LEVEL 1".
    if (txtLevel) txtLevel->setText("LEVEL " + std::to_string(gm ? gm->LevelDisplay : 1));
}

void UIInGameChallenge::ShowTxtLevel(bool isShown) {
    if (txtLevel) txtLevel->gameObject()->SetActive(isShown);
}

void UIInGameChallenge::OnClickBtnLevel() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // The list opens over the hub, so the minigame is left: its scene goes with it.
    if (gm) gm->LoadHome();
    EndScreenKit::Click();
    ScreenAds::Interstitial("inter_choose_level");
}

void UIInGameChallenge::OnClickBtnHome() {
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->LoadHome();
    EndScreenKit::Click();
    EndScreenKit::StopFx2();
    ScreenAds::Interstitial("inter_choose_home");
}

void UIInGameChallenge::OnClickBtnSkip() {
    EndScreenKit::Click();
    ScreenAds::Reward(
        [] {
            // The callback captures nothing from this bar and looks the manager up when it runs,
            // so it doesn't depend on the bar still existing by then.
            if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) {
                gm->SetDataLevelNew();
                gm->LoadLevelRandom();
            }
        },
        "video_btn_skip_lvl");
}
