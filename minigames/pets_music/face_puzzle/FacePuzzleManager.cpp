/*
 * Runs a face puzzle from opening to result. Start reads the saved progress, builds the stored
 * classic face and then follows isPlaying: it enters a mode directly or shows the chooser, whose
 * buttons call InitClassicMode or InitSelfieMode. Play hands over to the current face by
 * activating its next part, and EndGame reports the result, saves progress on a win and shows the
 * result screen after a pause. Both modes share currentFace and the speed fields but keep separate
 * difficulty keys.
 */
#include "minigames/pets_music/face_puzzle/FacePuzzleManager.h"

#include <algorithm>

#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/pets_music/face_puzzle/FaceControl.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleCamInput.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleModeSelect.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleUIControl.h"
#include "minigames/pets_music/face_puzzle/FaceSelectUI.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::KirPA {

namespace {
// Null when there is no game manager, so callers test the result before using a screen.
Pelican::UI::UiController* Ui() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return gm ? gm->UiController() : nullptr;
}
}  // namespace

void FacePuzzleManager::Awake() {
    Instance = this;
}

// The shared main camera is off while this minigame, which has its own camera, is enabled;
// OnDisable turns it back on.
void FacePuzzleManager::OnEnable() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->mainCamera) gm->mainCamera->gameObject()->SetActive(false);
}

void FacePuzzleManager::OnDisable() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->mainCamera) gm->mainCamera->gameObject()->SetActive(true);
}

void FacePuzzleManager::OnDestroy() {
    // Cleared only if it still points here: a newer manager may have taken Instance in its Awake,
    // and that one must stay.
    if (Instance.get() == this) Instance = nullptr;
}

std::string FacePuzzleManager::Name() const {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return gm ? gm->RunningMinigameName() : std::string(kWord);
}

void FacePuzzleManager::Start() {
    engine::PreferenceStore& prefs = engine().prefs();
    // The tutorial counts as open until the key exists; EndGame writes it on the first win, in
    // either mode.
    inTutorial_ = !prefs.HasKey(kTutKey);
    currentLevelIndex_ = prefs.GetInt(kLevelKey, 0);
    // The negative test comes first because a negative index cast to size_t would turn into a huge
    // number. An empty list also ends up here, as index 0 is not below size 0.
    if (currentLevelIndex_ < 0 || static_cast<size_t>(currentLevelIndex_) >= levels.size()) {
        engine::Log::Error("Face puzzle: the stored level " + std::to_string(currentLevelIndex_) +
                           " is not in the list; the first face is used.");
        currentLevelIndex_ = 0;
    }
    // The face is built before the mode is known, so that InitClassicMode finds one to initialise.
    // The selfie mode hides the holder instead.
    if (!levels.empty() && levels[static_cast<size_t>(currentLevelIndex_)].faceAsset && faceHolder)
        currentFace = levels[static_cast<size_t>(currentLevelIndex_)].faceAsset(faceHolder->transform());
    // This number is separate from the list index: it goes up by one with each classic win, while
    // the index may jump about once the list is finished.
    displayLevel_ = prefs.GetIntInRange(kDisplayKey, 1, 1, engine::PreferenceStore::kMaxCount);
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    int mode = gm ? gm->isPlaying : 0;
    if (mode == 2) {
        InitSelfieMode();
    } else if (mode == 1) {
        InitClassicMode();
    } else if (mode == 0) {
        if (UIControl && UIControl->modeSelect) UIControl->modeSelect->Show(true, true);
        if (Pelican::UI::UiController* ui = Ui())
            if (ui->uiInGameNormal) ui->uiInGameNormal->Show(true, true);
    }
}

