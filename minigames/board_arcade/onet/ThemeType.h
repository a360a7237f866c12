#pragma once

namespace Onet {

// The tile sets; a theme button's number is its place in the chooser.
enum class ThemeType : int { Fruit = 0, Animal = 1, Sweet = 2, SeaAnimal = 3, BrainRot = 4 };
constexpr int kThemeCount = 5;

}  // namespace Onet
