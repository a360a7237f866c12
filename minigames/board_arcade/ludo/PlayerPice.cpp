/*
 * Takes a piece from its base onto its route and along it. A click on a piece of the active die
 * either brings it out on a 6 or starts a move, which plays as a chain of hops. The step count and
 * the points' piece lists change only when that chain completes, whereas a piece leaving base is
 * registered on the start point at once. Both ways use up the roll held by GameManager and end by
 * calling its RolingDiceTranfer.
 */
#include "minigames/board_arcade/ludo/PlayerPice.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/board_arcade/ludo/GameManager.h"
#include "minigames/board_arcade/ludo/LudoColor.h"
#include "minigames/board_arcade/ludo/ObjectPool.h"
#include "minigames/board_arcade/ludo/ObserverManager.h"
#include "minigames/board_arcade/ludo/PathPoint.h"
#include "minigames/board_arcade/ludo/RolingDice.h"

namespace Ludo::SamoLD {

namespace {

// A static empty list, so OwnRoute can return a reference that stays valid when the piece has no
// board.
const std::vector<engine::Ref<PathPoint>>& NoRoute() {
    static const std::vector<engine::Ref<PathPoint>> kEmpty;
    return kEmpty;
}

}  // namespace

// The last cell needs a fitting roll. On a route of 57 with 52 steps done, 5 is allowed and lands
// on index 56, while 6 is refused. A roll of 0 means there is nothing to play.
bool PlayerPice::CanMove(int steps, int already, int routeLength) {
    return steps != 0 && routeLength - already >= steps;
}

bool PlayerPice::isPathPointAvaiableToMove(int steps, int already,
                                           const std::vector<engine::Ref<PathPoint>>& route) const {
    return CanMove(steps, already, static_cast<int>(route.size()));
}

void PlayerPice::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void PlayerPice::Update() {
    UpdateSortingOrder();
}

int PlayerPice::ColorIndex() const {
    return ColorIndexOfName(gameObject()->name());
}

const std::vector<engine::Ref<PathPoint>>& PlayerPice::OwnRoute() const {
    return pathParent ? pathParent->Route(ColorIndex()) : NoRoute();
}

void PlayerPice::OnMouseDown() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || gm->blockInput || !gm->rolingDice || gm->rolingDice.get() != homeRolingDice.get()) return;
    if (!isReady) {
        if (gm->numberOfStepsToMove != 6 || !gm->canPlayerMove) return;
        // Counts the piece as out; ReverOnStart takes it off again when the piece is struck.
        ++gm->OutCount(ColorIndex());
        MakePlayerReadyToMove(OwnRoute());
        gm->numberOfStepsToMove = 0;
        return;
    }
    if (!gm->canPlayerMove) return;
    // Cleared before the hops begin so that another click cannot start a second move; MovePlayer
    // sets it again on refusal or completion.
    gm->canPlayerMove = false;
    MovePlayer(OwnRoute());
}

// Puts the piece on route index 0, which makes its step count 1, not 0. Both point references are
// set to the start, so the first move removes the piece from the right list.
void PlayerPice::MakePlayerReadyToMove(const std::vector<engine::Ref<PathPoint>>& route) {
    GameManager* gm = GameManager::instance.get();
    if (route.empty() || !route[0]) return;
    isReady = true;
    PathPoint* start = route[0].get();
    transform()->setPosition(start->transform()->position());
    numberOfStepsAllreadyMove = 1;
    if (gm) gm->numberOfStepsToMove = 0;
    priviousPathPoint = start;
    currentPathPoint = start;
    start->AddPlayerPice(this);

    engine::Transform* t = transform();
    t->setLocalScale({0, 0, 0});
    engine::SequenceHandle out = engine::Tween::Sequence();
    out.Append(engine::Tweens::DOScale(t, {1.2f, 1.2f, 1.2f}, 0.3f).SetEase(engine::Ease::OutBack));
    out.Append(engine::Tweens::DOScale(t, {1, 1, 1}, 0.2f));
    out.OnStart([] {
        if (GameManager* g = GameManager::instance.get()) g->PlayAudioMove();
        ObserverManager::OnStopHighlightAllPice();
    });
    // The pop ends at full size, so the layout is requested once more for pieces that share the
    // start point.
    out.OnComplete([] { ObserverManager::OnRescaleAndRepositioningAllPice(); });
    if (gm) gm->RolingDiceTranfer();
}

