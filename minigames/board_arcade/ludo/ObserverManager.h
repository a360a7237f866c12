#pragma once

#include "minigames/board_arcade/common/ObserverEvent.h"

namespace Ludo::SamoLD {

// The ludo scene's event hub: highlights off, and every point lays its pieces out again.
class ObserverManager {
public:
    ObserverManager() = delete;

    static inline BoardArcade::ObserverEvent<> OnStopHighlightAll;
    static inline BoardArcade::ObserverEvent<> OnRescaleAndRepositioningAll;

    static void OnStopHighlightAllPice() { OnStopHighlightAll.Raise(); }
    static void OnRescaleAndRepositioningAllPice() { OnRescaleAndRepositioningAll.Raise(); }
};

}  // namespace Ludo::SamoLD
