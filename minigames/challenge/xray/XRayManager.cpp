/*
 * Runs the scan: Start picks a subject, ChangeXRay builds it, and Update compares the machine's
 * position with the hidden spot each frame and fills or empties the bar. A full bar leads to
 * WinGame, the countdown's end to LoseGame. In free play indexLevelCurrent is a position in the
 * unlocked list, not a subject number; subject_ holds the number.
 */
#include "minigames/challenge/xray/XRayManager.h"

#include <algorithm>
#include <cmath>

#include "core/game/GameManager.h"
#include "core/kits/SoundAll.h"
#include "core/utilities/movers/MoveAll.h"
#include "engine/core/Engine.h"
#include "engine/core/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/FreePlayWalk.h"
#include "minigames/challenge/xray/XRayPart.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::XRay {

void XRayManager::RebuildUnlocked() {
    listLevelCurrentNormal = FreePlayWalk::Unlocked(uIChooseXRay.get(), subjectCount, false);
}

void XRayManager::Start() {
    if (!game) return;
    int variant = game->Begin([this] { LoseGame(); });
    if (game->isChallenge) {
        ChangeXRay(variant);
        game->state = ChallengeGame::PlayState::Playing;
        return;
    }
    RebuildUnlocked();
    // Subject 0 stands in when nothing is unlocked, so the lookup below has an entry. With 0, 1
    // and 3 unlocked, index 2 means subject 3.
    if (listLevelCurrentNormal.empty()) listLevelCurrentNormal.push_back(0);
    indexLevelCurrent = game->SavedIndex(static_cast<int>(listLevelCurrentNormal.size()));
    int subject = listLevelCurrentNormal[static_cast<size_t>(indexLevelCurrent)];
    if (uIChooseXRay) {
        uIChooseXRay->SetChoice(subject);
        uIChooseXRay->ResetUI();
        engine::Ref<XRayManager> self = this;
        uIChooseXRay->Init([self] {
            if (self) self->ChangeXRayChoose();
        });
    }
    ChangeXRay(subject);
    game->state = ChallengeGame::PlayState::Playing;
}

void XRayManager::ChangeXRay(int subject) {
    if (part) engine().Destroy(part->gameObject());
    // With no subjects the upper bound is still 0, so clamp never gets a reversed range.
    subject_ = std::clamp(subject, 0, std::max(0, subjectCount - 1));
    part = buildSubject ? buildSubject(gameObject(), subject_) : nullptr;
    if (game && !game->isChallenge)
        if (auto* sdk = Pelican::SDKManager::Instance())
            sdk->StartLevelEvent(engine::AddSaturated(subject_, 1), true);
}

void XRayManager::ChangeXRayChoose() {
    if (!game || game->IsEnded() || !uIChooseXRay) return;
    int subject = uIChooseXRay->CurrentChoice();
    ChangeXRay(subject);
    // The list is refreshed first, so that Choose gets one that includes subjects unlocked since
    // the last build.
    RebuildUnlocked();
    FreePlayWalk::Choose(*game, listLevelCurrentNormal, subject, indexLevelCurrent);
}

void XRayManager::Update() {
    if (!game || game->IsEnded() || !part || !machineScan) return;
    engine::Vector3 machine = machineScan->transform()->position();
    engine::Vector3 spot =
        part->pointCheck ? part->pointCheck->transform()->position() : part->transform()->position();
    // With the spot at (1.2, 2.5) the machine scans between y 1.75 and 3.25; x is looser, from
    // -1.8 to 4.2.
    bool inReach = std::fabs(machine.y - spot.y) < kReachY && std::fabs(machine.x - spot.x) < kReachX;
    // The inside look shows through the machine's window while it is over the subject.
    part->ShowInside(std::fabs(machine.y - part->transform()->position().y) < 3.0f &&
                     std::fabs(machine.x - part->transform()->position().x) < 3.0f);
    if (!inReach) {
        // Leaving the spot loses all progress, so the hold must be unbroken.
        part->SetFill(0.0f);
        return;
    }
    // SetFill stores exactly 0 on leaving, so the sound and the buzz mark the start of each hold.
    if (part->fill == 0.0f) {
        if (soundAll) soundAll->PlayFxSound(0);
        game->Vibrate(kScanVibrationMs);
    }
    // At 0.3 a second a full scan takes about 3.3 seconds.
    part->SetFill(part->fill + kScanPerSecond * engine().time().deltaTime);
    if (part->fill >= 1.0f) WinGame();
}

void XRayManager::WinGame() {
    if (!game || game->IsEnded()) return;
    if (machineView) machineView->SetActive(false);
    if (machineScan) {
        machineScan->SetStopMove(true);
        machineScan->gameObject()->SetActive(false);
    }
    if (part) part->ScanDone();
    int level = 0;
    if (!game->isChallenge) {
        Pelican::GameManager* gm = Pelican::GameManager::Instance();
        level = (gm ? gm->numChooseHorizontal : subject_) + 1;
    }
    // Free play reports levels from 1 up, CHALLENGE reports 0; the step to the next subject is
    // left to the callback.
    game->Win(level, [this] {
        if (!game->isChallenge) FreePlayWalk::Advance(*game, listLevelCurrentNormal, indexLevelCurrent);
    });
}

void XRayManager::LoseGame() {
    if (!game) return;
    // Unlike a win, this leaves the machine in view, only stopped.
    if (machineScan) machineScan->SetStopMove(true);
    game->EndByTimeOut();
}

}  // namespace Challenge::XRay
