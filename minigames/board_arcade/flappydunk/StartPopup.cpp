/*
 * Closes the start panel first and then asks the course's ball to begin its run; without a course
 * or ball, only the panel closes.
 */
#include "minigames/board_arcade/flappydunk/StartPopup.h"

#include "minigames/board_arcade/flappydunk/BallController.h"
#include "minigames/board_arcade/flappydunk/GameController.h"

namespace FlappyDunk::SamoLD {

void StartPopup::OnStartButton() {
    Hide();
    GameController* course = GameController::instance.get();
    if (BallController* ball = course ? course->ballController.get() : nullptr) ball->StartGame();
}

}  // namespace FlappyDunk::SamoLD
