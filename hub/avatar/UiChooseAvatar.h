#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "hub/avatar/ButtonTabAvatar.h"

struct D_Avatars;
namespace engine {
class Button;
class SceneObject;
}  // namespace engine
namespace Quillo::Minigame::UserLevel {
class ContentLevel;
class UIProfile;
}  // namespace Quillo::Minigame::UserLevel

enum class TabType : int { PROFILE = 0, LEVEL = 1 };

// The profile screen with its PROFILE tab (name, avatar, frame) and its LEVEL tab (the level road).
class UiChooseAvatar : public UICanvas {
public:
    engine::Ref<engine::Button> btnClose;
    const D_Avatars* dataAvatars = nullptr;
    engine::Ref<Quillo::Minigame::UserLevel::ContentLevel> contentLevel;
    std::vector<ButtonTabAvatar> arrButtonTabs;
    std::vector<engine::Ref<engine::SceneObject>> arrContents;
    engine::Ref<engine::SceneObject> notiLevel;
    engine::Ref<Quillo::Minigame::UserLevel::UIProfile> uIProfile;

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    void Refresh();
    void OnTabOn(TabType tabType);
    bool IsCanUnlockAvatar() const;
    static bool IsCheckedLevel();
    static void SetCheckedLevel();
};
