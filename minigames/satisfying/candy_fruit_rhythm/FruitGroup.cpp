/*
 * Keeps ordered lists of fruits and applies the merge and size rules to them. Fruits call
 * MergeFruits when a slide lands or a merge completes; it either sends the top run into its lowest
 * fruit or passes on to CheckLose. A completed merge leads back here, so chains resolve one step
 * at a time. The lists hold plain pointers and delete nothing, and each fruit points back to the
 * group it was last added to.
 */
#include "minigames/satisfying/candy_fruit_rhythm/FruitGroup.h"

#include <cmath>

#include "minigames/satisfying/candy_fruit_rhythm/Fruit.h"
#include "minigames/satisfying/candy_fruit_rhythm/LevelManager.h"

namespace Parvand::Game9 {

engine::Vector3 LevelHelper::GetVerticalPosition(int order, engine::Vector3 first, float fruitSize) {
    return {first.x, first.y + fruitSize * static_cast<float>(order), first.z};
}

engine::Vector3 LevelHelper::GetHorizontalPosition(int order, engine::Vector3 first, float stickOffset) {
    return {first.x + stickOffset * static_cast<float>(order), first.y, first.z};
}

// The fruit is not taken out of an earlier group's list; the caller has to do that.
void FruitGroup::AddFruit(Fruit* fruit) {
    if (!fruit) return;
    listFruit_.push_back(fruit);
    fruit->group = this;
}

void FruitGroup::AddFruit(FruitGroup& group) {
    for (Fruit* f : group.listFruit_) AddFruit(f);
    group.listFruit_.clear();
}

Fruit* FruitGroup::GetFruit(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return listFruit_[static_cast<size_t>(index)];
}

void FruitGroup::ChangeRedColor() {
    for (Fruit* f : listFruit_) f->ChangeRed();
}

// With levels 0, 2, 2 from bottom to top, the result holds both 2s and the 0 stays behind. An
// empty group gives an empty run.
FruitGroup FruitGroup::PopTopFruits() {
    FruitGroup run;
    if (listFruit_.empty()) return run;
    int level = listFruit_.back()->GetLevel();
    size_t start = listFruit_.size();
    while (start > 0 && listFruit_[start - 1]->GetLevel() == level) --start;
    for (size_t i = start; i < listFruit_.size(); ++i) run.AddFruit(listFruit_[i]);
    listFruit_.resize(start);
    return run;
}

void FruitGroup::MergeFruits() {
    LevelManager* owner = LevelManager::instance;
    // A held run and the previewed row only slide; merges and the size check belong to the sticks.
    if (listFruit_.empty() || (owner && (this == &owner->HoldFruitGroup || this == &owner->fallGroup)))
        return;
    int level = listFruit_.back()->GetLevel();
    size_t start = listFruit_.size();
    // A fruit awaiting its merge ends the run, because its level is about to change.
    while (start > 0 && listFruit_[start - 1]->GetLevel() == level && !listFruit_[start - 1]->isMerging)
        --start;
    size_t run = listFruit_.size() - start;
    if (run >= 3) {
        LevelManager* m = LevelManager::instance;
        if (m) {
            m->PlaySound(1);
            m->Vibrate(40);
        }
        // The lowest fruit of the run survives. For levels 1, 3, 3, 3 start is 1: the list shrinks
        // to two entries at once, the upper two glide down, and the stack ends as 1, 4.
        Fruit* target = listFruit_[start];
        target->isMerging = true;
        // The departing fruits are copied out before the resize drops them from the list.
        std::vector<Fruit*> leaving(listFruit_.begin() + static_cast<long>(start) + 1, listFruit_.end());
        listFruit_.resize(start + 1);
        for (Fruit* f : leaving) {
            f->group = nullptr;
            f->MoveToTarget(target);
        }
        return;
    }
    CheckLose();
}

// Eight settled fruits lose the game, while exactly seven give a warning. Clearing isTouchNew
// keeps the sound and the flashing from repeating until it is set again.
void FruitGroup::CheckLose() {
    LevelManager* m = LevelManager::instance;
    if (!m) return;
    // The size is judged once every slide of the move has ended and no merge is pending.
    for (Fruit* f : listFruit_)
        if (f->IsSliding() || f->isMerging) return;
    if (Count() > LevelHelper::MaxFruitsInStick) {
        if (m->isTouchNew) {
            m->isTouchNew = false;
            m->PlaySound(2);
        }
        m->LoseGame();
    } else if (Count() == LevelHelper::MaxFruitsInStick && !m->isDoneGame && m->isTouchNew) {
        m->isTouchNew = false;
        m->PlaySound(2);
        m->Vibrate(50);
        for (Fruit* f : listFruit_) f->WarningRed();
    }
}

// Forced placement jumps and cancels any slide, so it triggers no merge check; otherwise each
// fruit slides and calls MergeFruits on landing.
void FruitGroup::SetVerticalPosition(engine::Vector3 first, bool force, float fruitSize) {
    for (int i = 0; i < Count(); ++i) {
        engine::Vector3 p = LevelHelper::GetVerticalPosition(i, first, fruitSize);
        if (force)
            listFruit_[static_cast<size_t>(i)]->SetPosition(p);
        else
            listFruit_[static_cast<size_t>(i)]->SetTargetPosition(p);
    }
}

void FruitGroup::SetHorizontalPosition(engine::Vector3 first, bool force, float stickOffset) {
    for (int i = 0; i < Count(); ++i) {
        engine::Vector3 p = LevelHelper::GetHorizontalPosition(i, first, stickOffset);
        // Raises the whole row slightly above the given point, for example from 8.6 to 8.75.
        p.y += 0.15f;
        if (force)
            listFruit_[static_cast<size_t>(i)]->SetPosition(p);
        else
            listFruit_[static_cast<size_t>(i)]->SetTargetPosition(p);
    }
}

}  // namespace Parvand::Game9
