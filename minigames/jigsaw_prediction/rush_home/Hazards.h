#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
class TweenAnimation;
}  // namespace engine

namespace Minigames::TobiRK::RushHome {

class Piece;
class MonsterPatrol;

// A patrolling monster's trigger: the first character it touches falls, and the level is lost.
class MonsterEvent : public engine::Component {
public:
    static constexpr float kRadius = 0.5f;

    bool isTouchChar = false;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<MonsterPatrol> monsterPatrol;
    engine::Ref<engine::SpriteRenderer> look;  // the picture the animations tint, as poses are not drawn
    std::string currentAnim;

    void SetAnimOnce(const std::string& name, bool loop, float speed);
    void StopChar();
    void OnTouchActor(Piece* piece);
};

// Walks its monster along the waypoints and back, pausing at both ends.
class MonsterPatrol : public engine::Component {
public:
    std::vector<engine::Vector2> waypoints;
    float moveSpeed = 2.0f;
    float delayTime = 1.0f;
    int currentIndex = 0;
    int direction = 1;
    bool isWaiting = false;
    float waitTimer = 0;
    engine::Ref<MonsterEvent> monsterEvent;

    void Update() override;
    void Step(float dt);
};

// A switch: flips over and sounds once when a walking character touches it.
class SwitchEvent : public engine::Component {
public:
    static constexpr float kRadius = 0.45f;
    bool isTouchChar = false;
    engine::Ref<engine::TweenAnimation> doScaleSwitchZero;
    void OnTouchActor();
};

}  // namespace Minigames::TobiRK::RushHome
