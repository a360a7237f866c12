/*
 * Holds the bodies of speed tap's small UI and chooser classes, which meet through the state on
 * GameManager::instance. The difficulty code compares the running score with the current step's
 * target and moves the game a step on, or to the win state. The menu blocks input while it is
 * shown and starts the game. Skin choices end up as a hat or skin index in the manager, followed
 * by an event to listeners, while the total score serves as unlock progress.
 */
#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/speedtap/DifficultyManager.h"
#include "minigames/board_arcade/speedtap/GameManager.h"
#include "minigames/board_arcade/speedtap/MenuPopup.h"
#include "minigames/board_arcade/speedtap/SkinButton.h"
#include "minigames/board_arcade/speedtap/SkinManager.h"
#include "minigames/board_arcade/speedtap/SkinSelector.h"

namespace SpeedTap::SamoLD {

// --- DifficultyManager ---

void DifficultyManager::ShowBackground(int step) {
    // Clamps the step into the list: with four entries, step -1 shows entry 0 and step 7 shows
    // entry 3. An empty list has to leave first, since size() - 1 would wrap round to a huge
    // index.
    GameManager* gm = GameManager::instance.get();
    if (!gm || !bgDifficulty || gm->listDifficulty.empty()) return;
    size_t i = std::min(static_cast<size_t>(std::max(step, 0)), gm->listDifficulty.size() - 1);
    bgDifficulty->setSprite(engine::SpriteLibrary::Of(engine()).Get(gm->listDifficulty[i].BG_Difficulty));
}

// Draws score and target in rich text, red then green: 3 of 10 reads "3 / 10".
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
    // Moves at most one step per call. The score isn't cleared here, so one that already meets the
    // next target moves on again in the next frame.
    if (gm->gameStateCurrent == GameState::Playing && !gm->listDifficulty.empty() &&
        gm->scoreCurrent >= gm->CurrentDifficulty().scoreTarget) {
        // With four steps, index 2 goes on to 3, while index 3 fails the test (4 < 4) and wins.
        // The win state then keeps this block from running again.
        if (gm->difficultyCurrent + 1 < static_cast<int>(gm->listDifficulty.size())) {
            ++gm->difficultyCurrent;
            // The walls read this duration when they start their next glide, so it has to change
            // along with the step.
            gm->moveDurationTime = GameManager::kLaterRunSeconds;
        } else {
            gm->gameStateCurrent = GameState::Win;
        }
        ShowBackground(gm->difficultyCurrent);
        // The target may have just changed; a second draw keeps the old one from staying up for a
        // frame.
        UpdateTextScore();
    }
    // At score zero the picture is set again each frame, which catches a step changed elsewhere,
    // such as by a new run.
    if (gm->scoreCurrent == 0) ShowBackground(gm->difficultyCurrent);
}

void DifficultyManager::OnDisable() {
    ShowBackground(0);
}

// --- MenuPopup ---

void MenuPopup::Start() {
    ShowTotal();
    if (!startButton) return;
    // The listener holds a Ref and tests it on each click, so a click that outlives the popup does
    // nothing.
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

// Hide comes last because it lifts the input block, by which time the manager has already begun
// the run. Without a manager the menu still closes.
void MenuPopup::StartGame() {
    ButtonClick();
    if (GameManager* gm = GameManager::instance.get()) gm->StartGame();
    Hide();
}

void MenuPopup::UpdateTotalScore() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    // The score is added before the redraw so that the label shows the new sum. Each call adds
    // again, so call this once per finished score.
    gm->AddToTotalScore();
    ShowTotal();
}

void MenuPopup::ButtonClick() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

// --- SkinManager and SkinButton ---

void SkinManager::SelectSkin(SkinButton* button) {
    // A negative result leaves the current choice as it was and raises no event.
    int at = BoardArcade::SelectOnly(skinButtons, button);
    if (at >= 0) SetCurrentSkinIndex(at);
}

void SkinButton::Awake() {
    manager_ = GetComponentInParent<SkinManager>();
    UnlockSkinButton::Awake();
}

int SkinButton::Progress() const {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->totalScore : 0;
}

void SkinButton::Chosen() {
    // The chooser may mark a button before the button has woken.
    if (!manager_) manager_ = GetComponentInParent<SkinManager>();
    if (SkinManager* m = manager_.get()) m->SelectSkin(this);
}

// Writes the one field that skinType picks, then raises the event, so listeners that read the
// index back get the new value.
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

int SkinSelector::NeededFor(int index) const {
    // A negative index turns into a huge unsigned value, so it fails the same bounds test as one
    // past the end; both need a score of 0.
    size_t i = static_cast<size_t>(index);
    return i < scoreToUnlockSkin.size() ? scoreToUnlockSkin[i] : 0;
}

int SkinSelector::Progress() const {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->totalScore : 0;
}

void SkinSelector::Apply() {
    if (skinManager) skinManager->SetCurrentSkinIndex(currentSkinIndex);
}

std::string SkinSelector::ChosenContent() const {
    return "level_speed_tapping_" + std::to_string(currentSkinIndex);
}

}  // namespace SpeedTap::SamoLD
