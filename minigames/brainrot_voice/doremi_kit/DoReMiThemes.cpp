/*
 * Holds the colour table of the numbered themes. A theme's number is its position in the list, and
 * the last offer is stored by that number, so rows must keep their order and new ones go at the
 * end.
 */
#include "minigames/brainrot_voice/doremi_kit/DoReMiThemes.h"

namespace TobiRK::Minigame::DoReMi {

const std::vector<Theme>& Themes() {
    // Built on the first call and shared by later ones, so callers can keep the returned
    // reference.
    static const std::vector<Theme> themes = {
        {"Classic", {1.0f, 0.85f, 0.2f, 1}, {0.35f, 0.38f, 0.45f, 1}, {0.3f, 0.6f, 0.95f, 1}},
        {"Mint", {0.6f, 1.0f, 0.8f, 1}, {0.25f, 0.45f, 0.4f, 1}, {0.2f, 0.8f, 0.6f, 1}},
        {"Candy", {1.0f, 0.5f, 0.75f, 1}, {0.55f, 0.35f, 0.5f, 1}, {1.0f, 0.7f, 0.3f, 1}},
        {"Ocean", {0.4f, 0.8f, 1.0f, 1}, {0.15f, 0.3f, 0.5f, 1}, {0.1f, 0.5f, 0.8f, 1}},
        {"Lava", {1.0f, 0.4f, 0.1f, 1}, {0.3f, 0.15f, 0.1f, 1}, {0.85f, 0.25f, 0.1f, 1}},
        {"Forest", {0.7f, 0.9f, 0.3f, 1}, {0.3f, 0.35f, 0.2f, 1}, {0.35f, 0.6f, 0.25f, 1}},
        {"Neon", {0.9f, 0.3f, 1.0f, 1}, {0.15f, 0.1f, 0.25f, 1}, {0.3f, 1.0f, 0.9f, 1}},
        {"Gold", {1.0f, 0.8f, 0.35f, 1}, {0.4f, 0.33f, 0.2f, 1}, {0.9f, 0.7f, 0.2f, 1}},
        {"Halloween", {1.0f, 0.55f, 0.1f, 1}, {0.2f, 0.15f, 0.25f, 1}, {0.45f, 0.2f, 0.55f, 1}},
        {"Christmas", {0.95f, 0.95f, 1.0f, 1}, {0.75f, 0.85f, 0.95f, 1}, {0.8f, 0.15f, 0.2f, 1}},
    };
    return themes;
}

}  // namespace TobiRK::Minigame::DoReMi
