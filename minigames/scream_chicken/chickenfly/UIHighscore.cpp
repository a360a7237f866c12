/*
 * Keeps both numbers apart from their labels, so comparing a score with the best works even when a
 * label is unset.
 */
#include "minigames/scream_chicken/chickenfly/UIHighscore.h"

#include <string>

#include "engine/ui/Text.h"

void UIHighscore::ChangeHighscore(int value) {
    numHighScore = value;
    if (txtHighscore) txtHighscore->setText(std::string("BEST ").append(std::to_string(value)));
}

void UIHighscore::ChangeTextScoreNow(int value) {
    numScoreNow = value;
    if (txtScoreNow) txtScoreNow->setText(std::to_string(value));
    if (value > numHighScore) ChangeHighscore(value);
}
