/*
 * Animates a single fruit and reports to its group when a movement ends. Two motions share Update:
 * a slide towards a target position, and a glide into another fruit that takes precedence over it.
 * The end of a slide calls the group's MergeFruits; the end of a glide returns this fruit to the
 * manager and levels up the target, which asks its own group to look for a further merge. A
 * curMoveTime_ of 1 or more means that no slide is running.
 */
#include "minigames/satisfying/candy_fruit_rhythm/Fruit.h"

#include <algorithm>
#include <cmath>

#include "core/game/Yielders.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/satisfying/candy_fruit_rhythm/FruitGroup.h"
#include "minigames/satisfying/candy_fruit_rhythm/LevelManager.h"

namespace Parvand::Game9 {

namespace {
const engine::Color kRed{1.0f, 0.3f, 0.3f, 1.0f};
}

void Fruit::SetLevel(int level) {
    level_ = level;
    ShowLevel();
    gameObject()->SetActive(true);
}

// Levels count from 0 but are displayed from 1, so level 0 reads "1".
void Fruit::ShowLevel() {
    if (manager && spriteRenderer)
        spriteRenderer->sprite = engine::SpriteLibrary::Load(manager->SpriteOf(level_));
    if (textLevel) textLevel->text = std::to_string(level_ + 1);
}

void Fruit::LevelUp() {
    level_ += 1;
    ShowLevel();
    if (fxSpawn) fxSpawn->Play();
    if (manager) manager->OnLevelUp(level_);
}

// The alpha of the given colour is ignored in favour of alpha_, so a red warning keeps the fade
// set by Fade.
void Fruit::SetColor(engine::Color color) {
    color.a = alpha_;
    if (spriteRenderer) spriteRenderer->color = color;
    if (textLevel) textLevel->color = {1, 1, 1, alpha_};
}

// The label's sorting order stays one above its own sprite, and a faded fruit with its label (19,
// 20) stays below solid ones (21, 22). Setting white also clears a red tint.
void Fruit::Fade(bool isFade) {
    alpha_ = isFade ? 0.7f : 1.0f;
    if (spriteRenderer) spriteRenderer->sortingOrder = isFade ? 19 : 21;
    if (textLevel) textLevel->sortingOrder = isFade ? 20 : 22;
    SetColor(engine::Color::white());
}

// Any value of 1 or more ends a slide, so a placed fruit stays put and Update does not report a
// landing.
void Fruit::SetPosition(engine::Vector3 position) {
    transform()->setPosition(position);
    curMoveTime_ = 10.0f;
}

engine::Vector3 Fruit::GetPosition() const {
    return transform()->position();
}

void Fruit::SetTargetPosition(engine::Vector3 target) {
    engine::Vector3 now = GetPosition();
    targetPosition_ = target;
    lastDistance_ = 0.0f;
    curMoveTime_ = 0.0f;
    // The path runs along x and then y, so its length is the sum of both distances: from (0, 0) to
    // (3, 4) it is 7.
    totalDistance_ = std::fabs(target.x - now.x) + std::fabs(target.y - now.y);
}

void Fruit::MoveToTarget(Fruit* target) {
    mergeTarget_ = target;
    mergeFrom_ = GetPosition();
    mergeProgress_ = 0.0f;
    curMoveTime_ = 10.0f;
}

// Several fruits can glide into one target, but only the first arrival finds isMerging set, so the
// level rises by one however many merge. The flag is cleared before MergeFruits because that
// method leaves merging fruits out of a run.
void Fruit::MergeComplete() {
    if (!isMerging) return;
    LevelUp();
    isMerging = false;
    transform()->setLocalScale({1.25f, 1.25f, 1});
    if (group) group->MergeFruits();
}

void Fruit::DeSpawn() {
    mergeTarget_ = nullptr;
    curMoveTime_ = 10.0f;
    group = nullptr;
    isMerging = false;
    if (manager) manager->ReturnFruit(this);
}

void Fruit::ChangeRed() {
    SetColor(kRed);
}

void Fruit::WarningRed() {
    StartCoroutine(Warning());
}

// Red and white alternate every 0.2 seconds, ending on white after about 0.8; once the game is
// done, every remaining step stays red.
engine::Routine Fruit::Warning() {
    for (int i = 0; i < 4; ++i) {
        co_await Pelican::Yielders::Get(0.2f);
        bool red = i % 2 == 0 || (manager && manager->isDoneGame);
        SetColor(red ? kRed : engine::Color::white());
    }
}

void Fruit::Update() {
    float dt = engine().time().deltaTime;
    engine::Vector3 scale = transform()->localScale();
    if (scale.x > 1.0f) {
        float s = std::max(1.0f, scale.x - dt * 2.0f);
        transform()->setLocalScale({s, s, 1});
    }
    if (mergeTarget_) {
        mergeProgress_ = std::min(1.0f, mergeProgress_ + dt * 10.0f);
        engine::Vector3 to = mergeTarget_->GetPosition();
        transform()->setPosition({mergeFrom_.x + (to.x - mergeFrom_.x) * mergeProgress_,
                                  mergeFrom_.y + (to.y - mergeFrom_.y) * mergeProgress_, mergeFrom_.z});
        if (mergeProgress_ >= 1.0f) {
            // DeSpawn clears mergeTarget_, so the target is kept in a local first.
            Fruit* target = mergeTarget_;
            DeSpawn();
            target->MergeComplete();
        }
        return;
    }
    if (curMoveTime_ >= 1.0f) return;
    curMoveTime_ += dt * LevelHelper::MovementSpeed;
    float reached = totalDistance_ * std::min(curMoveTime_, 1.0f);
    // The distance due this frame is spent on x first and the remainder on y. For a path of 3
    // across and 4 up, a first step to progress 0.5 gives a budget of 3.5: x takes 3 and y takes
    // 0.5.
    float budget = reached - lastDistance_;
    lastDistance_ = reached;
    engine::Vector3 p = GetPosition();
    float dx = targetPosition_.x - p.x;
    float stepX = std::min(std::fabs(dx), budget);
    if (stepX >= std::fabs(dx))
        p.x = targetPosition_.x;
    else
        p.x += dx > 0 ? stepX : -stepX;
    float rest = budget - stepX;
    float dy = targetPosition_.y - p.y;
    float stepY = std::min(std::fabs(dy), std::max(0.0f, rest));
    if (stepY >= std::fabs(dy))
        p.y = targetPosition_.y;
    else
        p.y += dy > 0 ? stepY : -stepY;
    // Landing exactly on the target removes any rounding error built up over the steps.
    if (curMoveTime_ >= 1.0f) p = {targetPosition_.x, targetPosition_.y, p.z};
    transform()->setPosition(p);
    if (curMoveTime_ >= 1.0f && group) group->MergeFruits();
}

}  // namespace Parvand::Game9
