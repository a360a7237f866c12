#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "minigames/board_arcade/common/PagedSkinSelector.h"

namespace engine {
class Text;
}  // namespace engine

namespace SpeedTap::SamoLD {

class SkinManager;

// A paging chooser of characters or hats: an entry the total score has reached is applied and saved as
// soon as it is shown; an entry marked -1 opens by rewarded video for the visit.
class SkinSelector : public BoardArcade::PagedSkinSelector {
public:
    static constexpr const char* kVideoPlacement = "video_skin_speed_tap";

    std::vector<std::string> skinList;
    std::vector<int> scoreToUnlockSkin;
    engine::Ref<engine::Text> scoreUnlockCondition;
    engine::Ref<SkinManager> skinManager;

    // The video button: a rewarded video opens the shown entry for the visit.
    void OpenCharacterByAds() { WatchVideo(); }

protected:
    int SkinCount() const override { return static_cast<int>(skinList.size()); }
    std::string IconOf(int index) const override { return skinList[static_cast<size_t>(index)]; }
    int NeededFor(int index) const override;
    // The total score.
    int Progress() const override;
    engine::Text* UnlockText() const override { return scoreUnlockCondition.get(); }
    void Apply() override;
    const char* VideoPlacement() const override { return kVideoPlacement; }
    std::string ChosenContent() const override;
};

}  // namespace SpeedTap::SamoLD
