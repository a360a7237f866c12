/*
 * Writes a given number into a text label, found on enable unless already assigned.
 */
#include "minigames/tap_timing/beat_jumping/ScoreText.h"

#include <string>

#include "engine/ui/Text.h"

void ScoreText::OnEnable() {
    if (!text) text = GetComponent<engine::Text>();
}

void ScoreText::GainPoint(int score) {
    if (text) text->setText(std::to_string(score));
}
