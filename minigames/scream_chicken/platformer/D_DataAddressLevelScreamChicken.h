#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateLoad.h"

namespace engine {
class Transform;
}

namespace Quillo::Minigame::HoriEndless {

class LevelMap;

// The level maps of one control mode, by template path (an empty path is a reference without a key). One
// map at a time is made asynchronously under a parent; loading the next releases the one before.
class D_DataAddressLevelScreamChicken : public std::enable_shared_from_this<D_DataAddressLevelScreamChicken> {
public:
    std::vector<std::string> listMaps;
    engine::Ref<LevelMap> CurrentLevelMap;
    int currentIndexLvl = 0;
    engine::Event<> ActLoadMapDone;

    void LoadMap(int indexLvl, engine::Transform* parent);
    void Release();
    void SortLevel() {}
    bool IsLoading() const { return load_ && !load_->isDone(); }

private:
    engine::TemplateLoadPtr load_;
    int loadToken_ = 0;
};

// Loads one map template under a parent and reports the map (or none) to done; shared by the mode lists
// and the live event's levels.
void LoadLevelMapTemplate(const std::string& path, engine::Transform* parent, engine::TemplateLoadPtr& handle,
                          std::function<void(LevelMap*)> done);

}  // namespace Quillo::Minigame::HoriEndless
