// The board snapshot of normal play: written when the app is paused, loses focus or quits and when the
// scene is left; read when a game is started from it.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/brainrot_voice/merge/FruitCircle.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "minigames/brainrot_voice/merge/JsonSave.h"

namespace Minigame::MergeBrainrot {

void FruitsManager::SavePostion() {
    PointList list;
    int readyType = -1;
    CaptureBoard(list, readyType);
    WriteSnapshot(list, readyType);
}

void FruitsManager::CaptureBoard(PointList& list, int& readyType) const {
    list.points.clear();
    readyType = -1;
    for (const auto& r : listFruits) {
        const FruitCircle* p = r.get();
        if (!p || p->isMerge) continue;
        if (p->fruitState == FruitState::Ready) {
            readyType = p->TypeIndex() - 1;
            continue;
        }
        engine::Vector3 at = p->transform()->position();
        list.points.emplace_back(at.x, at.y, JsonSave::TurnToZ(p->transform()->eulerAngles().z),
                                 p->TypeIndex());
    }
}

void FruitsManager::WriteSnapshot(const PointList& list, int readyType) {
    engine::PreferenceStore& prefs = engine().prefs();
    // The file first: the keys describe the board only once the file holds it.
    if (!JsonSave::SaveJson(engine().data(), list, !IsBrainrot())) return;
    // The three keys go to the store in one write.
    engine::PreferenceStore::Transaction keys(prefs);
    if (readyType >= 0) prefs.SetInt(ReadyKey(), readyType);
    prefs.SetInt(CountKey(), static_cast<int>(list.points.size()));
    prefs.SetInt(ScoreKey(), scoreNow);
    keys.Commit();
}

void FruitsManager::SetNewLevel() {
    // The board is written on the frame that goes home.
    engine().data().PrepareSyncedLater(JsonSave::FileName(!IsBrainrot()));
    int count = engine().prefs().GetInt(CountKey(), 0);
    numFruits = 0;
    if (count <= 0) return;
    std::optional<PointList> saved = JsonSave::LoadAll(engine().data(), !IsBrainrot());
    if (!saved) {
        engine::Log::Error(
            "Merge snapshot: " + std::to_string(count) +
            " pieces are counted but the board file is missing or unreadable; a new board starts.");
        return;
    }
    if (static_cast<int>(saved->points.size()) < count)
        engine::Log::Warning("Merge snapshot: " + std::to_string(count) +
                             " pieces are counted, the file holds " + std::to_string(saved->points.size()) +
                             ".");
    int built = 0;
    for (int i = 0; i < count && i < static_cast<int>(saved->points.size()); ++i) {
        const Point& p = saved->points[static_cast<size_t>(i)];
        engine::Quaternion turn = engine::Quaternion::Euler(0, 0, JsonSave::ZToTurn(p.z));
        FruitCircle* piece = Spawn(p.TypeFruits, {p.x, p.y, 0.0f}, turn);
        if (!piece) continue;
        listFruits.emplace_back(piece);
        if (piece->rgBody) piece->rgBody->setGravityScale(gravityScale);
        piece->fruitState = FruitState::Dropping;
        piece->SetSolid(true);
        if (IsBrainrot()) {
            piece->transform()->setLocalScale({0.2f, 0.2f, 0.0f});
            engine::Tweens::DOScale(piece->transform(), engine::Vector3{1, 1, 1}, 0.3f);
        }
        ++built;
    }
    numFruits = built;
}

}  // namespace Minigame::MergeBrainrot
