#pragma once

#include "engine/scene/Component.h"

namespace Pelican::VintorSoccer {

// A stopwatch of the match that runs up to timeEachMatch and starts again from 0. The match itself keeps
// time on the turn manager; this one moves only when UpdateTimer is called.
class Pvp_Timer : public engine::Component {
public:
    float timeEachMatch = 180.0f;
    float elapsedTime = 0.0f;
    bool isCounting = false;

    void StartTimer() {
        elapsedTime = 0.0f;
        isCounting = true;
    }
    void StopTimer() {
        elapsedTime = 0.0f;
        isCounting = false;
    }
    void PauseTimer() { isCounting = false; }
    void ResumeTimer() { isCounting = true; }
    // Adds the frame time while counting, back to 0 on reaching timeEachMatch.
    void UpdateTimer();
};

}  // namespace Pelican::VintorSoccer
