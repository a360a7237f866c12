/*
 * Declares the component behind the profile tab. Its public references are filled from outside
 * before Start runs, and the methods skip those that are null.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "hub/avatar/ButtonTabAvatar.h"

struct D_Avatars;
struct D_Frames;
class ItemChooseAvatar;
class ItemChooseFrames;
namespace engine {
class InputField;
class SceneObject;
}  // namespace engine

namespace Quillo::Minigame::UserLevel {

class UiAvatar;

// The values are positions in arrButtonTabs and arrContents, so both lists must hold the avatar
// entry first and the frame entry second.
enum class TabType : int { AVATAR = 0, FRAME = 1 };

// The profile tab: the player's name (at most 8 characters), the equipped avatar and frame, and the
// avatar and frame lists.
class UIProfile : public engine::Component {
public:
    static constexpr int kNameLimit = 8;

    // Catalogues are borrowed, not owned. While one is null, the matching refresh method returns
    // early and leaves its cells untouched.
    const D_Avatars* dataAvatars = nullptr;
    const D_Frames* dataFrames = nullptr;
    std::vector<ButtonTabAvatar> arrButtonTabs;
    std::vector<engine::Ref<engine::SceneObject>> arrContents;
    std::vector<engine::Ref<ItemChooseAvatar>> arrAvatars;
    std::vector<engine::Ref<ItemChooseFrames>> arrFrames;
    engine::Ref<UiAvatar> uiAvatar;
    engine::Ref<engine::InputField> inputFieldName;

    void Start() override;
    void OnTabOn(TabType tabType);
    void OnRefreshAvatar() { OnTabOn(TabType::AVATAR); }
    void OnRefreshFrame() { OnTabOn(TabType::FRAME); }
    void InitName();
    void OnEndChangeName(const std::string& name);
    void RefreshAvatar();
    void RefreshFrame();
};

}  // namespace Quillo::Minigame::UserLevel
