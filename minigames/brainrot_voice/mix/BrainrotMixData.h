#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace TobiRK::Minigame::BrainrotMix {

// A result's rarity: its number of stars.
enum class LevelMerge : int { LEVEL_1 = 1, LEVEL_2 = 2, LEVEL_3 = 3, LEVEL_4 = 4, LEVEL_5 = 5 };
enum class MergeStep : int { MERGE_1 = 0, MERGE_2 = 1, MERGE_RESULT = 2 };
enum class MergeState : int { MERGE_NORMAL = 0, BRAINROT_FUSION = 1 };

// One picture: its sprite (whose name, upper-cased, is shown to the player), rarity and optional voice.
struct IconData {
    std::string sprite;
    LevelMerge levelMerge = LevelMerge::LEVEL_1;
    std::string audioClip;
};

// One recipe row: a first item and, per second item, the result and whether it costs a video.
struct MergeDataEntry {
    int baseId = 0;
    bool isVideo = false;
    int coinUnlockBase = 0;
    std::vector<int> mergeableIds;
    std::vector<int> resultIds;
    std::vector<bool> isVideoMerge;
    std::vector<int> coinUnlockMerge;
};

struct BrainrotMixData {
    std::vector<MergeDataEntry> mergeDataList;   // normal-merge recipes
    std::vector<MergeDataEntry> mergeData2List;  // fusion recipes
    std::vector<IconData> iconList;              // base items of the normal merge, by id
    std::vector<IconData> iconBrainrot;          // normal results and fusion items, by id
    std::vector<IconData> iconFusionBrainrot;    // fusion results, by id
    std::vector<std::string> bgButton;           // [0] normal, [1] selected
    std::vector<std::string> bgCollector;        // book backgrounds by rarity - 1
};

// The rarity label and its colour; any number outside 1 to 5 reads "NORMAL" in black.
std::string RareText(int stars);
engine::Color RareColor(int stars);
// The name shown for a picture: its sprite name in upper case.
std::string ShownName(const std::string& sprite);

// The authored recipes and pictures.
const BrainrotMixData& MixData();
// Registers the placeholder pictures and voices the data names.
void RegisterMixArt(engine::Engine& engine);

}  // namespace TobiRK::Minigame::BrainrotMix
