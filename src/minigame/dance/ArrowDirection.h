#pragma once

namespace tumblewick::posyvale {

// The direction an arrow of the dance track shows and a button of the pad stands for.
enum class ArrowDirection {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
};

}  // namespace tumblewick::posyvale
