#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/speedtap/DifficultyManager.h"
#include "minigames/board_arcade/speedtap/GameManager.h"
#include "minigames/board_arcade/speedtap/MenuPopup.h"
#include "minigames/board_arcade/speedtap/SkinManager.h"
#include "minigames/board_arcade/speedtap/SkinSelector.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/GameService.h"
#include "services/analytics/runtime/helpers/SelectContentHelper.h"

namespace SpeedTap::SamoLD {

// --- DifficultyManager ---

void DifficultyManager::ShowBackground(int step) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !bgDifficulty || gm->listDifficulty.empty()) return;
    size_t i = std::min(static_cast<size_t>(std::max(step, 0)), gm->listDifficulty.size() - 1);
    bgDifficulty->setSprite(engine::SpriteLibrary::Of(engine()).Get(gm->listDifficulty[i].BG_Difficulty));
}

void DifficultyManager::UpdateTextScore() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !textScore) return;
    textScore->setText("<color=#FF0000>" + std::to_string(gm->scoreCurrent) + "</color> / <color=#00FF00>" +
                       std::to_string(gm->CurrentDifficulty().scoreTarget) + "</color>");
}

void DifficultyManager::Update() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    UpdateTextScore();
    if (gm->gameStateCurrent == GameState::Playing && !gm->listDifficulty.empty() &&
        gm->scoreCurrent >= gm->CurrentDifficulty().scoreTarget) {
        if (gm->difficultyCurrent + 1 < static_cast<int>(gm->listDifficulty.size())) {
            ++gm->difficultyCurrent;
            gm->moveDurationTime = GameManager::kLaterRunSeconds;
        } else {
            gm->gameStateCurrent = GameState::Win;
        }
        ShowBackground(gm->difficultyCurrent);
        UpdateTextScore();
    }
    if (gm->scoreCurrent == 0) ShowBackground(gm->difficultyCurrent);
}

void DifficultyManager::OnDisable() {
    ShowBackground(0);
}

// --- MenuPopup ---

void MenuPopup::Start() {
    ShowTotal();
    if (!startButton) return;
    engine::Ref<MenuPopup> self(this);
    startButton->onClick.AddListener([self] {
        if (MenuPopup* m = self.get()) m->StartGame();
    });
}

void MenuPopup::OnDestroy() {
    UpdateTotalScore();
}

void MenuPopup::ShowTotal() {
    GameManager* gm = GameManager::instance.get();
    if (gm && totalScoreText) totalScoreText->setText("Total Score\n" + std::to_string(gm->totalScore));
}

void MenuPopup::Show() {
    gameObject()->SetActive(true);
    if (GameManager* gm = GameManager::instance.get()) gm->blockInput = true;
}

void MenuPopup::Hide() {
    gameObject()->SetActive(false);
    if (GameManager* gm = GameManager::instance.get()) gm->blockInput = false;
}

void MenuPopup::StartGame() {
    ButtonClick();
    if (GameManager* gm = GameManager::instance.get()) gm->StartGame();
    Hide();
}

void MenuPopup::UpdateTotalScore() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    gm->AddToTotalScore();
    ShowTotal();
}

void MenuPopup::ButtonClick() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

// --- SkinManager ---

void SkinManager::SetCurrentSkinIndex(int index) {
    if (GameManager* gm = GameManager::instance.get())
        (skinType == SkinType::Hat ? gm->playerHatCurrent : gm->playerSkinCurrent) = index;
    OnChangeSkin.Raise();
}

int SkinManager::GetCurrentSkinIndex() const {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return 0;
    return skinType == SkinType::Hat ? gm->playerHatCurrent : gm->playerSkinCurrent;
}

// --- SkinSelector ---

void SkinSelector::Awake() {
    currentSkinIndex = engine().prefs().GetInt(skinKey, 0);
}

void SkinSelector::Start() {
    engine::Ref<SkinSelector> self(this);
    if (nextButton)
        nextButton->onClick.AddListener([self] {
            if (SkinSelector* s = self.get()) s->NextButton();
        });
    if (previousButton)
        previousButton->onClick.AddListener([self] {
            if (SkinSelector* s = self.get()) s->PreviousButton();
        });
    if (adsButton)
        adsButton->onClick.AddListener([self] {
            if (SkinSelector* s = self.get()) s->OpenCharacterByAds();
        });
    // A saved entry past the list reads as the first.
    if (currentSkinIndex < 0 || currentSkinIndex >= static_cast<int>(skinList.size())) currentSkinIndex = 0;
    SetUp();
}

void SkinSelector::SetUp() {
    if (skinList.empty()) return;
    int last = static_cast<int>(skinList.size()) - 1;
    currentSkinIndex = std::clamp(currentSkinIndex, 0, last);
    if (previousButton) previousButton->setInteractable(currentSkinIndex > 0);
    if (nextButton) nextButton->setInteractable(currentSkinIndex < last);
    if (scoreUnlockCondition) scoreUnlockCondition->gameObject()->SetActive(false);
    if (adsButton) adsButton->gameObject()->SetActive(false);
    size_t i = static_cast<size_t>(currentSkinIndex);
    int needed = i < scoreToUnlockSkin.size() ? scoreToUnlockSkin[i] : 0;
    if (skinIcon) {
        skinIcon->color = engine::Color::white();
        skinIcon->setSprite(engine::SpriteLibrary::Of(engine()).Get(skinList[i]));
    }
    if (scoreUnlockCondition) scoreUnlockCondition->setText("UNLOCK AT " + std::to_string(needed));
    GameManager* gm = GameManager::instance.get();
    int total = gm ? gm->totalScore : 0;
    if (needed == -1 || total < needed) {
        if (skinIcon) skinIcon->color = engine::Color(0.16078432f, 0.16078432f, 0.16078432f, 1.0f);
        if (needed == -1) {
            if (adsButton) adsButton->gameObject()->SetActive(true);
        } else if (scoreUnlockCondition) {
            scoreUnlockCondition->gameObject()->SetActive(true);
        }
        return;
    }
    if (skinManager) skinManager->SetCurrentSkinIndex(currentSkinIndex);
    engine().prefs().SetInt(skinKey, currentSkinIndex);
}

void SkinSelector::NextButton() {
    ++currentSkinIndex;
    MenuPopup::ButtonClick();
    SetUp();
}

void SkinSelector::PreviousButton() {
    --currentSkinIndex;
    MenuPopup::ButtonClick();
    SetUp();
}

void SkinSelector::OpenCharacterByAds() {
    engine::Ref<SkinSelector> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (SkinSelector* s = self.get()) s->OnVideoReward();
        },
        kVideoPlacement, true);
}

void SkinSelector::OnVideoReward() {
    if (skinManager) skinManager->SetCurrentSkinIndex(currentSkinIndex);
    if (skinIcon) skinIcon->color = engine::Color::white();
    if (adsButton) adsButton->gameObject()->SetActive(false);
    if (GameService* gs = GameService::Instance())
        if (auto* hub = gs->AnalyticService())
            Corvid::Analytics::Runtime::Helpers::SelectContentHelper::LogSelectContent(
                *hub, "level_speed_tapping_" + std::to_string(currentSkinIndex), "skin_select", "");
}

}  // namespace SpeedTap::SamoLD
