/*
 * Loads level maps asynchronously from templates and keeps one current map per list. LoadMap
 * releases the previous map, starts the next load and, when it finishes, publishes the result
 * through CurrentLevelMap and ActLoadMapDone. A token shared by LoadMap and Release tells a
 * current load from an outdated one.
 */
#include "minigames/scream_chicken/platformer/D_DataAddressLevelScreamChicken.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "minigames/scream_chicken/platformer/LevelMap.h"

namespace Quillo::Minigame::HoriEndless {

void LoadLevelMapTemplate(const std::string& path, engine::Transform* parent, engine::TemplateLoadPtr& handle,
                          std::function<void(LevelMap*)> done) {
    engine::Engine* engine = engine::Engine::Current();
    // A path that is empty or unknown ends here without calling done, whereas a load that starts
    // and then fails does call it, with null.
    if (path.empty() || !engine || !engine->templates().Has(path)) {
        engine::Log::Error("Invalid AssetReference!");
        return;
    }
    handle = engine::InstantiateAsync(*engine, path, parent);
    // The load holds this callback, so a strong pointer captured in it would make the load own
    // itself and never be freed.
    std::weak_ptr<engine::TemplateLoad> weak = handle;
    handle->OnCompleted([weak, done](engine::AsyncOperation& op) {
        LevelMap* map = nullptr;
        if (auto load = weak.lock(); load && op.succeeded() && load->Result())
            map = load->Result()->GetComponent<LevelMap>();
        if (!map) engine::Log::Error("Failed to load asset.");
        done(map);
    });
}

void D_DataAddressLevelScreamChicken::LoadMap(int indexLvl, engine::Transform* parent) {
    Release();
    currentIndexLvl = indexLvl;
    std::string path;
    if (indexLvl >= 0 && indexLvl < static_cast<int>(listMaps.size()))
        path = listMaps[static_cast<size_t>(indexLvl)];
    // The list must be owned by a shared_ptr: otherwise this weak pointer is empty and the
    // finished map is never published.
    std::weak_ptr<D_DataAddressLevelScreamChicken> self = weak_from_this();
    // Release has already raised the token once. From 0, the first load gets 2; a later Release
    // makes it 3, and the late callback still holding 2 is ignored.
    int token = ++loadToken_;
    LoadLevelMapTemplate(path, parent, load_, [self, token](LevelMap* map) {
        auto list = self.lock();
        if (!list || list->loadToken_ != token) return;  // released or replaced meanwhile
        list->CurrentLevelMap = map;
        list->ActLoadMapDone.Invoke();
    });
}

void D_DataAddressLevelScreamChicken::Release() {
    ++loadToken_;
    if (load_) load_->ReleaseInstance();
    load_.reset();
    CurrentLevelMap = nullptr;
}

}  // namespace Quillo::Minigame::HoriEndless
