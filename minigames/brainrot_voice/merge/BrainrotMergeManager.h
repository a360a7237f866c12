#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/merge/MergeThemeData.h"

namespace engine {
class Image;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Minigame::MergeBrainrot {

class ShopBrainrot;
class TabBrainrotBG;
class TabBrainrotThemes;
class UILobbyBrainrot;

// The brainrot merge theme manager: applies the chosen background and piece theme to the game, starts the
// first visit directly and later visits from the lobby, and shows the shop's notification dots.
class BrainrotMergeManager : public engine::Component {
public:
    static engine::Ref<BrainrotMergeManager> Ins;

    DataBrainrotMerge dataBrainrotMerge;
    engine::Ref<UILobbyBrainrot> uiLobbyBrainrot;
    engine::Ref<ShopBrainrot> shopPanel;
    int themeNow = 0;
    int themeChange = 0;
    std::vector<float> numScaleImageNext;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderersBG;
    engine::Ref<engine::Image> imgBoard;
    engine::Ref<engine::Image> imgBtn_1;
    engine::Ref<engine::Image> imgBtn_4;
    std::vector<engine::Ref<engine::Image>> imgTut;
    engine::Ref<engine::Image> imgTutMerge;
    std::vector<engine::Ref<engine::SceneObject>> objNoti;
    engine::Ref<TabBrainrotBG> tabBrainrotBG;
    engine::Ref<TabBrainrotThemes> tabBrainrotThemes;

    int GetBGNow() const;
    int GetThemeNow() const;
    void ChangeBG(int index);
    void SetThemeNow(int index);
    void ChangeTheme(int index) { themeChange = index; }
    void ChangeThemeNow();
    void CheckChangeThemeNow();
    std::string GetThemeNowText() const;
    void ShowUIIngame();
    void CheckNoti();
    void ShowNoti(bool isShow);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int ClampTheme(int index) const;
};

}  // namespace Minigame::MergeBrainrot
