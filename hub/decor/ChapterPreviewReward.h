#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Quillo::Minigame::LobbyDecoration {

class ItemPreviewReward;
struct InfoChapterReward;

// The build screen's panel that previews what the chapter gives.
class ChapterPreviewReward : public engine::Component {
public:
    std::vector<engine::Ref<ItemPreviewReward>> arrItems;

    void Open(const std::vector<InfoChapterReward>& infos);
    void Close();
    void Display(const std::vector<InfoChapterReward>& infos);
    bool IsOpen() const;
};

}  // namespace Quillo::Minigame::LobbyDecoration
