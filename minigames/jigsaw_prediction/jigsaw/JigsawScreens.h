#pragma once

#include <array>
#include <string>

#include "core/ui/UICanvas.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"
#include "hub/chooser/ItemScroller.h"

namespace engine {
class Button;
class Camera;
class Image;
class SceneObject;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Pelican {
class ScrollerControllerCustom;
}

namespace Minigame::Tessarine {

// The in-game bar of the jigsaw: level label, back, replay and the two booster buttons.
class UIIngameTessaro : public UICanvas {
public:
    engine::Ref<engine::Button> btnBack, btnReplay, btnHint1, btnHint2;
    engine::Ref<engine::Text> textLevel;

    void InitLevel(int indexLevel);
    void ShowButton();
    void HindButton();
    void ShowTextLevel();
    void HindTextLevel();
};

// The hard-level notice.
class UIHardLevel : public UICanvas {
public:
    static constexpr float kShowSeconds = 1.5f;
    engine::Ref<engine::Image> image;  // the notice's picture
    // Shows the notice (which wakes its object) and hides it after a moment.
    void ShowAndDelay();
    engine::Routine ShowAndDelayHidden();
};

// The first-time hand that drags slice 1 from slot 2 to slot 1, and the tutorial text.
class UITutorial : public UICanvas {
public:
    // Interface units the hand sits above the slots, and the arrow above the hand's path.
    static constexpr float kRaise = 100.0f;
    engine::Ref<engine::SceneObject> tutTransform;      // the hand (world)
    engine::Ref<engine::SceneObject> arrowRect;         // the arrow (world)
    engine::Ref<engine::SceneObject> image;             // the card the hand carries, shown on the way out
    engine::Ref<engine::SceneObject> text;              // the tutorial text
    engine::Ref<engine::SpriteRenderer> imageTutorial;  // the picture on the carried card
    bool isStartTutorial = false;
    bool isMove = false;
    engine::Vector3 pos1, pos2;
    // The camera the hand and the arrow are seen through: it turns interface units into world units.
    engine::Ref<engine::Camera> worldCamera;

    void StartTutorial(engine::Vector3 slot1, engine::Vector3 slot2, engine::Vector2 size,
                       engine::SpriteRef slice);
    void SetArrow();
    void StopTutorial();
    void HindText();
    void Update() override;

    // World units to an interface unit of the tutorial's canvas, seen through `worldCamera`.
    float WorldPerUnit() const;

private:
    engine::TweenHandle move_;
};

// A short notice; a second one while one shows is dropped.
class UINoif : public engine::Component {
public:
    static constexpr float kShowSeconds = 2.0f;
    engine::Ref<engine::SceneObject> _noif;
    engine::Ref<engine::Text> _textNoif;
    bool flag = false;
    void ShowNoif(const std::string& text);

private:
    engine::Routine ShowNoifDelay(std::string text);
};

// The praise of a growing group: the like icon now and then.
class UIPraise : public UICanvas {
public:
    engine::Ref<engine::SceneObject> iconLike;  // world
    void AnimShowPraise(int) {}
    void ShowPraise(int) {}
    void AnimShowLike(engine::Vector3 position);

private:
    engine::Routine LikeRoutine(engine::Vector3 position);
    engine::RoutineHandle like_;
};

// A card of the picture menu: the level number on its back, or the level's picture once it is won.
class PieceMenu : public engine::Component {
public:
    engine::Ref<engine::Image> imagePieceMenu;
    engine::Ref<engine::Image> imageBoderMenu;
    engine::Ref<engine::Text> textLevelMenu;
    engine::SpriteRef backCard;

    void SetImagePieceMenu(const engine::SpriteRef& sprite);
    void ShowTextLevel(int level);
    void ResetBackCard();
};

// The menu between levels: the chapter's 5 x 5 cards, Play, the collection and the level label.
class UIMainMenuTessarine : public UICanvas {
public:
    engine::Ref<engine::Button> btnPlay, btnCollection;
    engine::Ref<engine::Text> textMeshProUGUI;
    bool playsRandomLevel = false;

    void LoadLevel(int indexLevel, bool hardLevel);
    void OnClickPlay();
    void OnClickPlayRandomLevel();
    void OnClickCollection();
    void ShowButton();
    void HideButton();
};

// A chapter cell of the collection list.
class ItemCollection : public Pelican::ItemScroller {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> btnView;
    engine::Ref<engine::Text> _text, _textLevel;
    engine::Ref<engine::SceneObject> _lockImage;
    engine::SpriteRef spriteLock;
    int chapter = -1;

    void Init(int index) override;
};

// The collection of finished chapters, and the full-size view of one.
class UICollection : public UICanvas {
public:
    engine::Ref<engine::Image> imageViewCollection;
    engine::Ref<engine::SceneObject> panelCollection;
    engine::Ref<engine::Button> buttonCloseCollection, btnClose;
    engine::Ref<Pelican::ScrollerControllerCustom> scroller;

    void Show(bool isShown, bool isShowAni) override;
    void ShowViewCollection(const engine::SpriteRef& sprite, const std::string& name);
    void Close();

private:
    bool listShown_ = false;
};

// The two timed booster hints.
class UIIntroBooster : public UICanvas {
public:
    engine::Ref<engine::SceneObject> intro1, intro2;
    void StartIntroBoosterImageController() { StartCoroutine(Intro(intro1, "IntroBoosterImageController")); }
    void StartIntroBoosterSwapTruePosition() {
        StartCoroutine(Intro(intro2, "IntroBoosterSwapTruePosition"));
    }
    void HindAll();

private:
    engine::Routine Intro(engine::Ref<engine::SceneObject> hint, std::string key);
};

}  // namespace Minigame::Tessarine
