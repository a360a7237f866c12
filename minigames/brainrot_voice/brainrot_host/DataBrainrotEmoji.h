#pragma once

#include <vector>

#include "minigames/brainrot_voice/brainrot_host/BrainRotData.h"

namespace TobiRK::Minigame::BrainRot::Minigames {

// The question bank of the merge-emoji quiz: per entry the answer picture and its two merged halves.
struct DataBrainrotEmoji {
    std::vector<::Minigame::ValdekJO::BrainrotEmojiEntry> emojiEntries;
};

}  // namespace TobiRK::Minigame::BrainRot::Minigames
