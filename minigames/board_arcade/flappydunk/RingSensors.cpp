/*
 * These sensors only record what the ball did; RingController reads their flags every frame and
 * decides. The two triggers hold their flag while the ball is inside, whereas the two rims keep a
 * touch until they are disabled. Disabling clears every flag, so a pooled ring comes back
 * unmarked.
 */
#include "minigames/board_arcade/flappydunk/RingSensors.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/flappydunk/GameManager.h"

namespace FlappyDunk::SamoLD {

namespace {

// Records the entry once; the flag is set for an entry near the sensor's centre.
bool Enter(engine::Component* sensor, engine::Collider2D* other, engine::Vector3& ballPos, bool& hasChecked) {
    // Only the first entry counts until an exit or a disable clears hasChecked.
    if (hasChecked || !other) return false;
    ballPos = other->gameObject()->transform()->position();
    hasChecked = true;
    // Both triggers share this limit: an offset of 0.6 by 0.8 is a distance of 1 and still counts.
    // A wider entry leaves the flag unset but is recorded all the same, so it is not judged again
    // before an exit.
    return engine::Vector3::Distance(ballPos, sensor->transform()->position()) <= CheckUp::kCleanEntry;
}

void Contact() {
    if (GameManager* gm = GameManager::instance.get())
        gm->PlaySound(MiniGame::HorseRacing::SoundEffect::Contact);
}

}  // namespace

void CheckUp::OnTriggerEnter2D(engine::Collider2D* other) {
    if (Enter(this, other, ballPos, hasChecked)) checkUp = true;
}

void CheckUp::OnTriggerExit2D(engine::Collider2D*) {
    checkUp = false;
    hasChecked = false;
}

void CheckUp::OnDisable() {
    checkUp = false;
    hasChecked = false;
}

void CheckDown::OnTriggerEnter2D(engine::Collider2D* other) {
    if (Enter(this, other, ballPos, hasChecked)) checkDown = true;
}

void CheckDown::OnTriggerExit2D(engine::Collider2D*) {
    checkDown = false;
    hasChecked = false;
}

void CheckDown::OnDisable() {
    checkDown = false;
    hasChecked = false;
}

void CheckBefore::OnCollisionEnter2D(const engine::Collision2D&) {
    // There is no exit handler, because the touch has to outlast the contact to spoil the pass
    // that follows.
    checkBefore = true;
    Contact();
}

void CheckBefore::OnDisable() {
    checkBefore = false;
}

void CheckAfter::OnCollisionEnter2D(const engine::Collision2D&) {
    checkAfter = true;
    Contact();
}

void CheckAfter::OnDisable() {
    checkAfter = false;
}

}  // namespace FlappyDunk::SamoLD