void FacePuzzleManager::InitClassicMode() {
    // The clamp keeps the cast within the enum: a stored 7 becomes HARD and -1 becomes EASY.
    SetDifficulty(static_cast<Difficulty>(std::clamp(engine().prefs().GetInt(kClassicDiffKey, 0), 0, 2)),
                  true);
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm) gm->isPlaying = 1;
    isSelfieMode_ = false;
    if (UIControl) UIControl->SetLevel(displayLevel_);
    if (currentFace) currentFace->Init();
    // The very first level goes straight to its face; from shown level 2 on, the player is also
    // offered other faces.
    if (displayLevel_ > 1 && UIControl && UIControl->faceSelectUI)
        UIControl->faceSelectUI->Open(currentLevelIndex_, levels);
    if (gm) {
        gm->SetupStartCountTime();
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, Name() + "_CLASSIC");
    }
}

void FacePuzzleManager::InitSelfieMode() {
    SetDifficulty(static_cast<Difficulty>(std::clamp(engine().prefs().GetInt(kSelfieDiffKey, 0), 0, 2)),
                  false);
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm) gm->isPlaying = 2;
    isSelfieMode_ = true;
    // The classic face is hidden with its holder, not destroyed, when realFace takes over as
    // currentFace.
    if (faceHolder) faceHolder->SetActive(false);
    if (camInput) {
        camInput->gameObject()->SetActive(true);
        camInput->Init();
    }
    if (realFace) {
        realFace->gameObject()->SetActive(true);
        currentFace = realFace;
    }
    if (UIControl) UIControl->SetLevel(-1);
    // The scaling has to follow SetDifficulty, which sets dropSpeed afresh from its base and would
    // wipe out the factor. On NORMAL, 3.5 * 1.2 gives 4.2, which is then multiplied by
    // realMultiplier.
    horizontalLimit = horizontalLimit * realMultiplier;
    dropSpeed *= realMultiplier;
    strafeSpeed *= realMultiplier;
    verticalHeight *= realMultiplier;
    if (gm) {
        gm->SetupStartCountTime();
        // The manager's object is named after the selfie label (see the scene builder).
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, gameObject()->name());
    }
}

// Speeds are worked out from the base values, so repeated calls do not pile up: HARD gives a drop
// of 3.5 * 1.35 = 4.725 and a strafe of 3.0 * 1.1 = 3.3. The choice is saved under the key of the
// given mode.
void FacePuzzleManager::SetDifficulty(Difficulty target, bool isClassic) {
    difficulty = target;
    if (UIControl) UIControl->SetDifficulty(target);
    switch (target) {
        case Difficulty::EASY:
            dropSpeed = baseDropSpeed;
            break;
        case Difficulty::NORMAL:
            dropSpeed = baseDropSpeed * 1.2f;
            strafeSpeed = baseStrafeSpeed;
            break;
        case Difficulty::HARD:
            dropSpeed = baseDropSpeed * 1.35f;
            strafeSpeed = baseStrafeSpeed * 1.1f;
            scaleSpeed = baseScaleSpeed;
            break;
    }
    engine().prefs().SetInt(isClassic ? kClassicDiffKey : kSelfieDiffKey, static_cast<int>(target));
}

void FacePuzzleManager::SetFace(FaceControl* targetFace) {
    if (!targetFace) return;
    // The old face is destroyed unless it is the one passed in, which would otherwise be lost just
    // before its use.
    if (currentFace && currentFace.get() != targetFace) engine().Destroy(currentFace->gameObject());
    currentFace = targetFace;
    if (faceHolder) targetFace->transform()->SetParent(faceHolder->transform(), false);
    // Position and scale are reset under the holder, so a face that arrives shrunk or shifted
    // still appears centred at full size.
    targetFace->transform()->setLocalPosition({0, 0, 0});
    targetFace->transform()->setLocalScale({1, 1, 1});
    targetFace->Init();
}

void FacePuzzleManager::Play() {
    if (isSelfieMode_) {
        // Without a ready camera, play only asks for it again and stays on this screen, so the
        // player can press once more.
        if (!camInput || !camInput->IsReady()) {
            if (camInput) camInput->Init();
            return;
        }
        if (UIControl) UIControl->ShowWarning(false);
        camInput->DoCapture();
        // InitSelfieMode makes the photo face current without initialising it; that happens here,
        // once the capture has been requested. Classic faces had their Init earlier.
        if (currentFace) currentFace->Init();
    }
    if (currentFace) currentFace->ActivateNextElement();
    if (UIControl) UIControl->ShowUIIngame();
}

