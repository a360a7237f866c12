#include "minigames/brainrot_voice/doremi3d/SquereMovement3D.h"

#include <algorithm>
#include <cmath>

#include "core/kits/MicrophoneInput.h"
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

namespace {
float Towards(float from, float to, float step) {
    if (std::fabs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}
}  // namespace

float SquereMovement3D::Voice() {
    float level = microInput ? microInput->GetCurrentMicVolume() : 0.0f;
    return std::clamp(level * 30.0f, 0.0f, kTop);
}

void SquereMovement3D::ResetForStart() {
    transform()->setPosition({0, 0, 0});
    if (mapMove) mapMove->transform()->setPosition({0, 0, 0});
    numSoSanh = 1;
    numVoiceMove = 4.0f;
    numVoiceGet = 4.0f;
}

void SquereMovement3D::MoveTo(float height, float rate, float dt) {
    engine::Vector3 p = transform()->position();
    transform()->setPosition({0, Towards(p.y, height, rate * dt), 0});
}

void SquereMovement3D::ReturnChild(float dt) {
    if (!animChild) return;
    engine::Transform* child = animChild->transform();
    engine::Vector3 p = child->localPosition();
    float step = dt;
    float d = p.magnitude();
    child->setLocalPosition(d <= step ? engine::Vector3{0, 0, 0} : p - p * (step / d));
}

void SquereMovement3D::PlayAnim(bool playing) {
    if (playing && !isPlayFx) dotweenAnim.Restart();
    if (!playing && isPlayFx) dotweenAnim.Pause();
    isPlayFx = playing;
}

void SquereMovement3D::UpdateVoice(float dt) {
    if (isDoneGame) {
        AfterFinish(dt);
        return;
    }
    float v = Voice();
    if (v >= 0.3f && v <= 7.0f) {
        numVoiceMove = Towards(numVoiceMove, numVoiceGet, 0.5f * dt);
        MoveTo(numVoiceMove, 20.0f, dt);
        PlayAnim(true);
        return;
    }
    numVoiceMove = numVoiceGet;
    PlayAnim(false);
    if (v < 0.3f) {
        MoveTo(0.0f, 20.0f, dt);
        ReturnChild(dt);
    } else {
        MoveTo(kTop, 20.0f, dt);
    }
}

void SquereMovement3D::UpdateTapHold(float dt) {
    if (isDoneGame) {
        AfterFinish(dt);
        return;
    }
    float y = transform()->position().y;
    float best = 100.0f;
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
    int index = std::min(static_cast<int>(height) - 1, clips - 1);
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
    PlayAnim(false);
    if (isDone) return;
    MoveTo(0.0f, 10.0f, dt);
    if (transform()->position().y != 0.0f) return;
    isDone = true;
    engine::Transform* t = transform();
    engine::Tweens::DOJump(t, t->position(), 1.2f, 1, 0.5f).SetEase(engine::Ease::Linear).OnComplete([t] {
        engine::Tweens::DOJump(t, t->position(), 0.75f, 1, 0.5f).SetEase(engine::Ease::Linear);
    });
}

void SquereMovement3D::KnockBack() {
    if (mapMove) engine::Tweens::DOMoveZ(mapMove->transform(), 7.0f, 0.5f).SetRelative(true);
    if (!cameraFollow) return;
    cameraFollow->isFollow = false;
    engine::Ref<CameraFollow3D> follow = cameraFollow;
    engine::Tweens::DOMoveZ(follow->transform(), 2.0f, 0.5f)
        .SetRelative(true)
        .SetEase(engine::Ease::Linear)
        .OnComplete([follow] {
            if (follow) follow->isFollow = true;
        });
}

void SquereMovement3D::OnTriggerEnter(engine::Collider3D* other) {
    if (!other) return;
    engine::SceneObject* o = other->gameObject();
    if (o->CompareTag("BoxCheckItem")) {
        KnockBack();
    } else if (o->CompareTag("Finish")) {
        if (isDoneGame) return;
        isDoneGame = true;
        if (DoReMiManager3D* gm = DoReMiManager3D::Ins.get()) gm->WinGame();
    } else if (o->CompareTag("Shape")) {
        o->SetActive(false);
        int before = numSoSanh++;
        if (before == 3) {
            isLevelTut = false;
            if (DoReMiManager3D* gm = DoReMiManager3D::Ins.get())
                if (gm->objTutTap) gm->objTutTap->SetActive(false);
        }
    } else if (o->CompareTag("Wall")) {
        if (auto* wall = o->GetComponent<ObjCheckVoice>()) numVoiceGet = static_cast<float>(wall->numVoice);
    }
}
