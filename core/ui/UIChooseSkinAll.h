#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

// The skin or theme chooser shown before play: two skins drawn from the minigame's set, each free or paid by
// one rewarded video, and after two declines of two paid offers a free trial skin. A skin taken for free is
// offered only for a video afterwards.
class UIChooseSkinAll : public UICanvas {
public:
    bool isNotSound = false;
    engine::Ref<engine::Button> btnSkinOne;
    engine::Ref<engine::Button> btnSkinTwo;
    engine::Ref<engine::Button> btnSkinTrial;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Image> imgSkinOne;
    engine::Ref<engine::Image> imgSkinTwo;
    engine::Ref<engine::Image> imgSkinTrial;
    engine::Ref<engine::SceneObject> objVideo1;
    engine::Ref<engine::SceneObject> objVideo2;
    engine::Ref<engine::SceneObject> parentObj1;
    engine::Ref<engine::SceneObject> parentObj2;
    engine::Ref<engine::SceneObject> parentObjTrail;
    int numThemeOne = -1;
    int numThemeTwo = -1;
    int numThemeTrial = -1;
    std::vector<engine::SpriteRef> spriteSkin;
    bool isUseSpine = false;
    std::vector<std::string> spineSkin;  // template paths of the animated previews
    bool isFreeBtnOne = false;
    bool isFreeBtnTwo = false;
    std::string textVideo = "video_skin_cat_rotate";
    std::string textNameLvl = "cat_rotate";
    std::function<void()> ActionTouchBtn;
    std::function<void()> ActionNoThank;
    int numChooseFinal = -1;
    std::vector<int> listSkinFree;
    std::vector<int> listSkinVideo;
    int startChoose = 1;
    int endChoose = -1;
    int defaultChoose = -1;

    void Init();
    void OnClickBtnOne();
    void OnClickBtnTwo();
    void OnClickBtnTrial();
    void OnClickNoThank();
    void ChangeThemeAll(int numChange);
    void BackTurnOff();
    bool GetTrial() const;
    void SetTrial(int value);
    bool IsTrialShown() const { return trialShown_; }

    void Awake() override;

protected:
    // What a variant of the chooser changes: the name that stands for the minigame in its keys, where the
    // two choices slide and how large they show beside the trial, and whether closing it is reported.
    virtual std::string MinigameName() const;
    float trialSlideX = 355.0f;
    float trialChoiceScale = 1.0f;
    bool reportSelectContent = true;

private:
    void Choose(int skin, bool isFree);
    void Preview(int skin, const engine::Ref<engine::Image>& image,
                 const engine::Ref<engine::SceneObject>& parent);
    void SlideX(const engine::Ref<engine::Button>& button, float x, float delay);
    std::string SkinKey(int skin) const;
    bool trialShown_ = false;
    bool bound_ = false;
};
