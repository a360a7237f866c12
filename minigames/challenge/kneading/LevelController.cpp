/*
 * Plays one tray in three states: Collage, where shapes are dragged into holes, Wait, a pause with
 * no input, and PopIt, where bubbles are popped. LevelManagerPan calls Init once the tray's lists
 * are filled, then OnUpdate from its own Update. Progress is kept in two counters compared with
 * the list sizes. The last pop calls ActDone, which hands control back to the manager.
 */
#include "minigames/challenge/kneading/LevelController.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/kneading/LevelManagerPan.h"
#include "minigames/challenge/kneading/Node.h"
#include "minigames/challenge/kneading/Shape.h"
#include "minigames/challenge/kneading/Touch.h"

namespace Challenge::Kneading {

void LevelController::Init() {
    SetStart();
    levelManager = LevelManagerPan::Running();
}

// Takes both targets from the lists, so they have to be filled before this runs; shapes or bubbles
// added later would not be counted.
void LevelController::SetStart() {
    insertDone = 0;
    numberPopit = 0;
    isDrag = false;
    shapeSelected = nullptr;
    numberInsert = static_cast<int>(listNodes.size());
    currentGameState = GameState::Collage;
    numberPopitTarget = static_cast<int>(listTouchsPhase2.size());
    // The picture covers the holes, so it stays hidden until CheckCollageDone shows it.
    if (objFull) objFull->SetActive(false);
    for (auto& t : listTouchsPhase2)
        if (t) t->Init();
}

void LevelController::OnUpdate() {
    switch (currentGameState) {
        case GameState::PopIt:
            MoveTouchPopit();
            break;
        case GameState::Collage:
            MoveShape();
            break;
        case GameState::Wait:
            break;
    }
}

// World point under the pointer on the z 0 plane. With two or more touches the first one is
// followed; otherwise the mouse position is used.
engine::Vector3 LevelController::GetPositionInput() const {
    engine::Input* input = engine::Input::Current();
    if (!input || !camera) return {};
    engine::Vector3 screen = input->touchCount() >= 2 ? engine::Vector3{input->GetTouch(0).position.x,
                                                                        input->GetTouch(0).position.y, 0}
                                                      : input->mousePosition();
    engine::Vector3 at = camera->ScreenToWorldPoint(screen);
    at.z = 0;
    return at;
}

void LevelController::MoveShape() {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    if (input->GetMouseButtonDown(0)) {
        engine::Vector3 at = GetPositionInput();
        // The shape drawn on top (the last in the list under the pointer) is taken.
        for (auto& s : listShapes) {
            if (!s || !s->gameObject()->activeSelf() || !s->Contains(at)) continue;
            shapeSelected = s;
            isDrag = true;
            s->Scale(true);
            OffTutHand1();
        }
    }
    if (input->GetMouseButton(0) && isDrag && shapeSelected) {
        shapeSelected->Move(GetPositionInput());
        // The fit is tested in each frame of the drag, so a shape snaps in without being released.
        CheckResultShape(*shapeSelected);
    }
    if (input->GetMouseButtonUp(0)) {
        isDrag = false;
        if (shapeSelected) {
            // Reached only when no hole took the shape, because CheckResultShape clears the
            // selection on a fit.
            shapeSelected->MoveBack();
            shapeSelected = nullptr;
        }
    }
}

void LevelController::CheckResultShape(Shape& shape) {
    for (auto& node : listNodes) {
        // A filled hole is passed over, so with two holes of one kind the second shape goes to the
        // free one.
        if (!node || node->IsFill || !node->IsMatch(shape)) continue;
        ++insertDone;
        node->IsFill = true;
        engine::Vector3 p = node->PosNode();
        shape.Move({p.x, p.y, 0});
        // Dropping the selection keeps the following release from sending the shape back out of
        // its hole.
        shapeSelected = nullptr;
        isDrag = false;
        if (levelManager) {
            levelManager->PlaySound(LevelManagerPan::kNote);
            levelManager->Vibrate(kFitVibrationMs);
        }
        CheckCollageDone();
        return;
    }
}

void LevelController::CheckCollageDone() {
    if (insertDone < numberInsert) return;
    // Set before the coroutine starts, so no input is handled during the one second pause.
    currentGameState = GameState::Wait;
    if (objFull) objFull->SetActive(true);
    for (auto& s : listShapes)
        if (s) s->gameObject()->SetActive(false);
    if (levelManager) levelManager->PlaySound(LevelManagerPan::kWin);
    StartCoroutine(EnterPopIt());
}

engine::Routine LevelController::EnterPopIt() {
    co_await Pelican::Yielders::Get(kWaitSeconds);
    OpenTutHand();
    currentGameState = GameState::PopIt;
}

void LevelController::MoveTouchPopit() {
    engine::Input* input = engine::Input::Current();
    if (!input || !input->GetMouseButton(0)) return;
    engine::Vector3 at = GetPositionInput();
    // Tests the held pointer and not just the press, so sliding pops too. Popped bubbles are
    // skipped, which counts each one once.
    for (auto& t : listTouchsPhase2) {
        if (!t || t->IsPopitDone() || !t->Contains(at)) continue;
        OffTutHand();
        t->SetOff();
        ++numberPopit;
        if (levelManager) {
            levelManager->PopEffect(t->transform()->position());
            levelManager->PlaySound(LevelManagerPan::kPop);
        }
        // With six bubbles, pops one to five vibrate and the sixth plays the win sound and calls
        // ActDone instead.
        if (numberPopit < numberPopitTarget) {
            if (levelManager) levelManager->Vibrate(kPopVibrationMs);
        } else {
            if (levelManager) levelManager->PlaySound(LevelManagerPan::kWin);
            if (ActDone) ActDone();
            return;
        }
    }
}

}  // namespace Challenge::Kneading