void PlayerPice::MovePlayer(const std::vector<engine::Ref<PathPoint>>& route) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    ObserverManager::OnStopHighlightAllPice();
    // Sharing a point leaves a piece shrunk and off centre; it hops from the centre at full size.
    if (PathPoint* on = currentPathPoint.get()) {
        transform()->setPosition(on->transform()->position());
        transform()->setLocalScale({1, 1, 1});
    }
    int n = gm->numberOfStepsToMove;
    numberOfStepsToMove = n;
    // A roll that does not fit still ends the turn step: the locks are released and the pieces,
    // disturbed by the snap above, are laid out again.
    if (!isPathPointAvaiableToMove(n, numberOfStepsAllreadyMove, route)) {
        gm->canPlayerMove = true;
        gm->RolingDiceTranfer();
        gm->blockInput = false;
        ObserverManager::OnRescaleAndRepositioningAllPice();
        return;
    }
    engine::Transform* t = transform();
    engine::Ref<PlayerPice> self(this);
    auto hop = [self] {
        if (!self) return;
        if (GameManager* g = GameManager::instance.get()) g->PlayAudioMove();
        self->JumpEffect();
    };
    engine::SequenceHandle move = engine::Tween::Sequence();
    int a = numberOfStepsAllreadyMove;
    // Adds the hops before the last one. With 4 steps done and a roll of 3 these are indices 4 and
    // 5, and the target is index 6; a roll of 1 adds none here.
    for (int i = a; i <= a + n - 2; ++i) {
        engine::Vector3 to = route[static_cast<size_t>(i)]->transform()->position();
        move.Append(
            engine::Tweens::DOJump(t, to, 0.5f, 1, 0.35f).SetEase(engine::Ease::OutQuad).OnStart(hop));
    }
    PathPoint* target = route[static_cast<size_t>(a + n - 1)].get();
    bool strike = false;
    // This check only picks the animation for the last hop. The strike itself is settled by
    // AddPlayerPice once the piece has landed.
    if (pathParent && !pathParent->IsSafe(target)) {
        std::string mine = PathPoint::GetPlayerColor(gameObject()->name());
        for (const auto& other : target->playerPicesList)
            if (other && PathPoint::GetPlayerColor(other->gameObject()->name()) != mine) strike = true;
    }
    engine::Vector3 targetPos = target->transform()->position();
    if (!strike) {
        move.Append(
            engine::Tweens::DOJump(t, targetPos, 0.5f, 1, 0.35f).SetEase(engine::Ease::OutQuad).OnStart(hop));
    } else {
        // Rises above the cell before the target, then drops fast onto the rival. For a roll of 1
        // that cell is the one the piece already stands on.
        engine::Vector3 above =
            route[static_cast<size_t>(a + n - 2)]->transform()->position() + engine::Vector3{0, 1.5f, 0};
        move.Append(engine::Tweens::DOJump(t, above, 0.15f, 1, 0.3f).SetEase(engine::Ease::OutQuad));
        move.Append(
            engine::Tweens::DOJump(t, targetPos, 0.25f, 1, 0.05f).SetEase(engine::Ease::InQuad).OnStart(hop));
    }
    // The callback runs long after this call has returned, so it keeps its own copy of the route.
    std::vector<engine::Ref<PathPoint>> routeCopy = route;
    move.OnComplete([self, n, routeCopy] {
        PlayerPice* piece = self.get();
        GameManager* g = GameManager::instance.get();
        if (!piece || !g) return;
        // The count goes up first because the new index comes from it: 4 + 3 = 7 gives index 6.
        // The piece then leaves its old point before it joins the new one, so it is never listed
        // on both.
        piece->numberOfStepsAllreadyMove += n;
        if (PathPoint* from = piece->priviousPathPoint.get()) from->RemovePlayerPice(piece);
        piece->currentPathPoint = routeCopy[static_cast<size_t>(piece->numberOfStepsAllreadyMove - 1)];
        bool plain = piece->currentPathPoint->AddPlayerPice(piece);
        piece->priviousPathPoint = piece->currentPathPoint;
        // Set only for a plain arrival on a roll other than 6, and before RolingDiceTranfer runs.
        // A strike, a goal or a 6 does not set it here.
        if (plain && n != 6) g->transferDice = true;
        g->numberOfStepsToMove = 0;
        g->canPlayerMove = true;
        g->RolingDiceTranfer();
        g->blockInput = false;
        ObserverManager::OnRescaleAndRepositioningAllPice();
        piece->UpdateSortingOrder();
    });
}

// When the pool has nothing left for the colour key, the hop simply goes without an effect.
void PlayerPice::JumpEffect() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->pool) return;
    if (engine::SceneObject* effect = gm->pool->GetObjectFromPool(nameColorKey))
        effect->transform()->setPosition(transform()->position());
}

// Brings the piece to the centre of its point at full size, which undoes the shared layout until
// the next rescale event.
void PlayerPice::StartHighlight() {
    engine::Transform* t = transform();
    if (PathPoint* on = currentPathPoint.get())
        engine::Tweens::DOMove(t, on->transform()->position(), 0.5f).SetEase(engine::Ease::OutQuad);
    engine::Tweens::DOScale(t, {1, 1, 1}, 0.5f).SetEase(engine::Ease::OutBack);
    if (animObj) animObj->SetActive(true);
}

// Hides the ring only; position and scale stay as StartHighlight left them.
void PlayerPice::StopHighlight() {
    if (animObj) animObj->SetActive(false);
}

void PlayerPice::ClearDataPiece() {
    transform()->setLocalScale({1, 1, 1});
    numberOfStepsToMove = 0;
    numberOfStepsAllreadyMove = 0;
    isReady = false;
    // Empties the point's whole list, not just this piece's entry. A caller that still needs the
    // others must copy the list first, as AddPlayerPice does.
    if (PathPoint* on = currentPathPoint.get()) on->playerPicesList.clear();
    priviousPathPoint.reset();
    currentPathPoint.reset();
}

void PlayerPice::UpdateSortingOrder() {
    if (!spriteRenderer) return;
    // Lower pieces get the higher order: y = 1.0 gives -10 and y = 0.4 gives -4. It is worked out
    // each frame because hops change y.
    spriteRenderer->sortingOrder = static_cast<int>(std::nearbyint(-10.0f * transform()->position().y));
    // The highlight ring stays just under its piece.
    if (animObj)
        if (auto* ring = animObj->GetComponent<engine::SpriteRenderer>())
            ring->sortingOrder = spriteRenderer->sortingOrder - 1;
}

}  // namespace Ludo::SamoLD
