#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"
#include "minigames/soccer/hub/D_Config.h"
#include "minigames/soccer/shop/D_Flag.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace Pelican {
struct DataTextureSkin;
}

namespace Pelican::VintorSoccer {

class ItemChooseTeam;

// The flag choice before the match, always of the MIRSO competition: the player's own flag for free (no
// thanks) and the other offered flags for a video each; the player's goal takes the chosen flag and the
// rival's goal a flag of the rest. Either way the camera tour of the field follows.
class UiPvpChooseTeam : public UICanvas {
public:
    engine::SpriteRef currentFlag;
    engine::Ref<engine::Text> txtTitleCompetition;
    D_Config* dataConfig = nullptr;
    D_Flag ownFlags;
    const D_Flag* dataFlag = &D_Flag::Default();
    engine::Ref<engine::Image> imgCurrentFlag;
    engine::Ref<engine::Image> imgCurrentFlagBg;
    engine::Ref<engine::Button> btnNoThanks;
    std::vector<engine::Ref<ItemChooseTeam>> arrItem;
    const Pelican::DataTextureSkin* dataTextureSkin = nullptr;
    int competitionCount = 1;
    TypeCompetition typeCompetition = TypeCompetition::MIRSO;

    void Start() override;
    void Show(bool isShown, bool isHideMain) override;
    void Init();
    static TypeCompetition GetCompetition(int level);
    void OnClickBtnNoThanks();
    // A flag won by video: the player's goal wears it and the tour starts.
    void TakeFlag(const engine::SpriteRef& flag);

    // What the rival's goal got at the last showing (null when the deck ran out).
    engine::SpriteRef enemyGoalFlag;
};

}  // namespace Pelican::VintorSoccer
