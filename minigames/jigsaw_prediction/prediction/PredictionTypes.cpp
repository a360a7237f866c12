/*
 * Turns a picture's sprite name into the upper-case word shown with it.
 */
#include "minigames/jigsaw_prediction/prediction/PredictionTypes.h"

#include <cctype>

namespace Minigame::Prediction {

std::string DisplayWord(const std::string& spriteName) {
    size_t first = spriteName.find('_');
    if (first == std::string::npos || spriteName.compare(0, first, "Prediction") == 0) return {};
    size_t end = spriteName.find('_', first + 1);
    // Without a second underscore the word runs to the end: "Bless_Luck" gives "LUCK".
    std::string word =
        spriteName.substr(first + 1, end == std::string::npos ? std::string::npos : end - first - 1);
    // toupper is undefined for negative values, hence the cast to unsigned char.
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

}  // namespace Minigame::Prediction
