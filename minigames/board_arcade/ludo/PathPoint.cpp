/*
 * Tracks which pieces stand on each board point and settles what an arrival does: reaching the
 * goal counts the piece as finished, landing on a rival colour off the safe points sends the
 * rivals back to base, and otherwise the piece joins those already there. Changes to the list lead
 * to a new layout, which shrinks and spreads the pieces by their number. Colour comes from the
 * name of a piece's object, so that name decides its goal, route and base spot. While enabled, a
 * point also lays its pieces out again whenever the shared rescale event is raised.
 */
#include "minigames/board_arcade/ludo/PathPoint.h"

#include <algorithm>

#include "core/kits/horse_racing/SoundEffect.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/board_arcade/ludo/GameManager.h"
#include "minigames/board_arcade/ludo/LudoColor.h"
#include "minigames/board_arcade/ludo/ObserverManager.h"
#include "minigames/board_arcade/ludo/PlayerPice.h"

namespace Ludo::SamoLD {

using MiniGame::HorseRacing::SoundEffect;

// Works before Start has cached the board, by climbing from this object through its parents. The
// search begins at the object itself, so the board, which is a point too, finds itself.
PathObjectParent* PathPoint::Parent() const {
    if (pathObjectParent) return pathObjectParent.get();
    for (engine::SceneObject* o = gameObject(); o; o = o->parentObject())
        if (auto* root = o->GetComponent<PathObjectParent>()) return root;
    return nullptr;
}

void PathPoint::Start() {
    if (!pathObjectParent) pathObjectParent = Parent();
}

void PathPoint::OnEnable() {
    // The event is static and can outlive this point, so the handler holds a checked reference
    // instead of a bare this.
    engine::Ref<PathPoint> self(this);
    subscription_ = ObserverManager::OnRescaleAndRepositioningAll.Subscribe([self] {
        if (self) self->RescaleAndRepositioningAllPlayerPice();
    });
}

// Forgets the pieces as well as the subscription, so a point that is enabled again starts out
// empty.
void PathPoint::OnDisable() {
    ObserverManager::OnRescaleAndRepositioningAll.Unsubscribe(subscription_);
    subscription_ = 0;
    playerPicesList.clear();
}

std::string PathPoint::GetPlayerColor(const std::string& name) {
    return ColorWord(ColorIndexOfName(name));
}

PathPoint* PathPoint::GetGoalPoint(const PlayerPice* piece) const {
    PathObjectParent* root = Parent();
    if (!root || !piece) return nullptr;
    switch (ColorIndexOfName(piece->gameObject()->name())) {
        case 0:
            return root->GreenGoalPoint.get();
        case 1:
            return root->RedGoalPoint.get();
        case 2:
            return root->BlueGoalPoint.get();
        default:
            return root->YellowGoalPoint.get();
    }
}

// A base spot belongs to the piece whose object has exactly the same name; -1 means no board or no
// match.
int PathPoint::BasePointPosition(const std::string& name) const {
    PathObjectParent* root = Parent();
    if (!root) return -1;
    for (size_t i = 0; i < root->BasePoint.size(); ++i)
        if (root->BasePoint[i] && root->BasePoint[i]->gameObject()->name() == name)
            return static_cast<int>(i);
    return -1;
}

// The goal is tested first, then a strike, then a plain arrival. MovePlayer uses the result to
// decide whether to set transferDice, so a new kind of arrival must choose its return value with
// the turn in mind.
bool PathPoint::AddPlayerPice(PlayerPice* piece) {
    if (!piece) return true;
    if (GetGoalPoint(piece) == this) {
        AddPlayer(piece);
        Complete(piece);
        return false;
    }
    PathObjectParent* root = Parent();
    bool safe = root && root->IsSafe(this);
    std::string arriving = GetPlayerColor(piece->gameObject()->name());
    if (!safe && !playerPicesList.empty() && playerPicesList.front()) {
        std::string first = GetPlayerColor(playerPicesList.front()->gameObject()->name());
        // A strike needs a single rival colour on the point: a Red piece strikes two Greens
        // together, but joins a group of mixed colours. An empty reference in the list also rules
        // the strike out.
        bool oneColour = std::all_of(playerPicesList.begin(), playerPicesList.end(), [&](const auto& p) {
            return p && GetPlayerColor(p->gameObject()->name()) == first;
        });
        if (oneColour && first != arriving) {
            if (GameManager* gm = GameManager::instance.get()) gm->PlaySound(SoundEffect::Falling);
            // Works on a copy, because sending a piece back clears or shortens the very list being
            // walked.
            std::vector<engine::Ref<PlayerPice>> struck = playerPicesList;
            for (auto& ref : struck) {
                PlayerPice* other = ref.get();
                if (!other) continue;
                other->isReady = false;
                // Has to come before the step count is zeroed, since the way back is built from
                // that count.
                ReverOnStart(other);
                other->numberOfStepsAllreadyMove = 0;
                RemovePlayerPice(other);
            }
            RescaleAndRepositioningAllPlayerPice();
            playerPicesList.emplace_back(piece);
            return false;
        }
    }
    AddPlayer(piece);
    return true;
}

void PathPoint::AddPlayer(PlayerPice* piece) {
    playerPicesList.emplace_back(piece);
    RescaleAndRepositioningAllPlayerPice();
}

void PathPoint::RemovePlayerPice(PlayerPice* piece) {
    auto it = std::find_if(playerPicesList.begin(), playerPicesList.end(),
                           [piece](const auto& p) { return p.get() == piece; });
    if (it == playerPicesList.end()) return;
    playerPicesList.erase(it);
    RescaleAndRepositioningAllPlayerPice();
}

void PathPoint::Complete(PlayerPice* piece) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !piece) return;
    int color = ColorIndexOfName(piece->gameObject()->name());
    // Only the colour's last piece sets transferDice here; an earlier finisher leaves the flag as
    // it was.
    if (++gm->CompleteCount(color) == kPiecesPerColor) gm->transferDice = true;
    gm->PlaySound(SoundEffect::WinGame);
    gm->CompleteGame(piece->gameObject()->name());
}

