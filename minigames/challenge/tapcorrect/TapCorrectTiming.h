#pragma once

namespace Challenge::TapCorrect {

// Seconds the tap-correct managers' strikes and slides take, shared by the star and the drill variants.
inline constexpr float kHitStrike = 1.0f;    // a hit's strike
inline constexpr float kMissStrike = 0.75f;  // a miss's strike (the drill's is shorter)
inline constexpr float kBack = 0.5f;         // the tool going back after a strike
inline constexpr float kSlide = 0.5f;        // the next part sliding in
inline constexpr int kHitVibrationMs = 50;   // the vibration of a hit

}  // namespace Challenge::TapCorrect
