#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Parvand::Game9 {

class Fruit;

// Spacing and speeds of the fruit stacks.
struct LevelHelper {
    static constexpr float MovementSpeed = 4.0f;  // slide progress per second
    static constexpr int MaxFruitsInStick = 7;
    static engine::Vector3 GetVerticalPosition(int order, engine::Vector3 first, float fruitSize);
    static engine::Vector3 GetHorizontalPosition(int order, engine::Vector3 first, float stickOffset);
};

// The fruits of one stick (or of the held run, or of the previewed row), bottom to top.
class FruitGroup {
public:
    void AddFruit(Fruit* fruit);
    void AddFruit(FruitGroup& group);
    Fruit* GetFruit(int index) const;
    int Count() const { return static_cast<int>(listFruit_.size()); }
    Fruit* GetTopFruit() const { return listFruit_.empty() ? nullptr : listFruit_.back(); }
    void Clear() { listFruit_.clear(); }
    void ChangeRedColor();
    // Removes the run of fruits equal in level to the top one and returns it, bottom to top.
    FruitGroup PopTopFruits();
    // Starts a merge of a top run of three or more; otherwise judges the stack's size.
    void MergeFruits();
    void CheckLose();
    void SetVerticalPosition(engine::Vector3 first, bool force, float fruitSize);
    void SetHorizontalPosition(engine::Vector3 first, bool force, float stickOffset);

private:
    std::vector<Fruit*> listFruit_;
};

}  // namespace Parvand::Game9
