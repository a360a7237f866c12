/*
 * Steers one bee by physics steps. After Init it glides towards a point beside the nest for one
 * second, then chases the nearest live dog by turning its heading and pushing along it. Collisions
 * feed back through Speed and typeFollow, which the next FixedUpdate reads: a bounce makes the
 * push negative for a moment, and a power bee may also veer off. Follow is a position during the
 * glide but a direction in RANDOM mode.
 */
#include "minigames/brainrot_voice/save_doge/BeeMove.h"

#include <cmath>

#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/brainrot_voice/save_doge/ActorSave.h"
#include "minigames/brainrot_voice/save_doge/MapSaveDoge.h"
#include "minigames/brainrot_voice/save_doge/SaveDogeManager.h"

namespace TobiRK::SaveDoge {

using engine::Vector2;

void BeeMove::Init(Vector2 nest, bool left) {
    isLeft = left;
    float dx = engine().random().Range(7.0f, 9.0f);
    Follow = {nest.x + (left ? -dx : dx), nest.y + engine().random().Range(-3.0f, 3.0f)};
    // A left bee flies turned about z; its look turns about x as well and stays upright.
    if (left && skeletonAnimation) skeletonAnimation->transform()->setLocalEulerAngles({180, 0, 0});
    timeStart = 1.0f;
}

void BeeMove::FixedUpdate() {
    SaveDogeManager* m = SaveDogeManager::Ins;
    if (!rgBee || !m) return;
    if (m->isStopBee) {
        if (m->isWin) Die();
        return;
    }
    float dt = engine().time().deltaTime;
    Vector2 pos = rgBee->position();
    if (!isStartFollow) {
        timeStart -= dt;
        Vector2 d{Follow.x - pos.x, Follow.y - pos.y};
        float len = std::hypot(d.x, d.y);
        float stepLen = 6.0f * dt;
        // Snapping to the point when it is within one step avoids overshooting, and also a
        // division by zero when the bee is already there.
        rgBee->MovePosition(
            len <= stepLen ? Follow : Vector2{pos.x + d.x / len * stepLen, pos.y + d.y / len * stepLen});
        if (timeStart <= 0) {
            isStartFollow = true;
            rgBee->setConstraints(engine::RigidbodyConstraints2D::None);
        }
        return;
    }
    // The nearest live dog is chased; the mode switch reads the distance to the last dog of the list.
    Vector2 dog = pos;
    distanDoges = 999999.0f;
    disNow = 0.0f;
    if (MapSaveDoge* map = m->mapSaveDogeNow.get())
        for (auto& d : map->Doge) {
            if (!d || !d->gameObject()->activeInHierarchy()) continue;
            engine::Vector3 p = d->transform()->position();
            disNow = std::hypot(p.x - pos.x, p.y - pos.y);
            if (disNow < distanDoges) {
                distanDoges = disNow;
                dog = {p.x, p.y};
                Doge = d->gameObject();
            }
        }
    if (disNow > 4.0f) typeFollow = TypeFollow::FOLLOW;
    // After a bounce sets -10, climbing 60 per second gives about 0.17 seconds of backward push
    // before the bee drives forward again.
    Speed = Speed <= 4.0f ? Speed + 60.0f * dt : 4.0f;
    float heading = transform()->eulerAngles().z * 3.14159265f / 180.0f;
    Vector2 right{std::cos(heading), std::sin(heading)};
    Vector2 want = right;
    if (typeFollow == TypeFollow::RANDOM) {
        want = Follow;
        timeRandom -= dt;
        if (timeRandom < 0) typeFollow = TypeFollow::FOLLOW;
    } else if (typeFollow == TypeFollow::FOLLOW) {
        want = {dog.x - pos.x, dog.y - pos.y};
    }
    float wl = std::hypot(want.x, want.y);
    if (wl > 1e-5f) {
        Vector2 w{want.x / wl, want.y / wl};
        float step = 50.0f * dt;
        Vector2 d{w.x - right.x, w.y - right.y};
        float dl = std::hypot(d.x, d.y);
        // Moves the heading towards the wanted one by at most one step. With dt 0.02 the step is
        // 1, so turning from (1, 0) to (0, 1) gives about (0.29, 0.71), or 67.5 degrees. The
        // result is not normalised, so the push is weaker during a sharp turn.
        Vector2 r = dl <= step ? w : Vector2{right.x + d.x / dl * step, right.y + d.y / dl * step};
        rgBee->MoveRotation(std::atan2(r.y, r.x) * 180.0f / 3.14159265f);
        right = r;
    }
    rgBee->AddForce({right.x * Speed, right.y * Speed});
}

void BeeMove::OnCollisionEnter2D(const engine::Collision2D& c) {
    SaveDogeManager* m = SaveDogeManager::Ins;
    if (!c.gameObject || !m) return;
    bool dog = c.gameObject->CompareTag("Actor");
    // Needing a positive Speed keeps a new contact during the recoil from restarting it.
    if ((dog || c.gameObject->CompareTag("VatChan")) && Speed > 0) {
        Speed = -10.0f;
        if (isPowerBee && typeFollow == TypeFollow::FOLLOW && engine().random().Value() < 0.3f) {
            typeFollow = TypeFollow::RANDOM;
            // The veer lasts 1.5 seconds at most; the distance check in FixedUpdate can end it
            // sooner.
            timeRandom = 1.5f;
            Follow = {engine().random().Range(-0.5f, 0.5f), 1.0f};
        }
    }
    if (dog) {
        if (auto* actor = c.gameObject->GetComponent<ActorSave>()) actor->ChangeLose();
        m->GameLose();
    }
    if (c.gameObject->CompareTag("Wall") || c.gameObject->CompareTag("Trap")) {
        if (m->soundAll) m->soundAll->PlayFxSound(3);
        Die();
    }
}

void BeeMove::Die() {
    if (SaveDogeManager::Ins) SaveDogeManager::Ins->CreateFxDeadBee(transform());
    engine().Destroy(gameObject());
}

}  // namespace TobiRK::SaveDoge
