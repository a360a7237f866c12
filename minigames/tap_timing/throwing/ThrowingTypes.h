#pragma once

#include "core/kits/valdek/PoolType.h"
#include "engine/core/Math.h"

namespace MiniGame::ThrowingBall {

enum class GameState { Lobby = 0, Playing = 1, End = 2 };

// Where a swipe sends the ball: off to one side, or at the ring.
enum class ThrowDirection { WrongLeft = 0, WrongRight = 1, Correct = 2 };

// The tag of the ring colliders, open (a trigger) or closed (solid).
inline constexpr const char* kRingTag = "TriggerRing";

// The ball colours, in the order of a thrower's balls on hand.
inline constexpr ValdekJO::PoolType kBallTypes[4] = {
    ValdekJO::PoolType::BlueBall, ValdekJO::PoolType::RedBall, ValdekJO::PoolType::YellowBall,
    ValdekJO::PoolType::GreenBall};

// Colours of the score pop-ups, one per ball colour.
struct Const {
    static constexpr engine::Color TextBlueColor{95 / 255.0f, 214 / 255.0f, 253 / 255.0f, 1};
    static constexpr engine::Color TextGreenColor{0, 228 / 255.0f, 130 / 255.0f, 1};
    static constexpr engine::Color TextRedColor{1, 88 / 255.0f, 52 / 255.0f, 1};
    static constexpr engine::Color TextYellowColor{253 / 255.0f, 216 / 255.0f, 77 / 255.0f, 1};

    // The pop-up colour of a ball colour; white for anything else.
    static engine::Color ForBall(ValdekJO::PoolType type) {
        switch (type) {
            case ValdekJO::PoolType::BlueBall:
                return TextBlueColor;
            case ValdekJO::PoolType::RedBall:
                return TextRedColor;
            case ValdekJO::PoolType::YellowBall:
                return TextYellowColor;
            case ValdekJO::PoolType::GreenBall:
                return TextGreenColor;
            default:
                return engine::Color::white();
        }
    }
};

}  // namespace MiniGame::ThrowingBall
