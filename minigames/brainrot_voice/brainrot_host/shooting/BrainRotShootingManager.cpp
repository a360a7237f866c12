/*
 * Runs the shooting level as a small state machine: 0 is the lobby, 1 is play, 2 is finished. A
 * tap on the lobby loads the level's wanted list, and targets then appear one at a time in list
 * order, each after a short delay. A hit advances currentKill, which indexes both the wanted names
 * and their row of pictures. The last hit wins, the countdown reaching zero loses, and both
 * results reach the host after a delay.
 */
#include "minigames/brainrot_voice/brainrot_host/shooting/BrainRotShootingManager.h"

#include "core/game/GameManager.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/brainrot_voice/brainrot_host/BrainrotMinigames.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/SoundController.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/AimShooting.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/BrainrotMoving.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/BrainrotWanted.h"

namespace Minigame::ValdekJO::BrainrotShooting {

engine::Ref<BrainRotShootingManager> BrainRotShootingManager::Instance;

// Publishes the instance, reads the saved level (at least 1) and sets the camera size for this
// game, keeping the old one for OnDestroy to put back.
void BrainRotShootingManager::Awake() {
    Instance = this;
    currentLevelIndex = engine().prefs().GetIntInRange(kLevelKey, 1, 1, engine::PreferenceStore::kMaxCount);
    if (engine::Camera* cam = engine::Camera::main(engine())) {
        cameraBefore_ = cam->orthographicSize;
        cam->orthographicSize = cameraSize;
    }
}

void BrainRotShootingManager::OnDestroy() {
    // Cleared only if it still points here, so a successor's registration survives.
    if (Instance.get() == this) Instance.reset();
    if (cameraBefore_ > 0.0f)
        if (engine::Camera* cam = engine::Camera::main(engine())) cam->orthographicSize = cameraBefore_;
}

void BrainRotShootingManager::Start() {
    if (tapToPlayButton) tapToPlayButton->onClick.AddListener([this] { CheckGameStart(); });
    options.clear();
    for (const auto& c : brainRotCharacterData.characters) options.push_back(c.name);
}

bool BrainRotShootingManager::TargetShown() const {
    return brainrotMoving && brainrotMoving->gameObject()->activeSelf();
}

void BrainRotShootingManager::Update() {
    if (counting_) {
        // The first update after the start takes no time off, so the frame that began the game is
        // not charged to the player.
        if (firstTick_) {
            firstTick_ = false;
        } else {
            playTime -= engine().time().deltaTime;
            UpdateTimerDisplay(playTime);
            if (playTime <= 0.0f) {
                counting_ = false;
                LoseGame();
            }
        }
    }
    // Tested after the countdown, so a time-out in this frame already stops aiming and movement.
    if (currentGameState != 1) return;
    if (aimShooting) aimShooting->UpdateInGame();
    if (brainrotMoving) brainrotMoving->UpdateInPlay();
}

// LoadLevelData must come before SetStrategiesForLevel, which needs killRequire. It also sets the
// state back to 0, so the switch to 1 has to come last.
void BrainRotShootingManager::CheckGameStart() {
    if (currentGameState != 0) return;
    if (soundController) soundController->PlayShootSound();
    PlayFxShoot();
    if (lobbyPanel) lobbyPanel->SetActive(false);
    if (gameplayPanel) gameplayPanel->SetActive(true);
    counting_ = true;
    firstTick_ = true;
    LoadLevelData();
    if (brainrotMoving) brainrotMoving->SetStrategiesForLevel(currentLevelIndex, killRequire);
    LoadBrainRot();
    // The target stays hidden until the delayed SetBrainRotMoving shows it.
    if (brainrotMoving) brainrotMoving->gameObject()->SetActive(false);
    currentGameState = 1;
}

void BrainRotShootingManager::LoadLevelData() {
    for (auto& w : brainrotWanteds)
        if (w) engine().Destroy(w->gameObject());
    brainrotWanteds.clear();
    brainrotInLevel.clear();
    currentGameState = 0;
    const auto& levels = brainrotLevelData.brainrotMemeQuizzes;
    // Levels count from 1 and the table from 0: level 1 reads entry 0, and a level past the end of
    // the table falls through to the random list.
    int at = currentLevelIndex - 1;
    // An entry that names no target plays five random ones instead.
    if (at >= 0 && at < static_cast<int>(levels.size()) &&
        !levels[static_cast<size_t>(at)].levelKeyName.empty()) {
        brainrotInLevel = levels[static_cast<size_t>(at)].levelKeyName;
        playTime = static_cast<float>(levels[static_cast<size_t>(at)].timePlay);
    } else {
        playTime = 30.0f;
        // Shuffling and taking the front gives distinct entries of options; with only three names
        // the level has three targets.
        ShuffleList(options);
        for (size_t i = 0; i < options.size() && i < 5; ++i) brainrotInLevel.push_back(options[i]);
    }
    killRequire = static_cast<int>(brainrotInLevel.size());
    UpdateTimerDisplay(playTime);
    SetUpWantedList();
}

// A name missing from the table still gets its place in the row, just without SetUp, so the row's
// positions go on matching currentKill.
void BrainRotShootingManager::SetUpWantedList() {
    if (!brainrotWantedPrefab) return;
    for (size_t i = 0; i < brainrotInLevel.size(); ++i) {
        BrainrotWanted* w = brainrotWantedPrefab(brainrotWantedListParent.get(), static_cast<int>(i));
        if (!w) continue;
        if (const auto* c = brainRotCharacterData.Find(brainrotInLevel[i])) w->SetUp(c->characterImage);
        brainrotWanteds.emplace_back(w);
    }
    // The row is centred on its parent.
    float n = static_cast<float>(brainrotWanteds.size());
    // Spacing is 150 units around the middle: three pictures sit at -150, 0 and 150, two at -75
    // and 75. The height is left as it was.
    for (size_t i = 0; i < brainrotWanteds.size(); ++i)
        if (auto* rt = brainrotWanteds[i]->gameObject()->GetComponent<engine::RectTransform>())
            rt->setAnchoredPosition(
                {(static_cast<float>(i) - (n - 1.0f) / 2.0f) * 150.0f, rt->anchoredPosition().y});
}

// Plays the next target's song at once and brings the target in half a second later, so the song
// is the player's first cue.
void BrainRotShootingManager::LoadBrainRot() {
    if (currentKill >= static_cast<int>(brainrotInLevel.size())) return;
    const auto* c = brainRotCharacterData.Find(brainrotInLevel[static_cast<size_t>(currentKill)]);
    if (c && soundController) soundController->PlayCharacterVoice(c->songChar);
    RegisterInvokable("SetBrainRotMoving", [this] { SetBrainRotMoving(); });
    Invoke("SetBrainRotMoving", 0.5f);
}

void BrainRotShootingManager::SetBrainRotMoving() {
    // The time can run out during the half-second delay; a finished game must not bring a target
    // back.
    if (currentGameState == 2 || !brainrotMoving) return;
    brainrotMoving->gameObject()->SetActive(true);
    // The moving picture comes from brainRotGOData, whereas the wanted row and the song use
    // brainRotCharacterData, so the name has to match in both tables.
    if (currentKill < static_cast<int>(brainrotInLevel.size()))
        if (const auto* c = brainRotGOData.Find(brainrotInLevel[static_cast<size_t>(currentKill)]))
            brainrotMoving->SetupSprite(c->characterImage);
    brainrotMoving->SetStrategy();
}

// The shown test rejects shots fired between two targets, which would otherwise count as kills of
// one not yet visible.
void BrainRotShootingManager::CurrentBrainRotGetHit() {
    if (currentGameState != 1 || !TargetShown()) return;
    if (fxShoot) fxShoot->transform()->setPosition(brainrotMoving->transform()->position());
    PlayFxShoot();
    brainrotMoving->gameObject()->SetActive(false);
    if (currentKill < static_cast<int>(brainrotWanteds.size()) &&
        brainrotWanteds[static_cast<size_t>(currentKill)])
        brainrotWanteds[static_cast<size_t>(currentKill)]->KilledEffect();
    // Advanced before the comparison: with five targets the fifth hit makes it 5, which is no
    // longer below killRequire, and the game is won.
    ++currentKill;
    if (currentKill < killRequire)
        LoadBrainRot();
    else
        WinGame();
}

void BrainRotShootingManager::PlayFxShoot() {
    if (!fxShoot) return;
    fxShoot->SetActive(true);
    // Each shot starts again from the small scale, since the previous one left the effect
    // enlarged.
    fxShoot->transform()->setLocalScale({0.3f, 0.3f, 1});
    engine::Tweens::DOScale(fxShoot->transform(), engine::Vector3{1.2f, 1.2f, 1}, 0.3f)
        .OnComplete([fx = fxShoot] {
            // The callback holds its own Ref and tests it, as the effect may be destroyed before
            // the tween ends.
            if (fx) fx->SetActive(false);
        });
}

// Leaving state 1 stops further shots, and stopping the count prevents a time-out during the delay
// before the result.
void BrainRotShootingManager::WinGame() {
    currentGameState = 2;
    counting_ = false;
    if (objTime) objTime->SetActive(false);
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = gm ? gm->UiController() : nullptr;
    if (ui && ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    RegisterInvokable("DisplayWin", [this] { DisplayWin(); });
    Invoke("DisplayWin", 1.5f);
    // The next level is saved at once rather than in DisplayWin, so leaving during the delay does
    // not lose the progress.
    currentLevelIndex += 1;
    engine().prefs().SetInt(kLevelKey, currentLevelIndex);
}

// Counts only during play, so a finished game cannot be lost afterwards. The level number stays,
// and the same level is played next time.
void BrainRotShootingManager::LoseGame() {
    if (currentGameState != 1) return;
    currentGameState = 2;
    counting_ = false;
    if (soundController) soundController->PlayLoseSound();
    RegisterInvokable("DisplayLose", [this] { DisplayLose(); });
    Invoke("DisplayLose", 1.5f);
}

void BrainRotShootingManager::DisplayWin() {
    if (auto* host = TobiRK::Minigame::BrainRot::Minigames::BrainrotMinigames::Ins.get()) host->GameWin();
}

void BrainRotShootingManager::DisplayLose() {
    if (auto* host = TobiRK::Minigame::BrainRot::Minigames::BrainrotMinigames::Ins.get()) host->GameLose();
}

// The bar is scaled to 30 s whatever the level's own time: 15 s left shows half, and a 20 s level
// starts at two thirds.
void BrainRotShootingManager::UpdateTimerDisplay(float seconds) {
    if (fillBar) fillBar->setFillAmount(seconds / 30.0f);
}

}  // namespace Minigame::ValdekJO::BrainrotShooting
