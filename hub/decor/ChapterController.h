#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Quillo::Minigame::LobbyDecoration {

class ChapterObject;
struct D_ChapterInfo;

// The root of one chapter of the room: its objects by id and its data.
class ChapterController : public engine::Component {
public:
    std::vector<engine::Ref<ChapterObject>> arrObjectToUnlock;
    const D_ChapterInfo* dataChapter = nullptr;

    const D_ChapterInfo* DataChapter() const { return dataChapter; }
    const std::vector<engine::Ref<ChapterObject>>& ArrObjects() const { return arrObjectToUnlock; }
    // Shows or hides the chapter; shown, it shows exactly its bought objects.
    void Toggle(bool isOn);
    void Initialize();
    ChapterObject* GetObject(int index) const;
};

}  // namespace Quillo::Minigame::LobbyDecoration
