/*
 * Makes the shared observer event template available under this namespace's own name.
 */
#pragma once

#include "minigames/board_arcade/common/ObserverEvent.h"

namespace TicTacToe::SamoLD {

template <typename... Args>
using ObserverEvent = BoardArcade::ObserverEvent<Args...>;

}  // namespace TicTacToe::SamoLD
