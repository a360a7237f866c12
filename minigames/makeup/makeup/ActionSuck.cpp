/*
 * Catches loose items near the tool and draws them into it. CheckSuck keeps two flags for an item:
 * isCheckDone once it has been within reach, and isMoveDone once it has met the working point.
 * ActionSuck::Check drives both the catching and the pulling, so caught items move only in frames
 * where it is called. The last arrival sets isFullDone, and UpdateInGame then ends the step.
 */
#include "minigames/makeup/makeup/ActionSuck.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void CheckSuck::Size() {
    // Called again on each check, so a list filled after Awake still gets its flags. A change in
    // length clears the flags of all items.
    if (isCheckDone.size() != CreateBots.size()) isCheckDone.assign(CreateBots.size(), false);
    if (isMoveDone.size() != CreateBots.size()) isMoveDone.assign(CreateBots.size(), false);
}

void CheckSuck::Awake() {
    Size();
}

void CheckSuck::CheckFullPoints(float x, float y) {
    Size();
    if (CreateBots.empty()) {
        isFullDone = true;
        return;
    }
    for (size_t i = 0; i < CreateBots.size(); ++i)
        if (!isCheckDone[i] && WithinReach(x, y, CreateBots[i].get(), distanceCheck)) isCheckDone[i] = true;
    // A frame of 0.02 seconds gives a step of 0.4, applied to each axis on its own: an item 1.0
    // away in x and 0.3 in y moves 0.4 and 0.3. The clamp keeps it from overshooting the working
    // point.
    float step = kPullSpeed * engine().time().deltaTime;
    for (size_t i = 0; i < CreateBots.size(); ++i) {
        engine::Transform* item = CreateBots[i].get();
        if (!isCheckDone[i] || isMoveDone[i] || !item) continue;
        engine::Vector3 p = item->position();
        float nx = p.x + std::clamp(x - p.x, -step, step);
        float ny = p.y + std::clamp(y - p.y, -step, step);
        item->setPosition({nx, ny, 0.0f});
        float dx = x - nx;
        float dy = y - ny;
        // The item lies in the plane z = 0, as the working point must for it to arrive.
        if (dx * dx + dy * dy < 1e-10f) {
            // Takes the item out of later passes, so its arrival is counted once.
            isMoveDone[i] = true;
            item->gameObject()->SetActive(false);
            CheckFullDone();
        }
    }
}

void CheckSuck::CheckFullDone() {
    // Each arrival cuts the suction loop; UpdateInGame asks for it again in the next working frame
    // if the touch is held.
    Kit::StopLoop();
    ++intCheck;
    if (intCheck >= static_cast<int>(CreateBots.size())) isFullDone = true;
}

void CheckSuck::EndAction() {
    // Items never caught are hidden as well, so none stay behind when the step is closed early.
    for (auto& item : CreateBots)
        if (item) item->gameObject()->SetActive(false);
}

void ActionSuck::UpdateInGame() {
    if (!isStartUpdate) return;
    if (checkSuck && checkSuck->isFullDone) {
        StopTouchMove();
        End();
        return;
    }
    if (isTouch) {
        if (SoundManager* sound = Kit::Sound()) sound->PlayLoop("AudioHut");
    } else {
        Kit::StopLoop();
    }
    MoveMouse();
}

void ActionSuck::Check() {
    if (!checkSuck) return;
    engine::Vector2 p = WorkPoint();
    checkSuck->CheckFullPoints(p.x, p.y);
}

void ActionSuck::End() {
    SlideOutAndAdvance();
}

void ActionSuck::EndAction() {
    Kit::StopLoop();
    if (checkSuck) checkSuck->EndAction();
}

}  // namespace TobiRK::Minigame::MakeUpASMR
