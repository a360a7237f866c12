/*
 * Measures each label with best fit switched on, keeps the smallest size found and gives it to all
 * of them.
 */
#include "hub/ui/kit/widgets/SyncTextSize.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace Pelican {

void SyncTextSize::Sync(const std::vector<engine::Text*>& labels) {
    if (labels.empty() || !labels.front()) return;
    // The first label's maximum is the upper limit: with 40 here and fits of 36, 28 and 40, every
    // label ends at 28.
    int smallest = labels.front()->resizeTextMaxSize;
    for (engine::Text* label : labels) {
        if (!label) continue;
        label->resizeTextForBestFit = true;
        smallest = std::min(smallest, label->appliedFontSize());
        // Best fit goes off again so that the fixed size set below is the one that counts.
        label->resizeTextForBestFit = false;
    }
    for (engine::Text* label : labels)
        if (label) label->setFontSize(smallest);
}

}  // namespace Pelican
