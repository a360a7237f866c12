/*
 * Gives the knife game its own name for the shared event template.
 */
#pragma once

#include "minigames/board_arcade/common/ObserverEvent.h"

namespace KnifeHit::SamoLD {

template <typename... Args>
using ObserverEvent = BoardArcade::ObserverEvent<Args...>;

}  // namespace KnifeHit::SamoLD
