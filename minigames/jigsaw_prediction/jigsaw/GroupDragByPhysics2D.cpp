/*
 * Turns the pointer into group moves on the jigsaw board. A press either starts a drag at once or,
 * while cards are still gliding, snaps them and leaves the pick-up to a later frame. Holding moves
 * the group's parent, and the release hands the drop to the board, which accepts or refuses it.
 * Both outcomes end in the manager's SetPositionPiece coroutine, which brings the cards to their
 * places. Nothing here runs while the manager's flags or the loading screen block input.
 */
#include "minigames/jigsaw_prediction/jigsaw/GroupDragByPhysics2D.h"

#include "core/game/GameManager.h"
#include "core/ui/LoadingCanvas.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/jigsaw_prediction/common/SoundController.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawScreens.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceCells.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceManager.h"
#include "minigames/jigsaw_prediction/jigsaw/UiBrain.h"

namespace Minigame::Tessarine {

namespace {

bool LoadingShown() {
    // A missing manager, controller or loading screen counts as not loading, so the board stays
    // playable without them.
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = core ? core->uiController.get() : nullptr;
    return ui && ui->Loading && ui->Loading->gameObject()->activeInHierarchy();
}

}  // namespace

bool GroupDragByPhysics2D::Blocked() const {
    const PieceManager* m = manager.get();
    return !m || m->levelWin || m->useBooster || m->pause || m->isInit || !m->flagStartTutorial ||
           LoadingShown();
}

engine::Vector3 GroupDragByPhysics2D::GetPointerWorldPosition(engine::Vector3 screenPos) const {
    engine::Camera* camera = cam ? cam.get() : engine::Camera::main(engine());
    if (!camera) return screenPos;
    engine::Vector3 w = camera->ScreenToWorldPoint({screenPos.x, screenPos.y, 10});
    return {w.x, w.y, 0};
}

void GroupDragByPhysics2D::Update() {
    if (Blocked()) return;
    PieceManager* m = manager.get();
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    engine::Vector3 screen = input->touchCount() > 0 ? engine::Vector3{input->GetTouch(0).position.x,
                                                                       input->GetTouch(0).position.y, 0}
                                                     : input->mousePosition();
    int frame = engine().time().frameCount;
    if (input->GetMouseButtonDown(0)) {
        if (m->movePiece) {
            // Cards in mid-glide have no settled place to measure a grab from, so they are snapped
            // first. The press is remembered together with its frame number, and the drag starts
            // later.
            m->ForceStopAndSnap();
            pendingBeginDragAfterSnap = true;
            dragging = false;
            activeParent = nullptr;
            snapFrame = frame;
            return;
        }
        TryBeginDrag(screen);
    }
    if (pendingBeginDragAfterSnap) {
        // Letting go before the delayed pick-up cancels it.
        if (!input->GetMouseButton(0)) {
            pendingBeginDragAfterSnap = false;
            return;
        }
        // A press in frame 100 can pick up in frame 101 at the earliest, and later still while
        // movePiece stays set. The pick-up uses the pointer's place at that time, not that of the
        // press.
        if (m->movePiece || frame <= snapFrame) return;
        pendingBeginDragAfterSnap = false;
        if (!TryBeginDrag(screen)) return;
    }
    if (dragging && activeParent && input->GetMouseButton(0))
        activeParent->transform()->setPosition(GetPointerWorldPosition(screen) - positionMouseAndObject);
    // Tests for the button being up, not for the moment of release, so a release made while input
    // was blocked still ends the drag in the next unblocked frame.
    if (dragging && !input->GetMouseButton(0)) EndDragAndApplySwap(screen);
}

bool GroupDragByPhysics2D::TryBeginDrag(engine::Vector3 screenPos) {
    PieceManager* m = manager.get();
    engine::Vector3 p = GetPointerWorldPosition(screenPos);
    PieceChild* card = m->CardAt({p.x, p.y});
    if (!card || !card->currentParent) return false;
    activeParent = card->currentParent;
    startPosition = activeParent->transform()->position();
    // Keeps the grab offset so that the group doesn't jump under the finger: a press at x = 2.3 on
    // a parent at x = 2.0 stores 0.3, and moving the pointer to 3.0 puts the parent at 2.7.
    positionMouseAndObject = p - startPosition;
    dragging = true;
    activeParent->transform()->SetAsLastSibling();
    int g = activeParent->slot;
    for (int k : m->board.Group(g))
        if (k < static_cast<int>(m->pieceChild1s.size()) && m->pieceChild1s[static_cast<size_t>(k)])
            m->pieceChild1s[static_cast<size_t>(k)]->SetOrder(6);
    if (m->tutorial) {
        if (UiBrain* brain = UiBrain::Instance(); brain && brain->uiTutorial)
            brain->uiTutorial->StopTutorial();
        m->tutorial = false;
    }
    m->isFirstInit = false;
    m->isMergeStart = false;
    m->flagStartGame = true;
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    // Vibration is on by default, and without a game manager the preference alone decides.
    if (engine().prefs().GetInt("VibrationSetting", 1) == 1 && (!core || core->isVibration))
        engine().System<engine::PlatformServices>().device().Vibrate(30);
    if (m->soundController) m->soundController->PlaySound(TessaroSound::Drag);
    return true;
}

void GroupDragByPhysics2D::EndDragAndApplySwap(engine::Vector3 screenPos) {
    PieceManager* m = manager.get();
    dragging = false;
    if (!activeParent) return;
    int g = activeParent->slot;
    std::vector<int> group = m->board.Group(g);
    // World positions are taken while the group still lies where it was let go. Putting the parent
    // back below carries its cards along, so they are then set to these positions again and glide
    // from the drop point.
    std::vector<engine::Vector3> childPosTmp;
    for (int k : group)
        childPosTmp.push_back(m->pieceChild1s[static_cast<size_t>(k)]->transform()->position());
    std::vector<int> targets;
    // Stays parallel to the group: entry i is the answer for card group[i].
    for (const engine::Vector3& at : childPosTmp) targets.push_back(m->CheckSwapPosition({at.x, at.y}));
    // The cards that will be pushed aside draw above the rest while they move.
    activeParent->transform()->setPosition(startPosition);
    for (size_t i = 0; i < group.size(); ++i)
        m->pieceChild1s[static_cast<size_t>(group[i])]->transform()->setPosition(childPosTmp[i]);
    MovePlan plan = m->board.ApplyDrop(g, targets);
    if (!plan.accepted) {
        RejectDropAndReturn(childPosTmp);
        return;
    }
    for (int k : plan.moving) m->pieceChild1s[static_cast<size_t>(k)]->SetOrder(10);
    for (int k : plan.displaced) m->pieceChild1s[static_cast<size_t>(k)]->SetOrder(5);
    m->posMouseLast = GetPointerWorldPosition(screenPos);
    m->moveRoutine = m->StartCoroutine(m->SetPositionPiece());
    activeParent = nullptr;
}

void GroupDragByPhysics2D::RejectDropAndReturn(const std::vector<engine::Vector3>& childPosTmp) {
    PieceManager* m = manager.get();
    // Marks the board as moving, so that a press during the return takes the snapping path in
    // Update.
    m->movePiece = true;
    // The rebuild glides the group back to its slots.
    (void)childPosTmp;
    if (m->soundController) m->soundController->PlaySound(TessaroSound::Drop);
    m->moveRoutine = m->StartCoroutine(m->SetPositionPiece());
    activeParent = nullptr;
}

}  // namespace Minigame::Tessarine
