#pragma once

// The band along the bottom of the screen that a banner advertisement takes, in logical pixels: nothing a
// player must read or touch is placed in it.
inline constexpr float kBannerBandHeight = 162.0f;
