/*
 * Builds the shared widgets of a team choice under the given panel and stores them in the popup's
 * own fields. The popup type is a template parameter, so it needs no common base, only members
 * with the names used here.
 */
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/soccer/shop/UiChooseTeam.h"

namespace Pelican::VintorSoccer {

// The flag choice's panel as both flag popups show it: the title, the competition's name, the player's own
// flag over its light backing and a row of three offered flags, each with its video mark.
template <class Popup>
void BuildChooseTeamPanel(engine::SceneObject* panel, Popup* popup) {
    using engine::Color;
    using engine::UiFactory;
    using engine::UiPlacement;
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1}, {0, -70}, {860, 90}), "CHOOSE YOUR TEAM",
                        62);
    popup->txtTitleCompetition = UiFactory::AddLabel(
        panel, "TxtCompetition", UiPlacement::At({0.5f, 1}, {0, -160}, {860, 80}), "", 52);
    // The backing is added before the flag so that the flag lies on top; 330x230 against 300x200
    // leaves a 15 unit rim on each side.
    popup->imgCurrentFlagBg = UiFactory::AddImage(
        panel, "CurrentFlagBg", UiPlacement::Center({0, 300}, {330, 230}), Color(1, 1, 1, 1));
    popup->imgCurrentFlagBg->raycastTarget = false;
    popup->imgCurrentFlag =
        UiFactory::AddImage(panel, "CurrentFlag", UiPlacement::Center({0, 300}, {300, 200}), "");
    popup->imgCurrentFlag->raycastTarget = false;
    for (int i = 0; i < 3; ++i) {
        // Gives x = -290, 0 and 290; with buttons 250 wide, 40 units stay free between neighbours.
        float x = -290.0f + 290.0f * static_cast<float>(i);
        engine::Button* b = UiFactory::AddButton(panel, std::string("Item_").append(std::to_string(i)),
                                                 UiPlacement::Center({x, -40}, {250, 250}), "", {},
                                                 Color(0.2f, 0.26f, 0.4f, 1));
        auto* item = b->gameObject()->template AddComponent<ItemChooseTeam>();
        item->btnChoose = b;
        item->imgFlag =
            UiFactory::AddImage(b->gameObject(), "Flag", UiPlacement::Center({0, 10}, {200, 135}), "");
        // The flag lies over the button, so it must not take the clicks meant for it.
        item->imgFlag->raycastTarget = false;
        UiFactory::AddImage(b->gameObject(), "icon_video", UiPlacement::Center({0, -95}, {64, 64}),
                            "icon_video")
            ->raycastTarget = false;
        // Items are appended left to right, and a second build on the same popup would add three
        // more.
        popup->arrItem.emplace_back(item);
    }
}

}  // namespace Pelican::VintorSoccer
