#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"
#include "minigames/soccer/hub/D_Config.h"
#include "minigames/soccer/shop/D_Flag.h"

namespace engine {
class Button;
class Engine;
class Image;
class Text;
}  // namespace engine
namespace Pelican {
struct DataTextureSkin;
}

namespace Pelican::VintorSoccer {

// One offered flag of a choose-team popup: a rewarded video makes it the kicker's flag for the level.
class ItemChooseTeam : public engine::Component {
public:
    engine::SpriteRef currentFlag;
    engine::Ref<engine::Image> imgFlag;
    engine::Ref<engine::Image> imgFlagBg;
    engine::Ref<engine::Button> btnChoose;
    engine::Ref<UICanvas> popup;  // the popup it belongs to, closed on a choice

    void Start() override;
    void Init(const engine::SpriteRef& flag);
    void OnClickBtnChoose();
    void OnRewardVideo();
};

// The campaign's choose-team popup, opened when a level comes up: the competition of the level, the
// player's own flag for free (no thanks) and the other offered flags for a video each; the goal gets a flag
// of the same competition that nobody else shows. A choice starts the level.
class UiChooseTeam : public UICanvas {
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

    void Start() override;
    void Show(bool isShown, bool isHideMain) override;
    void Init();
    static TypeCompetition GetCompetition(int level);
    void OnClickBtnNoThanks();
    // A shuffled copy of a competition's flags, and the removal of a flag from such a deck.
    static std::vector<engine::SpriteRef> Shuffled(const std::vector<engine::SpriteRef>& flags,
                                                   engine::Engine& engine);
    static void Remove(std::vector<engine::SpriteRef>& deck, const engine::SpriteRef& flag);

    // The deal of one showing: what the goal got (null when the deck ran out).
    engine::SpriteRef goalFlag;
};

}  // namespace Pelican::VintorSoccer
