#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "minigames/satisfying/candy_fruit_rhythm/FruitGroup.h"

namespace Parvand::Game9 {

class LevelManager;

// One stick: the base of its stack, the place a lifted run hovers, and the group it holds.
class Stick : public engine::Component {
public:
    engine::Vector3 firstPoint{};
    engine::Vector3 outPoint{};
    float halfWidth = 1.0f;  // the tap area either side of the stick
    LevelManager* manager = nullptr;
    int numStick = 0;

    void Init(int number);
    void UpdatePosition(bool force);
    FruitGroup& Group() { return group_; }
    engine::Vector3 GetFirstPosition() const { return firstPoint; }
    engine::Vector3 GetOutPosition() const { return outPoint; }
    void LoseGame() { group_.ChangeRedColor(); }
    bool Contains(engine::Vector3 world) const;
    void HandleMouseDown();

private:
    FruitGroup group_;
};

}  // namespace Parvand::Game9
