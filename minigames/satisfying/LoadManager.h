#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// The satisfying-task collection's loader: the task being played. It exists only while the collection's
// scene is loaded.
class LoadManager : public engine::Component {
public:
    struct LevelInfo {
        std::string levelId;  // decimal index of the task
    };

    static LoadManager* Instance() { return instance_.get(); }

    LevelInfo levelInfo;

    void Awake() override { instance_ = this; }

private:
    static inline engine::Ref<LoadManager> instance_;
};
