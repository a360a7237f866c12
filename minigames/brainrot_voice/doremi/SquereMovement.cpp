#include "minigames/brainrot_voice/doremi/SquereMovement.h"

#include <algorithm>
#include <cmath>

#include "core/kits/CameraFollow.h"
#include "core/kits/MapMove.h"
#include "core/kits/MicrophoneInput.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/brainrot_voice/doremi/DoReMiManager.h"
#include "minigames/brainrot_voice/doremi3d/RunnerMovers3D.h"

namespace TobiRK::Minigame::DoReMi {

namespace {
float Towards(float from, float to, float step) {
    if (std::fabs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}
}  // namespace

float SquereMovement::HeightOf(float level) {
    return level >= 1.0f ? (level - 1.0f) * 1.27f + 1.6f : 1.6f;
}

float SquereMovement::Voice() {
    float level = microInput ? microInput->GetCurrentMicVolume() : 0.0f;
    return std::clamp(level * 30.0f, 0.0f, 8.0f);
}

void SquereMovement::ResetForStart() {
    transform()->setPosition({0, 0, 0});
    if (mapMove) mapMove->transform()->setPosition({0, 0, 0});
    numSoSanh = 1;
    numVoiceMove = 4.0f;
    numVoiceGet = 4.0f;
}

void SquereMovement::MoveTo(float height, float rate, float dt) {
    engine::Vector3 p = transform()->position();
    transform()->setPosition({0, Towards(p.y, height, rate * dt), p.z});
}

void SquereMovement::ReturnChild(float dt) {
    if (!animChild) return;
    engine::Transform* child = animChild->transform();
    engine::Vector3 p = child->localPosition();
    float d = p.magnitude();
    child->setLocalPosition(d <= dt ? engine::Vector3{0, 0, 0} : p - p * (dt / d));
}

void SquereMovement::PlayAnim(bool playing) {
    if (playing && !isPlayFx) dotweenAnim.Restart();
    if (!playing && isPlayFx) dotweenAnim.Pause();
    isPlayFx = playing;
}

void SquereMovement::UpdateVoice(float dt) {
    if (isDoneGame) {
        AfterFinish(dt);
        return;
    }
    float v = Voice();
    if (v >= 0.25f && v <= 7.0f) {
        numVoiceMove = Towards(numVoiceMove, HeightOf(numVoiceGet), 20.0f * dt);
        MoveTo(numVoiceMove, 20.0f, dt);
        PlayAnim(true);
        return;
    }
    numVoiceMove = numVoiceGet;
    PlayAnim(false);
    if (v < 0.25f) {
        MoveTo(0.0f, 20.0f, dt);
        ReturnChild(dt);
    } else {
        MoveTo(kTop, 20.0f, dt);
    }
}

void SquereMovement::AfterFinish(float dt) {
    PlayAnim(false);
    if (isDone) return;
    MoveTo(0.0f, 10.0f, dt);
    if (transform()->position().y != 0.0f) return;
    isDone = true;
    engine::Transform* t = transform();
    engine::Tweens::DOJump(t, t->position(), 5.0f, 1, 0.5f).SetEase(engine::Ease::Linear).OnComplete([t] {
        engine::Tweens::DOJump(t, t->position(), 2.0f, 1, 0.5f).SetEase(engine::Ease::Linear);
    });
}

void SquereMovement::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::SceneObject* o = other->gameObject();
    if (o->CompareTag("BoxCheckItem")) {
        if (mapMove) engine::Tweens::DOMoveX(mapMove->transform(), 7.0f, 0.5f).SetRelative(true);
        if (cameraFollow) {
            cameraFollow->isFollow = false;
            engine::Ref<CameraFollow> follow = cameraFollow;
            engine::Tweens::DOMoveX(follow->transform(), 2.0f, 0.5f)
                .SetRelative(true)
                .SetEase(engine::Ease::Linear)
                .OnComplete([follow] {
                    if (follow) follow->isFollow = true;
                });
        }
    } else if (o->CompareTag("Finish")) {
        if (isDoneGame) return;
        isDoneGame = true;
        if (DoReMiManager* gm = DoReMiManager::Ins.get()) gm->WinGame();
    } else if (o->CompareTag("Shape")) {
        o->SetActive(false);
        ++numSoSanh;
    } else if (o->CompareTag("Wall")) {
        if (auto* wall = o->GetComponent<ObjCheckVoice>()) numVoiceGet = static_cast<float>(wall->numVoice);
    }
}

void DestroyBox::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("BoxCheckItem")) return;
    if (engine::Transform* parent = other->transform()->parent()) engine().Destroy(parent->gameObject());
}

}  // namespace TobiRK::Minigame::DoReMi
