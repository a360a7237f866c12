/*
 * Steers the 3D runner's ball by voice or by tapping and holding, and plays the note that fits its
 * height. The manager calls one update per frame for the running mode; once isDoneGame is set,
 * both only stop the note and land the ball. Trigger contacts go to Touch, and Win hands the
 * finish to the manager.
 */
#include "minigames/brainrot_voice/doremi3d/SquereMovement3D.h"

#include <algorithm>
#include <cmath>

#include "core/kits/SoundAll.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "minigames/brainrot_voice/doremi3d/DoReMiManager3D.h"
#include "minigames/brainrot_voice/doremi3d/RunnerMovers3D.h"

void SquereMovement3D::ResetForStart() {
    ResetBall(mapMove ? mapMove->transform() : nullptr);
}

void SquereMovement3D::UpdateVoice(float dt) {
    if (isDoneGame) {
        AfterFinish(dt);
        return;
    }
    StepVoice(dt, 0.3f, numVoiceGet, 0.5f, kTop);
}

void SquereMovement3D::UpdateTapHold(float dt) {
    if (isDoneGame) {
        AfterFinish(dt);
        return;
    }
    float y = transform()->position().y;
    float best = 100.0f;
    // Finds the height nearest to the ball: with 2 and 3 in the list, a ball at 2.4 picks 2. On a
    // tie the earlier entry stays.
    for (float h : numMoc) {
        if (std::fabs(h - y) < best) {
            best = std::fabs(h - y);
            numChoose = h;
        }
    }
    float f = numChoose;
    if (isLevelTut) {
        if (DoReMiManager3D* gm = DoReMiManager3D::Ins.get())
            if (gm->objTutTap) gm->objTutTap->SetActive(true);
        bool tap = y < static_cast<float>(numSoSanh) - 0.2f;
        if (aniHand) {
            aniHand->SetBool("isTap", tap);
            aniHand->SetBool("isHold", !tap);
        }
        if (txtTut) txtTut->setText(tap ? "TAP TAP" : "HOLD");
    }
    engine::Input& input = engine::Input::Of(engine());
    if (input.GetMouseButtonDown(0)) {
        // Each press opens a quarter-second window in which the ball climbs towards kTop, gaining
        // speed. Pressing again in time keeps that speed; once the window lapses it returns to 3,
        // and a held button draws the ball to the nearest height.
        timeTapTap = 0.25f;
        numSpeedUp += 3.0f * dt;
        PlayAnim(false);
    } else if (timeTapTap > 0.0f) {
        timeTapTap -= dt;
        MoveTo(kTop, numSpeedUp, dt);
        numSpeedUp += 3.0f * dt;
        PlayNote(f);
        PlayAnim(false);
    } else {
        numSpeedUp = 3.0f;
        if (input.GetMouseButton(0)) {
            MoveTo(f, 10.0f, dt);
            PlayNote(f);
            PlayAnim(true);
        } else {
            MoveTo(0.0f, 4.0f, dt);
            PlayAnim(false);
            StopNote();
            ReturnChild(dt);
        }
    }
}

void SquereMovement3D::PlayNote(float height) {
    int clips = soundAll ? static_cast<int>(soundAll->audioClips.size()) : 0;
    // Height 3 plays clip 2, and heights beyond the list use the last clip.
    int index = std::min(static_cast<int>(height) - 1, clips - 1);
    // Called every frame, so an unchanged note must not restart its loop.
    if (index == numSoundNow) return;
    numSoundNow = index;
    if (soundAll) soundAll->PlaySoundLoop2(index);
}

void SquereMovement3D::StopNote() {
    if (numSoundNow == -1) return;
    numSoundNow = -1;
    if (soundAll) soundAll->PlaySoundLoop2(-1);
}

void SquereMovement3D::AfterFinish(float dt) {
    StopNote();
    Land(dt, 1.2f, 0.75f);
}

void SquereMovement3D::KnockBack() {
    PushBack(mapMove ? mapMove->transform() : nullptr, cameraFollow, &engine::Tweens::DOMoveZ);
}

void SquereMovement3D::Win() {
    if (DoReMiManager3D* gm = DoReMiManager3D::Ins.get()) gm->WinGame();
}

void SquereMovement3D::OnShapeTaken(int before) {
    // Only a call with 3 ends the tutorial hints.
    if (before != 3) return;
    isLevelTut = false;
    if (DoReMiManager3D* gm = DoReMiManager3D::Ins.get())
        if (gm->objTutTap) gm->objTutTap->SetActive(false);
}

void SquereMovement3D::OnTriggerEnter(engine::Collider3D* other) {
    if (other) Touch(other->gameObject());
}
