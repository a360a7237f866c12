// The booster operations of the drop-and-merge game: removals, the upgrade, the knife and the box shake.
#include <algorithm>

#include "core/game/Yielders.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "minigames/brainrot_voice/merge/BrainrotMergeManager.h"
#include "minigames/brainrot_voice/merge/FruitCircle.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"

namespace Minigame::MergeBrainrot {

namespace {

// Does not test for null, so callers put OnBoard first in the same && chain.
bool IsSmall(const FruitCircle* p) {
    return p->fruitType == FruitType::One || p->fruitType == FruitType::Two;
}

// Leaves out the piece still waiting to be dropped (Ready) and pieces already marked isMerge,
// which are on their way out but may still be in the list.
bool OnBoard(const FruitCircle* p) {
    return p && !p->isMerge && p->fruitState != FruitState::Ready;
}

}  // namespace

bool FruitsManager::HasSmallPieces() const {
    return std::any_of(listFruits.begin(), listFruits.end(), [](const engine::Ref<FruitCircle>& r) {
        const FruitCircle* p = r.get();
        return OnBoard(p) && IsSmall(p);
    });
}

bool FruitsManager::HasPiecesToRemove() const {
    if (numFruits <= 0) return false;
    return std::any_of(listFruits.begin(), listFruits.end(),
                       [](const engine::Ref<FruitCircle>& r) { return OnBoard(r.get()); });
}

// The waiting piece adds to belowTop but cannot be the candidate. One dropped piece of type Three
// plus a waiting One gives belowTop 2 and a candidate, so true; a dropped Eleven plus a waiting
// One gives belowTop 1, so false.
bool FruitsManager::HasPiecesToUpgrade() const {
    if (numFruits <= 0) return false;
    int belowTop = 0;
    bool candidate = false;
    for (const auto& r : listFruits) {
        const FruitCircle* p = r.get();
        if (!p || p->isMerge || p->fruitType == FruitType::Eleven) continue;
        ++belowTop;
        candidate = candidate || p->fruitState != FruitState::Ready;
    }
    return belowTop >= 2 && candidate;
}

void FruitsManager::DeleteAllFruitSizeSmall() {
    PlayFx(5);
    for (const auto& r : listFruits) {
        FruitCircle* p = r.get();
        if (OnBoard(p) && IsSmall(p)) RemovePiece(p, kBoosterFxScale * p->HalfExtent());
    }
    // Pruned after the loop, because changing the list while the range loop walks it could
    // invalidate its iterators.
    PruneList();
}

// The two mode flags are set as opposites, so a selection either deletes or upgrades and cannot do
// both.
void FruitsManager::ChangeSelectMode(bool isDeleteMode) {
    isDeleteFruit = isDeleteMode;
    isUpSize = !isDeleteMode;
    isStopSelectFruits = true;
}

void FruitsManager::StartSelection(bool isDeleteMode) {
    ChangeSelectMode(isDeleteMode);
    if (objUIBooster) objUIBooster->SetActive(false);
    if (objTut) objTut->SetActive(true);
    if (txtTut) txtTut->setText(isDeleteMode ? "TAP TO REMOVE" : "TAP TO UPGRADE");
    HideUIIngame();
}

// Undoes the panel changes of StartSelection; the mode flags set by ChangeSelectMode are not
// touched here.
void FruitsManager::RestoreAfterSelection() {
    if (objTut) objTut->SetActive(false);
    ShowUIIngameBrainrot();
    if (objUIBooster) objUIBooster->SetActive(true);
}

// Swaps the piece for a new one of the next type at the same place and turn. One piece replaces
// one, so numFruits is not changed here.
void FruitsManager::UpSizeSelectMode(FruitCircle* fruitSelect) {
    if (!fruitSelect || fruitSelect->isMerge) return;
    int t = fruitSelect->TypeIndex();
    if (t >= kFruitTypeCount) return;
    engine::Transform* at = fruitSelect->transform();
    FruitCircle* piece = Spawn(t + 1, at->position(), at->rotation());
    // Nothing has been done to the old piece yet, so a failed spawn leaves the board as it was.
    if (!piece) return;
    if (piece->rgBody) piece->rgBody->setGravityScale(gravityScale);
    if (piece->objLine) piece->objLine->SetActive(false);
    // A state other than Ready makes the new piece count for OnBoard and be saved by CaptureBoard
    // as a board piece.
    piece->fruitState = FruitState::Collision;
    piece->SetSolid(true);
    listFruits.emplace_back(piece);
    ShowMergeEffect(t + 1, at->position(), kBoosterFxScale * fruitSelect->HalfExtent());
    // t is the old type: reaching type 9 or 10 earns two stars, reaching type 11 earns three.
    if (t == 8 || t == 9) AwardStars(2);
    if (t == 10) AwardStars(3);
    if (IsBrainrot()) PlayVoice(t);
    if (BrainrotMergeManager* themes = BrainrotMergeManager::Ins.get()) themes->CheckNoti();
    PlayFx(2);
    scoreNow += piece->fruitScore;
    CheckTxtScore();
    // Marked before Destroy, so code that still finds the old piece in the list skips it.
    fruitSelect->isMerge = true;
    engine().Destroy(fruitSelect->gameObject());
    Vibrate(70);
}

// Only starts the removal. The piece stays on the board while KnifeRoutine runs, and knifeBusy_
// stays set until DeleteOnCompleteKnifeFade clears it.
void FruitsManager::DeleteSelectMode(FruitCircle* fruitSelect) {
    if (!fruitSelect) return;
    fruitChoose = fruitSelect;
    if (objKnife) {
        objKnife->transform()->setPosition(fruitSelect->transform()->position() +
                                           engine::Vector3{1.2f, 1.2f, 0});
        objKnife->SetActive(true);
    }
    knifeBusy_ = true;
    StartCoroutine(KnifeRoutine());
}

engine::Routine FruitsManager::KnifeRoutine() {
    co_await Pelican::Yielders::Get(0.15f);
    SetUpKnifeFollowFruit();
    co_await Pelican::Yielders::Get(0.25f);
    OnCompleteMoveHammer();
    co_await Pelican::Yielders::Get(0.2f);
    DeleteOnCompleteKnifeMove();
    co_await Pelican::Yielders::Get(0.3f);
    DeleteOnCompleteKnifeFade();
}

void FruitsManager::SetUpKnifeFollowFruit() {
    FruitCircle* chosen = fruitChoose.get();
    if (!objKnife || !chosen) return;
    engine::Tweens::DOMove(objKnife->transform(), chosen->transform()->position(), 0.2f);
}

void FruitsManager::OnCompleteMoveHammer() {
    PlayFx(4);
}

// Shows the hit but removes nothing yet; the piece is destroyed 0.3 seconds later in
// DeleteOnCompleteKnifeFade.
void FruitsManager::DeleteOnCompleteKnifeMove() {
    FruitCircle* chosen = fruitChoose.get();
    if (!chosen || chosen->isMerge) return;
    chosen->TurnOnEmoDead(IsBrainrot());
    PlayFx(3);
    MakeFlashAt(fxSpawnDelete, chosen->transform()->position(), 3.0f);
}

// The chosen piece is checked again because it may have merged during the waits. The cleanup below
// the check runs either way, otherwise the knife would stay visible and knifeBusy_ set.
void FruitsManager::DeleteOnCompleteKnifeFade() {
    FruitCircle* chosen = fruitChoose.get();
    if (chosen && !chosen->isMerge) {
        ShowMergeEffect(chosen->TypeIndex(), chosen->transform()->position(),
                        kBoosterFxScale * chosen->HalfExtent());
        chosen->isMerge = true;
        engine().Destroy(chosen->gameObject());
        --numFruits;
        PlayFx(5);
    }
    fruitChoose.reset();
    if (objKnife) objKnife->SetActive(false);
    knifeBusy_ = false;
    // With a piece waiting to be dropped, the end of the selection goes through that piece;
    // without one the panels are restored directly.
    if (FruitCircle* ready = FruitReady(); ready && ready->fruitState == FruitState::Ready)
        ready->StopSelect();
    else
        RestoreAfterSelection();
}

void FruitsManager::RotateVibra() {
    shaking_ = true;
    if (objBox) {
        engine::Transform* box = objBox->transform();
        box->setLocalEulerAngles({0, 0, 0});
        engine::SequenceHandle wobble = engine::Tween::Sequence();
        // Four swings to +4, -4, +4 and -4 degrees and one return to zero take a fifth of
        // shakeSeconds each, so the box is level again when OnCompleteVibra is due.
        for (int i = 0; i < 4; ++i) {
            wobble.Append(
                engine::Tweens::DORotate(box, {0, 0, i % 2 == 0 ? 4.0f : -4.0f}, shakeSeconds / 5.0f));
        }
        wobble.Append(engine::Tweens::DORotate(box, {0, 0, 0}, shakeSeconds / 5.0f));
    }
    // The pieces are thrown up and about.
    for (const auto& r : listFruits) {
        FruitCircle* p = r.get();
        if (!OnBoard(p) || !p->rgBody) continue;
        float side = engine().random().Range(-2.0f, 2.0f);
        // The upward speed is at least 4, so each thrown piece leaves its resting place whatever
        // its sideways speed.
        float up = engine().random().Range(4.0f, 8.0f);
        p->rgBody->setVelocity({side, up});
    }
    if (FruitCircle* ready = FruitReady(); ready && ready->fruitState == FruitState::Ready)
        ready->gameObject()->SetActive(false);
    // The zone at the top is off during the shake, since thrown pieces can fly into it;
    // OnCompleteVibra turns it on again.
    if (objTopCheck) objTopCheck->SetActive(false);
    StartCoroutine(AfterSeconds(shakeSeconds, [this] { OnCompleteVibra(); }));
}

void FruitsManager::OnCompleteVibra() {
    shaking_ = false;
    // The waiting piece hidden by RotateVibra comes back only if the game has not ended during the
    // shake.
    if (FruitCircle* ready = FruitReady(); ready && ready->fruitState == FruitState::Ready && !isDoneGame)
        ready->gameObject()->SetActive(true);
    if (objTut) objTut->SetActive(false);
    if (objUIBooster) objUIBooster->SetActive(true);
    if (objTopCheck) objTopCheck->SetActive(true);
    ShowUIIngameBrainrot();
}

}  // namespace Minigame::MergeBrainrot
