#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "minigames/board_arcade/common/PagedSkinSelector.h"
#include "minigames/board_arcade/knifehit/BoardSkin.h"

namespace engine {
class Text;
}  // namespace engine

namespace KnifeHit::SamoLD {

enum class SkinType { Board = 0, Knife = 1 };

// A skin chooser of the menu: arrows through the skins of one kind; an available skin is taken as soon as
// it is shown, a locked one shows its apple threshold or, for a video skin, the video button.
class SkinSelector : public BoardArcade::PagedSkinSelector {
public:
    static constexpr const char* kTryPlacement = "video_try_skin_knifehit";

    engine::Ref<engine::Text> appleUnlockCondition;
    const BoardSkinData* skinData = nullptr;
    // The skins of the kind, read from skinData when the chooser starts.
    int skinLength = 0;
    SkinType skinType = SkinType::Board;

    void Start() override;
    // The video button: a rewarded video gives the shown skin for the visit.
    void SetSkinByAds() { WatchVideo(); }

protected:
    int SkinCount() const override { return skinLength; }
    std::string IconOf(int index) const override;
    int NeededFor(int index) const override;
    // The apples collected.
    int Progress() const override;
    engine::Text* UnlockText() const override { return appleUnlockCondition.get(); }
    void Apply() override;
    const char* VideoPlacement() const override { return kTryPlacement; }
    std::string ChosenContent() const override;
};

}  // namespace KnifeHit::SamoLD
