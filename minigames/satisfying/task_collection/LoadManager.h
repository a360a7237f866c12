#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneHandle.h"
#include "minigames/satisfying/task_collection/LevelInfo.h"

namespace Quillo::Moravind {

class UiBrain;

// The collection's loader: picks the level to play (directly on entry when a continue or replay flag is
// set, else from the level select) and loads its scene additively over the collection scene, unloading the
// level scene loaded before. It lives as long as the collection scene; the core's end screens read its
// current level.
class LoadManager : public engine::Component {
public:
    static LoadManager* Instance() { return instance_; }

    engine::Ref<UiBrain> uiBrain;
    const D_LevelInfo* dataAllLevels = nullptr;

    const D_LevelInfo* DataAllLevels() const { return dataAllLevels; }
    const LevelInfo& CurrentLevelInfo() const { return levelInfo_; }
    void SetLevelInfo(const LevelInfo& levelInfo) { levelInfo_ = levelInfo; }
    // The position of the current level in the list (its id read as a number; 0 when unreadable).
    int CurrentLevelIndex() const;

    // A select screen asked for a level and waits for the loading screen to cover the view.
    bool requestPending = false;

    // True while a level scene load or unload is under way; a new load is then refused.
    bool IsLoading() const { return loading_; }
    // A level scene came up through the loader and is still loaded.
    bool IsLevelLoaded() const { return previousLoadedScene_.IsValid() && previousLoadedScene_.Succeeded(); }

    void LoadAddressableLevel(const std::string& sceneRef);
    void LoadAddressableLevelWithAnim(const std::string& sceneRef, const std::function<void()>& onLoadStart);
    void ReloadAddressableLevelWithAnim(const std::function<void()>& onLoadStart);
    void ReturnToMenu();
    void ReturnToMenuWithAnim(const std::function<void()>& onLoadStart);

    // The entry rule: the level index the start-up flags ask for, or -1 for the level select. Consumes the
    // flag it used.
    int TakeEntryLevel();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LoadNow(const std::string& sceneRef);
    void StartLevelAt(int index);

    static inline LoadManager* instance_ = nullptr;
    LevelInfo levelInfo_;
    engine::SceneHandle previousLoadedScene_;
    bool loading_ = false;
};

}  // namespace Quillo::Moravind
