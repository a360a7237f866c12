#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class TextMeshWorld;
}  // namespace engine

namespace Parvand::Game9 {

class FruitGroup;
class LevelManager;

// One numbered fruit: its level, its L-shaped slide to a place in a stack and its glide into a merge.
class Fruit : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::TextMeshWorld> textLevel;
    engine::Ref<engine::ParticleSystem> fxSpawn;  // the burst of a level-up
    LevelManager* manager = nullptr;
    FruitGroup* group = nullptr;
    bool isMerging = false;

    void SetLevel(int level);
    int GetLevel() const { return level_; }
    void LevelUp();
    void Fade(bool isFade);
    void SetPosition(engine::Vector3 position);
    void SetTargetPosition(engine::Vector3 target);
    engine::Vector3 GetPosition() const;
    bool IsSliding() const { return curMoveTime_ < 1.0f || mergeTarget_ != nullptr; }
    void MoveToTarget(Fruit* target);
    void MergeComplete();
    void DeSpawn();
    void ChangeRed();
    void WarningRed();
    void Update() override;

private:
    void ShowLevel();
    void SetColor(engine::Color color);
    engine::Routine Warning();
    int level_ = 0;
    float alpha_ = 1.0f;
    engine::Vector3 targetPosition_{};
    float totalDistance_ = 0.0f;
    float lastDistance_ = 0.0f;
    float curMoveTime_ = 10.0f;
    Fruit* mergeTarget_ = nullptr;
    engine::Vector3 mergeFrom_{};
    float mergeProgress_ = 0.0f;
};

}  // namespace Parvand::Game9
