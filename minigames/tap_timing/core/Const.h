#pragma once

#include <array>
#include <string>

namespace MiniGame::HorseRacing {

// Tags, animator triggers and the bot name table shared by the tap-timing races and contests.
struct Const {
    static constexpr const char* RING_TRIGGER_TAG = "TriggerRing";
    static constexpr const char* RUN_ANIM = "Run";
    static constexpr const char* IDLE_ANIM = "Idle";
    static constexpr const char* WALK_ANIM = "Walk";
    static constexpr const char* WIN_ANIM = "Win";
    static constexpr const char* LOSE_ANIM = "Lose";

    // Fifty given names, alternately masculine and feminine.
    static const std::array<const char*, 50> names;
    static std::string GetRandomName();
};

}  // namespace MiniGame::HorseRacing
