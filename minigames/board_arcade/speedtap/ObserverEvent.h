/*
 * Gives the shared observer event a name inside this namespace.
 */
#pragma once

#include "minigames/board_arcade/common/ObserverEvent.h"

namespace SpeedTap::SamoLD {

template <typename... Args>
using ObserverEvent = BoardArcade::ObserverEvent<Args...>;

}  // namespace SpeedTap::SamoLD
