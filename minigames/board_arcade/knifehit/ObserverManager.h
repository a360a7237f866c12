#pragma once

#include "minigames/board_arcade/knifehit/ObserverEvent.h"

namespace KnifeHit::SamoLD {

// The knife game's static event hub; a raiser with nobody listening does nothing.
class ObserverManager {
public:
    ObserverManager() = delete;

    // Knives of the stage, knives shown as available.
    static inline ObserverEvent<int, int> OnActiveUI;
    static inline ObserverEvent<> OnUpdateUI;
    static inline ObserverEvent<> OnShakeCamera;

    static void OnStartActiveUI(int countKnife, int countKnifeActive) {
        OnActiveUI.Raise(countKnife, countKnifeActive);
    }
    static void OnStartUpdateUI() { OnUpdateUI.Raise(); }
    static void OnStartShakeCamera() { OnShakeCamera.Raise(); }
};

}  // namespace KnifeHit::SamoLD
