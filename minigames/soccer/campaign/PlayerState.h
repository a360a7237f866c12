#pragma once

// The states of a soccer footballer.
enum class PlayerState : int {
    INTRO_DANCE = 0,
    IDLE = 1,
    WAIT = 2,
    SCARE = 3,
    SINGLE_WIN = 4,
    WIN = 5,
    LOSE = 6,
    AIMING = 7
};

// The side of a kicker, ball or goal.
enum class Owner : int { PLAYER = 0, ENEMY = 1 };
