/*
 * Opening the panel shows the score and stops the ball; resuming closes it and starts the ball
 * again.
 */
#include "minigames/board_arcade/flappydunk/PausePopup.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/flappydunk/GameController.h"

namespace FlappyDunk::SamoLD {

void PausePopup::Show() {
    PopupBase::Show();
    GameController* course = GameController::instance.get();
    if (textScore) textScore->setText(std::to_string(course ? course->score : 0));
    if (course) course->StopBall();
}

void PausePopup::OnResumeButton() {
    // Hide lifts the input block first, so taps already count when the ball starts to move.
    Hide();
    if (GameController* course = GameController::instance.get()) course->StartBall();
}

void PausePopup::OnTryAgainButton() {
    engine::Log::Info("Retrying! 🔄");
    if (GameController* course = GameController::instance.get()) course->ClearData();
    Hide();
}

}  // namespace FlappyDunk::SamoLD
