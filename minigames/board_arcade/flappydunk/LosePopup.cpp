/*
 * Shows the course's score, or 0 without a course, and on retry starts the ball, clears the run
 * and closes the panel.
 */
#include "minigames/board_arcade/flappydunk/LosePopup.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/flappydunk/GameController.h"
#include "minigames/board_arcade/flappydunk/GameManager.h"

namespace FlappyDunk::SamoLD {

void LosePopup::Show() {
    PopupBase::Show();
    GameController* course = GameController::instance.get();
    if (textScore) textScore->setText(std::to_string(course ? course->score : 0));
}

void LosePopup::OnTryAgainButton() {
    engine::Log::Info("Retrying! 🔄");
    if (GameController* course = GameController::instance.get()) {
        course->StartBall();
        course->ClearData();
    }
    // While isLose is set, RingController takes no hit for a wrong entry, so the new run needs it
    // cleared.
    if (GameManager* gm = GameManager::instance.get()) gm->isLose = false;
    Hide();
}

}  // namespace FlappyDunk::SamoLD
