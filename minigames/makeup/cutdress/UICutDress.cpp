/*
 * Handles the in-level buttons, the level label and the backdrop. Start connects the two buttons;
 * back restores the shared in-game screen and sends the manager to the level list, while hint
 * plays a rewarded video and then reveals the current level's hint object.
 */
#include "minigames/makeup/cutdress/UICutDress.h"

#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/makeup/cutdress/CutDressLevel.h"
#include "minigames/makeup/cutdress/CutDressManager.h"
#include "services/analytics/SDKManager.h"

namespace TobiRK::Minigame::CutDress {

namespace {
void Click() {
    Pelican::SoundManager::PlayClick();
}
}  // namespace

void UICutDress::Start() {
    // Listeners hold a checked reference, so a late click cannot reach a destroyed screen.
    engine::Ref<UICutDress> self(this);
    if (btnBack)
        btnBack->onClick.AddListener([self] {
            if (self) self->OnClickBtnBack();
        });
    if (btnHint)
        btnHint->onClick.AddListener([self] {
            if (self) self->OnClickBtnHint();
        });
}

void UICutDress::Init(int level) {
    if (!txtLevel) return;
    std::string label("LEVEL ");
    // The number is shown as given, whereas list pages add 1 to their index, so callers pass a
    // number counted from 1 to match them.
    label.append(std::to_string(level));
    txtLevel->setText(label);
}

void UICutDress::ChangeBG(const std::string& sprite) {
    if (!spriteRendererBG) return;
    // An empty name restores the default, which also clears the previous level's backdrop.
    spriteRendererBG->sprite =
        engine::SpriteLibrary::Of(engine()).Get(sprite.empty() ? spriteBGDefault : sprite);
}

void UICutDress::OnClickBtnBack() {
    Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(true, true);
    Click();
    if (CutDressManager* manager = CutDressManager::Ins()) manager->BackUIChoose();
    Show(false, true);
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // Reported last, with 0 standing in when there is no game manager.
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->QuitLevelEvent(gm ? gm->isPlaying : 0, false);
}

void UICutDress::OnClickBtnHint() {
    Click();
    engine::Ref<UICutDress> self(this);
    ScreenAds::Reward(
        [self] {
            if (!self) return;
            // Runs only once the reward is granted, so a video without a reward leaves the button
            // usable. The level is looked up now, not at the click, since it may have changed
            // meanwhile.
            if (self->btnHint) self->btnHint->gameObject()->SetActive(false);
            CutDressManager* manager = CutDressManager::Ins();
            if (manager && manager->cutDressLevelNow && manager->cutDressLevelNow->objHint)
                manager->cutDressLevelNow->objHint->SetActive(true);
        },
        kHintPlacement);
}

}  // namespace TobiRK::Minigame::CutDress
