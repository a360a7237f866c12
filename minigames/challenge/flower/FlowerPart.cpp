/*
 * Scans a flower's petal list for one still attached, skipping null refs and stopping at the
 * first.
 */
#include "minigames/challenge/flower/FlowerPart.h"

#include "minigames/challenge/flower/FlowerFall.h"

namespace Challenge::Flower {

bool FlowerPart::AllFallen() const {
    for (const auto& petal : flowerFalls)
        if (petal && !petal->isFallen) return false;
    return true;
}

}  // namespace Challenge::Flower
