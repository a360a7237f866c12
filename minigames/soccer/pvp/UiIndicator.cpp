/*
 * Reads and writes the marker's distance text; without a text object a read gives an empty string
 * and a write does nothing.
 */
#include "minigames/soccer/pvp/UiIndicator.h"

#include "engine/ui/Text.h"

std::string UiIndicator::GetDistanceText() const {
    return distanceText ? distanceText->text() : std::string();
}

void UiIndicator::SetDistanceText(const std::string& text) {
    if (distanceText) distanceText->setText(text);
}
