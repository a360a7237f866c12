#pragma once

namespace Challenge::PhoneCharge {

// A long plug covers two neighbouring outlets.
enum class TypeCharger { SHORT = 0, LONG = 1 };
enum class GameState { LOBBY = 0, IN_GAME = 1, END_GAME = 2 };

}  // namespace Challenge::PhoneCharge
