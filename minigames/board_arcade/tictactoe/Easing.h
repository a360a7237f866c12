#pragma once

namespace TicTacToe::SamoLD {

// The few easing curves the board's animations use, t in [0, 1].
class Easing {
public:
    static float OutQuad(float t) { return t * (2.0f - t); }
    static float OutBack(float t) {
        constexpr float c1 = 1.70158f;
        constexpr float c3 = c1 + 1.0f;
        float u = t - 1.0f;
        return 1.0f + c3 * u * u * u + c1 * u * u;
    }
};

}  // namespace TicTacToe::SamoLD
