#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace Challenge::PinWood {

// The pin-wood skin chooser: two skins (skin 0, the scene's own, is never offered). A skin is free until
// it was chosen once, then it costs a rewarded video. After two declines of two paid offers a third, free
// trial skin is shown; declining that offer still gives the trial skin for this game.
class UIChooseSkinPinWood : public UICanvas {
public:
    static constexpr const char* kSkinKey = "Skin_Pin_Wood";
    static constexpr const char* kNoThankKey = "No_Thank_PinWood";
    static constexpr const char* kPlacement = "video_skin_pinwood";
    static constexpr int kCharacters = 3;

    engine::Ref<engine::Button> btnSkinOne;
    engine::Ref<engine::Button> btnSkinTwo;
    engine::Ref<engine::Button> btnSkinTrial;
    engine::Ref<engine::Button> btnClose;
    std::vector<engine::Ref<engine::Image>> imgSkinOne;
    std::vector<engine::Ref<engine::Image>> imgSkinTwo;
    std::vector<engine::Ref<engine::Image>> imgSkinTrial;
    engine::Ref<engine::SceneObject> objVideo1;
    engine::Ref<engine::SceneObject> objVideo2;
    int numThemeOne = -1;
    int numThemeTwo = -1;
    int numThemeTrial = -1;
    bool isFreeBtnOne = false;
    bool isFreeBtnTwo = false;
    bool isTrial = false;
    std::vector<std::string> listSpritesLive;  // three per skin: skin n, character j is 3n + j
    std::vector<std::string> listSpritesDie;
    std::vector<int> listSkinFree;
    std::vector<int> listSkinVideo;

    // --- Set by the game ---
    std::function<void(int)> onApply;
    std::function<void()> onClose;

    void Awake() override;
    void Init();
    void OnClickOne() { Choose(numThemeOne, isFreeBtnOne); }
    void OnClickTwo() { Choose(numThemeTwo, isFreeBtnTwo); }
    void OnClickTrial();
    void OnClickNoThanks();
    void OnBackPressed() override { OnClickNoThanks(); }
    int SkinCount() const { return static_cast<int>(listSpritesLive.size()) / kCharacters; }

private:
    void Choose(int skin, bool isFree);
    void Apply(int skin);
    void Close();
    void Fill(const std::vector<engine::Ref<engine::Image>>& images, int skin);
    int Draw(std::vector<int>& from);
    bool closed_ = false;
};

}  // namespace Challenge::PinWood
