#pragma once

#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace Quillo::Minigame::LobbyDecoration {

class ChapterController;
class InteractManager;
class UiLobbyDecoration;
class UiDecorBuild;
class UiDecorStory;
class UiUnlockNewChapter;
class UiNotEnoughStars;
class UiPopupChapterReward;
class UiOpenChapterReward;
struct D_ChapterInfo;

// The decoration room's controller: which chapter is on show, the chapter and object questions of the
// screens and the tab bar, and the room's screens.
class DecorManager : public engine::Component {
public:
    static DecorManager* Instance();

    engine::Ref<InteractManager> interactManager;
    std::vector<engine::Ref<ChapterController>> arrChapters;
    engine::Ref<UiLobbyDecoration> uiLobbyDecoration;
    engine::Ref<UiDecorBuild> uiDecorBuild;
    engine::Ref<UiDecorStory> uiDecorStory;
    engine::Ref<UiUnlockNewChapter> uiUnlockNewChapter;
    engine::Ref<UiNotEnoughStars> uiNotEnoughStars;
    engine::Ref<UiPopupChapterReward> uiPopupChapterReward;
    engine::Ref<UiOpenChapterReward> uiOpenChapterReward;
    engine::Ref<engine::ParticleSystem> fxFireworks;
    // The room's world objects (the chapters under it), shown with the tab.
    engine::Ref<engine::SceneObject> roomView;

    ChapterController* Chapter() const { return currentChapter.get(); }
    const std::vector<engine::Ref<ChapterController>>& ListChapters() const { return arrChapters; }
    const D_ChapterInfo* ChapterData(int index) const;

    void Awake() override;
    void OnDestroy() override;
    void Toggle(bool isOn);
    void DisableUi();
    void Initialize();
    void ChangeChapter(int index);
    void InitializeUi();
    bool IsInitUi() const { return isInitUi_; }
    bool IsOpen() const { return isOpen_; }

    int ChapterCount() const { return static_cast<int>(arrChapters.size()); }
    bool IsAllChapterUnlocked() const;
    bool IsAllObjectsUnlocked(int index) const;
    int GetLatestUnlockedChapter() const;
    int LatestUnlockedChapter() const { return GetLatestUnlockedChapter(); }
    int GetNextChapter() const;
    bool IsAbleToUnlockAtLeastOneObject(int chapterIndex) const;
    // The current purchase group: the first group with an object not bought, else group 0 (empty when the
    // chapter has no groups).
    static std::vector<int> GetObjectsToDisplay(int chapterIndex,
                                                const std::vector<std::vector<int>>& unlockOrder);

    void CoroutineDelayedCall(float delayTime, std::function<void()> callback);
    void ToggleInteractableUi(bool isOn);
    void EnableFireworks();
    void DisableFireworks();
    static bool IsNewVersion(int version);
    static void SetNewVersion(int version);

private:
    engine::Routine DelayedCall(float delayTime, std::function<void()> callback);
    void ShowOnly(ChapterController* chapter);

    engine::Ref<ChapterController> currentChapter;
    bool isInitUi_ = false;
    bool isOpen_ = false;
};

}  // namespace Quillo::Minigame::LobbyDecoration