void FacePuzzleManager::EndGame(bool isWin) {
    // Zero stands for a selfie here and is reported as level 1 with "_SELFIE"; classic level 7 is
    // reported as 7 with "_CLASSIC". Both values are taken before AdvanceLevel raises
    // displayLevel_, so the win names the level just played.
    const int n = isSelfieMode_ ? 0 : displayLevel_;
    const int level = n == 0 ? 1 : n;
    const std::string label = Name() + (n != 0 ? "_CLASSIC" : "_SELFIE");
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (isWin) {
        // The tutorial mark, the next level with its difficulty and the shown level are saved as one step.
        Pelican::SaveStep::Run("Face puzzle win", [&] {
            if (inTutorial_) engine().prefs().SetInt(kTutKey, 1);
            AdvanceLevel();
            if (gm) {
                gm->StopStartCountTime();
                if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(level, label);
            }
        });
    } else if (gm) {
        gm->StopStartCountTime();
        if (auto* sdk = Pelican::SDKManager::Instance())
            sdk->LoseLevelEvent(level, label, REASON_LOSE::STUCK_LEVEL);
    }
    StartCoroutine(EndRoutine(isWin));
}

// The result screen waits 1.5 seconds after a win, leaving time for the emoji, and 0.75 after a
// loss.
engine::Routine FacePuzzleManager::EndRoutine(bool isWin) {
    if (isWin) {
        if (Pelican::UI::UiController* ui = Ui())
            if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
        co_await engine::WaitSeconds(0.75f);
        co_await engine::WaitSeconds(0.75f);
        if (UIControl && UIControl->uiWin) UIControl->uiWin->Show(true, true);
    } else {
        co_await engine::WaitSeconds(0.75f);
        if (UIControl && UIControl->uiLose) UIControl->uiLose->Show(true);
    }
}

void FacePuzzleManager::AdvanceLevel() {
    engine::PreferenceStore& prefs = engine().prefs();
    if (isSelfieMode_) {
        // A selfie has no level list; a win just raises the saved difficulty by one step, and HARD
        // stays HARD.
        prefs.SetInt(kSelfieDiffKey, std::min(static_cast<int>(difficulty) + 1, 2));
        return;
    }
    ++displayLevel_;
    // Winning the last face, index 5 of 6, sets a lasting mark that switches later wins to random
    // picks.
    if (static_cast<size_t>(currentLevelIndex_ + 1) >= levels.size()) prefs.SetInt(kFinishedKey, 1);
    int nextDifficulty = 0;
    // The size test matters: with a single face, the loop that draws until the index differs would
    // never end.
    if (prefs.HasKey(kFinishedKey) && levels.size() > 1) {
        int next = currentLevelIndex_;
        while (next == currentLevelIndex_) next = engine().random().Range(0, static_cast<int>(levels.size()));
        currentLevelIndex_ = next;
        nextDifficulty = engine().random().Range(0, 3);
    } else {
        // Before the list is finished, faces come in order with their own difficulty. A list of
        // one keeps returning index 0.
        currentLevelIndex_ = std::min(currentLevelIndex_ + 1, static_cast<int>(levels.size()) - 1);
        nextDifficulty = levels.empty() ? 0 : levels[static_cast<size_t>(currentLevelIndex_)].difficulty;
    }
    // InitClassicMode reads this key on the next run; the difficulty field of the current run is
    // left alone.
    prefs.SetInt(kClassicDiffKey, nextDifficulty);
    prefs.SetInt(kLevelKey, currentLevelIndex_);
    prefs.SetInt(kDisplayKey, displayLevel_);
}

void FacePuzzleManager::ShowEffect(engine::Vector3 position) {
    if (!placeEffect) return;
    placeEffect->transform()->setPosition(position);
    // Switching off first makes the activation happen again when the effect is still showing from
    // the previous part.
    placeEffect->SetActive(false);
    placeEffect->SetActive(true);
}

}  // namespace Minigame::KirPA
