#pragma once

#include "minigames/board_arcade/common/ObserverEvent.h"

namespace FlappyDunk::SamoLD {

// The flappy-dunk scene's event hub: the time of day announced by the course, and the camera shake.
class ObserverManager {
public:
    ObserverManager() = delete;

    static inline BoardArcade::ObserverEvent<int> OnChangeTimeOfDay;
    static inline BoardArcade::ObserverEvent<> OnShakeCamera;

    static void OnStartChangeTimeOfDay(int timeOfDay) { OnChangeTimeOfDay.Raise(timeOfDay); }
    static void OnStartShakeCamera() { OnShakeCamera.Raise(); }
};

}  // namespace FlappyDunk::SamoLD
