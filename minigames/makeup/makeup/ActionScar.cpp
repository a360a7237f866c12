/*
 * Draws pointer strokes and checks them against a set of suture lines. Drawing follows one stroke
 * over the frames: a press creates the brush copy, holding extends it and feeds the checkers, and
 * the release destroys it and settles which lines count. isCheckBools runs parallel to checkPoints
 * and remembers the lines settled by earlier strokes. When all are traced, NextAction closes the
 * step and tells the level to go on.
 */
#include "minigames/makeup/makeup/ActionScar.h"

#include "core/utilities/tutorial/UITut.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Polyline.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/MakeUpManager.h"
#include "minigames/makeup/makeup/SoundManager.h"
#include "minigames/makeup/makeup/UIControllerMakeUp.h"

namespace TobiRK::Minigame::MakeUpASMR {

void ActionScar::Enter() {
    MakeUpManager* manager = MakeUpManager::Ins();
    mainCamera = manager ? manager->mainCamera.get() : nullptr;
    entered_ = true;
    // Reset only when the sizes differ, so entering again keeps the lines already traced. The
    // release step indexes this list by line and needs the sizes to match.
    if (isCheckBools.size() != checkPoints.size()) isCheckBools.assign(checkPoints.size(), false);
    LevelController* level = Level();
    if (UIControllerMakeUp* ui = Kit::Ui())
        if (ui->uiTut) ui->uiTut->InitScar();
    // With no level, no camera or a zoom that already matches, the hints show at once; otherwise
    // they wait for the one-second zoom.
    if (!level || !mainCamera || isZoomOut == level->isZoomOut) {
        SetUpEnter();
        return;
    }
    // Only the camera's size changes; it stays where it is.
    level->isZoomOut = isZoomOut;
    // The reference is tested when the tween completes, so the setup is skipped if the step is
    // gone by then.
    engine::Ref<ActionScar> self(this);
    engine::Tweens::DOOrthoSize(mainCamera, isZoomOut ? 10.0f : 6.75f, 1.0f).OnComplete([self] {
        if (self) self->SetUpEnter();
    });
}

void ActionScar::SetUpEnter() {
    for (auto& tut : tutObjs)
        if (tut) tut->SetActive(true);
}

engine::Vector2 ActionScar::Pointer() const {
    // Returning the last point makes PointToMousePos see no movement, so no point is added without
    // a camera.
    if (!mainCamera) return lastPos;
    engine::Vector3 p = mainCamera->ScreenToWorldPoint(engine::Input::Of(engine()).mousePosition());
    return {p.x, p.y};
}

void ActionScar::UpdateInGame() {
    // entered_ is set before the camera zoom begins, so strokes are accepted while it still runs.
    if (entered_ && !isNextLevel) Drawing();
}

void ActionScar::Drawing() {
    engine::Input& input = engine::Input::Of(engine());
    engine::Vector2 p = Pointer();
    if (input.GetMouseButtonDown(0)) {
        CreateBrush(p.x, p.y);
        return;
    }
    if (input.GetMouseButton(0)) {
        if (SoundManager* sound = Kit::Sound()) sound->PlayLoop("AudioPencil");
        PointToMousePos();
        for (auto& line : checkPoints)
            if (line && !line->isFullDone) line->CheckFullPoints(p.x, p.y);
        return;
    }
    if (input.GetMouseButtonUp(0)) {
        Kit::StopLoop();
        if (brushInstance) engine().Destroy(brushInstance.get());
        brushInstance = nullptr;
        currentLineRenderer = nullptr;
        size_t traced = 0;
        for (size_t i = 0; i < checkPoints.size(); ++i) {
            CheckPoints* line = checkPoints[i].get();
            // A line counts if this stroke filled it or an earlier one settled it. With three
            // lines, the second settled before and the first filled now, traced reaches 2, the
            // third is reset and the step stays open. The inner test makes the swap of objects
            // happen once for each line.
            if ((line && line->isFullDone) || isCheckBools[i]) {
                if (!isCheckBools[i]) {
                    if (i < objTurnOff.size() && objTurnOff[i]) objTurnOff[i]->SetActive(false);
                    if (i < objTurnOn.size() && objTurnOn[i]) objTurnOn[i]->SetActive(true);
                    isCheckBools[i] = true;
                }
                ++traced;
            } else if (line) {
                line->ResetCheckPoint();
            }
        }
        // With no lines at all, 0 equals 0 and the first release ends the step.
        if (traced == checkPoints.size()) NextAction();
        return;
    }
    currentLineRenderer = nullptr;
}

void ActionScar::CreateBrush(float x, float y) {
    if (brushInstance || !brush) return;
    engine::SceneObject* copy = brush(transform());
    if (!copy) return;
    brushInstance = copy;
    currentLineRenderer = copy->GetComponent<engine::Polyline>();
    // The pressed point is entered twice, so the line has a segment, of zero length, before the
    // pointer moves.
    if (currentLineRenderer) currentLineRenderer->SetPoints({{x, y, 0.0f}, {x, y, 0.0f}});
    lastPos = {x, y};
}

void ActionScar::PointToMousePos() {
    engine::Vector2 p = Pointer();
    float dx = p.x - lastPos.x;
    float dy = p.y - lastPos.y;
    // The limit is on the squared distance: a move under 0.00001 units adds nothing, which keeps a
    // resting pointer from piling up equal points.
    if (dx * dx + dy * dy < 1e-10f) return;
    AddAPoint(p.x, p.y);
    lastPos = p;
}

void ActionScar::AddAPoint(float x, float y) {
    if (currentLineRenderer) currentLineRenderer->AddPoint({x, y, 0.0f});
}

void ActionScar::NextAction() {
    EndAction();
    // EndAction above runs on each call, but the level is advanced only once.
    if (isNextLevel) return;
    isNextLevel = true;
    if (LevelController* level = Level()) level->NextEnter();
}

void ActionScar::EndAction() {
    for (auto& tut : tutObjs)
        if (tut) tut->SetActive(false);
    if (actionNext) {
        actionNext->gameObject()->SetActive(true);
        if (actionNext->Card) actionNext->Card->Init();
    }
    // The object stays active while isOffObj is true and is switched off when it is false.
    if (!isOffObj) gameObject()->SetActive(false);
    // Swaps the whole lists, including lines that no stroke has traced.
    if (isTurnOn) {
        for (auto& off : objTurnOff)
            if (off) off->SetActive(false);
        for (auto& on : objTurnOn)
            if (on) on->SetActive(true);
    }
}

}  // namespace TobiRK::Minigame::MakeUpASMR