// Sends a struck piece back along its own route and then to its base spot. The piece's data is
// reset at once, while the animation catches up over the next second or so; the out count raised
// in OnMouseDown is lowered here to match.
void PathPoint::ReverOnStart(PlayerPice* piece) {
    GameManager* gm = GameManager::instance.get();
    PathObjectParent* root = Parent();
    if (!piece || !root) return;
    int color = ColorIndexOfName(piece->gameObject()->name());
    if (gm) --gm->OutCount(color);
    pathPointToMoveOn_ = root->Route(color);
    // Pieces sit under an object at the origin, so world and local positions agree.
    std::vector<engine::Vector3> waypoints;
    int k = piece->numberOfStepsAllreadyMove;
    // Walks from the piece's cell back to the start: a count of 5 gives route indices 4, 3, 2, 1,
    // 0. The first waypoint is the cell the piece stands on.
    for (int i = k - 1; i >= 0; --i)
        if (i < static_cast<int>(pathPointToMoveOn_.size()) && pathPointToMoveOn_[static_cast<size_t>(i)])
            waypoints.push_back(pathPointToMoveOn_[static_cast<size_t>(i)]->transform()->position());
    int baseIndex = BasePointPosition(piece->gameObject()->name());
    PathPoint* base = baseIndex >= 0 ? root->BasePoint[static_cast<size_t>(baseIndex)].get() : nullptr;

    // Wipes the step count and the point references, so the waypoints must be collected before
    // this call.
    piece->ClearDataPiece();
    engine::Transform* t = piece->transform();
    engine::Ref<PlayerPice> ref(piece);
    engine::Ref<PathPoint> baseRef(base);
    engine::SequenceHandle back = engine::Tween::Sequence();
    if (!waypoints.empty())
        back.Append(engine::Tweens::DOLocalPath(t, waypoints, 1.0f).SetEase(engine::Ease::InOutQuad));
    back.Append(engine::Tweens::DOScale(t, {0, 0, 0}, 0.3f).SetEase(engine::Ease::InBack));
    // The piece has shrunk to nothing at this moment, so the jump from the start cell to the base
    // is not seen. Without a base spot it grows back where it is.
    back.AppendCallback([ref, baseRef] {
        if (!ref) return;
        if (baseRef) ref->transform()->setPosition(baseRef->transform()->position());
        ref->numberOfStepsAllreadyMove = 0;
        ref->isReady = false;
    });
    back.Append(engine::Tweens::DOScale(t, {1, 1, 1}, 0.3f).SetEase(engine::Ease::OutBack));
    if (engine::SpriteRenderer* sprite = piece->spriteRenderer.get()) {
        back.Join(engine::Tweens::DOFade(sprite, 0.0f, 0.3f));
        back.Append(engine::Tweens::DOFade(sprite, 1.0f, 0.3f));
    }
}

// Layout k - 1 serves k pieces: three pieces use entry 2, which must hold at least three offsets.
// If the table has no fitting entry, the pieces keep their place and size.
void PathPoint::RescaleAndRepositioningAllPlayerPice() {
    PathObjectParent* root = Parent();
    size_t k = playerPicesList.size();
    if (!root || k == 0) return;
    if (root->scaleAndPosDataArray.size() < k) return;
    const ScaleAndPosData& layout = root->scaleAndPosDataArray[k - 1];
    if (layout.positions.size() < k) return;
    engine::Vector3 at = transform()->position();
    for (size_t i = 0; i < k; ++i) {
        PlayerPice* piece = playerPicesList[i].get();
        // An empty reference still uses up its slot, so the later pieces keep the offsets that go
        // with their index.
        if (!piece) continue;
        engine::Transform* t = piece->transform();
        engine::Tweens::DOScale(t, {layout.scale, layout.scale, layout.scale}, 0.5f)
            .SetEase(engine::Ease::OutQuad);
        engine::Tweens::DOMove(t, at + layout.positions[i], 0.5f).SetEase(engine::Ease::OutQuad);
    }
}

// Any index other than 0, 1 or 2 gets Yellow's route, the same fallback that GetGoalPoint has for
// goals; the two must keep the same colour order.
const std::vector<engine::Ref<PathPoint>>& PathObjectParent::Route(int color) const {
    switch (color) {
        case 0:
            return GreenPathPoint;
        case 1:
            return RedPathPoint;
        case 2:
            return BluePathPoint;
        default:
            return YellowPathPoint;
    }
}

// Compares the point objects themselves, not their positions, so a safe cell must be the same
// object that the routes refer to.
bool PathObjectParent::IsSafe(const PathPoint* point) const {
    for (const auto& p : SafePoint)
        if (p.get() == point) return true;
    return false;
}

}  // namespace Ludo::SamoLD
