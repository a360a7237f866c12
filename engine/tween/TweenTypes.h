#pragma once

namespace engine {

// How a tween with several loops starts each new loop.
enum class LoopType {
    Restart,      // from the start again
    Yoyo,         // back and forth; an even loop count ends exactly on the start value
    Incremental,  // each loop continues from the previous end by the same change
};

// Which frame clock drives a tween.
enum class UpdateType {
    Normal,  // the per-frame pass, on scaled or unscaled time
    Late,    // after the late hooks
    Fixed,   // inside each physics step
};

enum class PathType { Linear, CatmullRom };

// Euler rotation tweens: Fast takes the shortest way per axis; FastBeyond360 tweens the raw angles, so
// an end of 360 turns once all the way round.
enum class RotateMode { Fast, FastBeyond360 };

}  // namespace engine
