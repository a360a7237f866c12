#pragma once

#include <vector>

namespace engine {
class Text;
}

namespace Pelican {

// Gives a row of auto-sizing labels one common font size: the size of the tightest fit among them.
struct SyncTextSize {
    static void Sync(const std::vector<engine::Text*>& labels);
};

}  // namespace Pelican
