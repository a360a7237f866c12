#pragma once

#include "minigames/challenge/redlight/RunnerMove.h"

namespace Challenge::RedLight {

// A computer runner: it wanders up the track on random headings, stands still in red (it is never
// caught), and falls to the same traps as the player.
class BotMove : public RunnerMove {
public:
    bool isStopWin = false;  // reached the finish
    float timeRandom = -1.0f;
    float moveX = 1.0f;
    float moveY = 1.0f;
    bool isDead = false;

    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Challenge::RedLight
