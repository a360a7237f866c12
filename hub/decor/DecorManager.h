#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace Quillo::Minigame::LobbyDecoration {

// The decoration room's controller as the hub's tab bar sees it: opening and closing the room and the
// chapter questions behind the decoration badge. The room has no chapters until its catalogue is added.
class DecorManager : public engine::Component {
public:
    static DecorManager* Instance();

    engine::Ref<engine::SceneObject> roomView;

    void Awake() override;
    void OnDestroy() override;
    void Toggle(bool isOn);
    void InitializeUi() { isInitUi_ = true; }
    bool IsInitUi() const { return isInitUi_; }
    bool IsOpen() const { return isOpen_; }

    int ChapterCount() const { return 0; }
    bool IsAllChapterUnlocked() const { return true; }
    int LatestUnlockedChapter() const { return ChapterCount() - 1; }
    bool IsAllObjectsUnlocked(int chapterIndex) const;
    bool IsAbleToUnlockAtLeastOneObject(int chapterIndex) const;

private:
    bool isInitUi_ = false;
    bool isOpen_ = false;
};

}  // namespace Quillo::Minigame::LobbyDecoration
