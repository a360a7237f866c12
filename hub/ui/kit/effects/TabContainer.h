#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"

// One tab of a tab strip: shows its page when it is the current tab, building the page the first time.
class TabContainer : public engine::Component {
public:
    int id = 0;
    engine::Ref<engine::SceneObject> subScene;
    engine::TemplateRegistry::Factory subScenePrefab;
    engine::Ref<engine::SceneObject> selected;
    engine::Ref<engine::SceneObject> notSelected;

    void UpdateView(bool isCurrent, int tabId, engine::SceneObject* content);
    void InitTab() {}
};
