/*
 * Runs a countdown whose state is numTimeNow plus isGameLose, which serves as the stop flag as
 * well as the lost flag. It starts true, so Update stays idle until Init or SetResumeTime clears
 * it. Update then subtracts frame time, rewrites the text, and ends the run once the time is below
 * zero.
 */
#include "core/kits/MissionTime.h"

#include <cstdio>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UILoseNormal.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

std::string MissionTime::TimeText(float seconds, bool isNormalText) {
    // The cast drops the fraction: 65.9 seconds becomes 65 and shows as 01:05, or as 65 in the
    // normal form.
    int s = static_cast<int>(seconds);
    if (isNormalText) return std::to_string(s);
    char buf[32];
    std::snprintf(buf, sizeof buf, "0%d:%02d", s / 60, s % 60);
    return buf;
}

void MissionTime::WriteText() {
    if (txtTime) txtTime->setText(TimeText(numTimeNow, isNormalText));
}

void MissionTime::Init() {
    isGameLose = false;
    numTimeNow = numTime;
    WriteText();
    if (isResetColor && txtTime) txtTime->color = engine::Color(0.3215686f, 0.01960784f, 0.4f, 1.0f);
}

void MissionTime::SetStopTime() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->StopFxSound2();
    // numTimeNow is left as it is, so SetResumeTime carries on from the same second.
    isGameLose = true;
}

void MissionTime::NoAction() {
    auto previous = ActionLoseGame;
    ActionLoseGame = [previous] {
        if (previous) previous();
    };
}

void MissionTime::Update() {
    if (isGameLose) return;
    // Tested before the subtraction, so the loss is reported one frame after the time falls below
    // zero. The flag is set first, which keeps it to one report per run.
    if (numTimeNow < 0.0f) {
        isGameLose = true;
        if (isOnlyCount) return;
        if (!isNotOnly5s) ShowUILose();
        // A timer without a handler simply has nothing to report.
        if (ActionLoseGame) ActionLoseGame();
        return;
    }
    numTimeNow -= engine().time().deltaTime;
    WriteText();
    // The text drops fractions, so the warning starts as the display turns from 6 to 5.
    if (numTimeNow < 6.0f && !isOnly5s && !isNotOnly5s) {
        isOnly5s = true;
        if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySound5sOnly();
        if (txtTime) txtTime->color = engine::Color(1, 0, 0, 1);
    }
}

void MissionTime::ShowUILose() {
    StartCoroutine(ShowUILoseRoutine());
}

engine::Routine MissionTime::ShowUILoseRoutine() {
    co_await Pelican::Yielders::Get(1.0f);
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // Checked after the wait, so the play type that counts is the one in force one second after
    // the loss.
    if (!gm || gm->typeLevelPlay != TypeLevelPlay::CHALLENGE) co_return;
    if (uIGameLose)
        uIGameLose->Show(true);
    else if (uILoseNormal)
        uILoseNormal->Show(true);
}
