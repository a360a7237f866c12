/*
 * Fills a fixed row of reward slots from a chapter's rewards and shows or hides the panel.
 */
#include "hub/decor/ChapterPreviewReward.h"

#include "engine/scene/SceneObject.h"
#include "hub/decor/D_ChapterInfo.h"
#include "hub/decor/ItemPreviewReward.h"

namespace Quillo::Minigame::LobbyDecoration {

void ChapterPreviewReward::Open(const std::vector<InfoChapterReward>& infos) {
    // Slots are filled before the panel is shown, so old rewards never flash up.
    Display(infos);
    gameObject()->SetActive(true);
}

void ChapterPreviewReward::Close() {
    gameObject()->SetActive(false);
}

bool ChapterPreviewReward::IsOpen() const {
    return gameObject()->activeSelf();
}

void ChapterPreviewReward::Display(const std::vector<InfoChapterReward>& infos) {
    for (size_t i = 0; i < arrItems.size(); ++i) {
        if (!arrItems[i]) continue;
        // With two rewards and three slots, the third is hidden; rewards beyond the last slot are
        // not shown.
        bool shown = i < infos.size();
        if (shown) arrItems[i]->Display(infos[i]);
        arrItems[i]->gameObject()->SetActive(shown);
    }
}

}  // namespace Quillo::Minigame::LobbyDecoration
