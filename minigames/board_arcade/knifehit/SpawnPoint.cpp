/*
 * Keeps one knife waiting and throws it on a press. Initialization brings up the first knife; an
 * accepted press in Update lowers the count, fires, and brings up the next one while knives
 * remain. A new knife slides up from yOffset below the spawn point, and isReady stays false until
 * it arrives, so presses during the slide are ignored.
 */
#include "minigames/board_arcade/knifehit/SpawnPoint.h"

#include "core/kits/horse_racing/SoundEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/board_arcade/knifehit/GameManager.h"
#include "minigames/board_arcade/knifehit/ObserverManager.h"

namespace KnifeHit::SamoLD {

// Screen height sets the limit for a press: at 1920 pixels it is 3 * 1920 / 4 = 1440, so a press
// at y = 1500 throws nothing and costs no knife.
void SpawnPoint::Update() {
    engine::Input& input = engine::Input::Of(engine());
    if (!input.GetMouseButtonDown(0)) return;
    GameManager* gm = GameManager::instance.get();
    if (!gm || !isReady || !currentKnife || gm->blockInput || gm->currentCountKnife <= 0) return;
    // Presses on the top quarter of the screen (the bar and its buttons) throw nothing.
    if (input.mousePosition().y > static_cast<float>(3 * engine().screen().height / 4)) return;
    // Lowered before the throw, because FireKnife raises the update event and its listeners should
    // find the new count.
    --gm->currentCountKnife;
    FireKnife();
    // Checked after the throw: the last knife takes the count from 1 to 0, and no further one is
    // made.
    if (!gm->isWin && !gm->isLose && gm->currentCountKnife > 0)
        SpawnKnifeAtPosition(transform()->position() + engine::Vector3{0, -yOffset, 0}, true);
}

void SpawnPoint::Initialization() {
    // Removes a knife still waiting from before, so a restart does not leave two at the spawn
    // point.
    DestroyKnifeCurrent();
    SpawnKnifeAtPosition(transform()->position() + engine::Vector3{0, -yOffset, 0}, true);
}

// Without moveToTarget the knife can be thrown at once; otherwise it is locked until its slide
// completes.
void SpawnPoint::SpawnKnifeAtPosition(engine::Vector3 position, bool moveToTarget) {
    if (!knifePrefab) {
        engine::Log::Error("Knife Prefab is not loaded yet!");
        return;
    }
    engine::SceneObject* knife = knifePrefab(transform());
    if (!knife) return;
    knife->transform()->setPosition(position);
    knife->transform()->setLocalRotation(engine::Quaternion());
    currentKnife = knife;
    if (!moveToTarget) {
        isReady = true;
        return;
    }
    isReady = false;
    engine::Ref<SpawnPoint> self(this);
    // The completion compares this knife with the current one, so the slide of a knife replaced
    // meanwhile cannot unlock its successor.
    engine::Ref<engine::SceneObject> made(knife);
    engine::Tweens::DOMove(knife->transform(), transform()->position(), moveDuration)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self, made] {
            SpawnPoint* s = self.get();
            if (s && made && s->currentKnife.get() == made.get()) s->isReady = true;
        });
}

void SpawnPoint::FireKnife() {
    GameManager* gm = GameManager::instance.get();
    engine::SceneObject* knife = currentKnife.get();
    if (!knife) return;
    if (gm) gm->PlaySound(MiniGame::HorseRacing::SoundEffect::BallTap);
    // The knife leaves the spawn point and flies on its own.
    knife->transform()->SetParent(gm ? gm->transform() : nullptr, true);
    if (auto* body = knife->GetComponent<engine::Rigidbody2D>())
        body->setVelocity({0.0f, static_cast<float>(fireSpeed)});
    if (auto* collider = knife->GetComponent<engine::CapsuleCollider2D>()) collider->setEnabled(true);
    ObserverManager::OnStartUpdateUI();
    isReady = false;
    // The thrown knife is let go here, so DestroyKnifeCurrent cannot remove it in flight.
    currentKnife.reset();
}

void SpawnPoint::DestroyKnifeCurrent() {
    if (engine::SceneObject* knife = currentKnife.get()) engine().Destroy(knife);
    currentKnife.reset();
    isReady = false;
}

}  // namespace KnifeHit::SamoLD
