#pragma once

// Where the native banner sits on screen.
enum class NativeBannerPosition : int {
    Bottom = 0,
    BottomLeft = 1,
    BottomRight = 2,
    Top = 3,
    TopLeft = 4,
    TopRight = 5
};
