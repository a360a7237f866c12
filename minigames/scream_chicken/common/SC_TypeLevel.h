#pragma once

#include <string_view>

namespace Quillo::Minigame::HoriEndless {

// The control mode of a scream-chicken level.
enum class SC_TypeLevel : int { VOICE = 0, TAP = 1 };

inline std::string_view ToString(SC_TypeLevel type) {
    switch (type) {
        case SC_TypeLevel::VOICE:
            return "VOICE";
        case SC_TypeLevel::TAP:
            return "TAP";
    }
    return "";
}

}  // namespace Quillo::Minigame::HoriEndless
