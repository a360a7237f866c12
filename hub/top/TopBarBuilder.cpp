/*
 * Creates the object tree of the top bar and hands its parts to the components that animate them.
 * Build adds UiTop first, and the helpers then write the objects they create into its fields.
 * Start positions are read from the components' own fields, so layout and later slides work from
 * the same numbers. The helpers only construct: UiTop::Init must still run before the star count
 * and the avatar button respond. The finished bar is published through the controller as the last
 * step.
 */
#include "hub/top/TopBarBuilder.h"

#include <string>

#include "core/ui/UiController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/data/HubTables.h"
#include "hub/level/UiTopExp.h"
#include "hub/level/UiTopLeftSide.h"
#include "hub/profile/UiAvatar.h"
#include "hub/top/UiTop.h"
#include "hub/ui/HubScreenKit.h"

namespace Pelican::TopBarBuilder {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using Quillo::Minigame::LobbyDecoration::UiTop;
namespace UL = Quillo::Minigame::UserLevel;
using namespace HubScreenKit;

// Stars with the shop button.
void BuildStarsTop(SceneObject* band, UiTop* top) {
    SceneObject* stars =
        UiFactory::AddImage(band, "StarTop", UiPlacement::At({1, 0.5f}, {-40, 0}, {360, 120}),
                            Color(1, 1, 1, 0.85f))
            ->gameObject();
    // The holder is the whole panel, so ToggleTopStar hides the icon, the count and the shop
    // button together.
    top->starTopHolder = stars;
    // This icon is also the target of the flying stars: UiTop::FlyStars reads its world position
    // and moves no star without it.
    top->iconStar =
        Rect(UiFactory::AddImage(stars, "IconStar", UiPlacement::At({0, 0.5f}, {10, 0}, {100, 100}),
                                 "icon_star", kGold)
                 ->gameObject());
    top->txtStarsTop =
        UiFactory::AddLabel(stars, "TxtStars", UiPlacement::Center({10, 0}, {160, 100}), "0", 56);
    top->btnShopStamp = UiFactory::AddButton(stars, "BtnShopStamp",
                                             UiPlacement::At({1, 0.5f}, {-10, 0}, {90, 90}), "+", {}, kPink);
}

// Avatar with its level badge.
void BuildAvatarBadge(SceneObject* band, UiTop* top) {
    SceneObject* avatar =
        UiFactory::AddPanel(band, "Avatar", UiPlacement::At({0, 0.5f}, {30, 0}, {480, 180}));
    top->objAvatar = avatar;
    // The portrait has a holder of its own because PopAvatar scales this object. The level text
    // and the experience bar hang on the outer panel and so keep their size during the pop.
    top->holderBtnAva =
        Rect(UiFactory::AddPanel(avatar, "HolderBtnAva", UiPlacement::At({0, 0.5f}, {0, 0}, {170, 170})));
    SceneObject* holder = top->holderBtnAva->gameObject();
    top->btnAvatar =
        UiFactory::AddButton(holder, "BtnAvatar", UiPlacement::Stretch(), "", {}, Color(1, 1, 1, 1));
    // The background is added before the portrait so that it is drawn beneath it.
    top->bgImgAvatar =
        UiFactory::AddImage(top->btnAvatar->gameObject(), "BgAvatar", UiPlacement::Stretch(6), "");
    top->imgAvatar =
        UiFactory::AddImage(top->btnAvatar->gameObject(), "ImgAvatar", UiPlacement::Stretch(14), "");
    // Neither picture takes touches, so a tap on the portrait reaches the button that carries
    // them.
    top->bgImgAvatar->raycastTarget = false;
    top->imgAvatar->raycastTarget = false;
    // Placed on the holder's top right corner, where it scales along with the portrait.
    // ToggleTopAvatar decides whether it is visible.
    top->notiAvatar = UiFactory::AddImage(holder, "NotiAvatar", UiPlacement::At({1, 1}, {0, 0}, {44, 44}),
                                          Color(1, 0.2f, 0.2f, 1))
                          ->gameObject();
    top->fxAvaStar = holder->CreateChild("FxAvaStar")->AddComponent<engine::ParticleSystem>();
    // The burst must not play when the hub opens; PopAvatar starts it.
    top->fxAvaStar->playOnAwake = false;
    auto* uiAvatar = holder->AddComponent<UL::UiAvatar>();
    uiAvatar->dataAvatars = &HubTables::Avatars();
    uiAvatar->dataFrames = &HubTables::Frames();
    uiAvatar->imgAvatar = top->imgAvatar;
    uiAvatar->imgBgAvatar = top->bgImgAvatar;
    top->uiAvatar = uiAvatar;
    auto* exp = avatar->AddComponent<UL::UiTopExp>();
    exp->txtLvl = UiFactory::AddLabel(avatar, "TxtLvl", UiPlacement::At({0, 0.5f}, {190, 40}, {280, 70}),
                                      "LEVEL 1", 44, engine::TextAnchor::MiddleLeft);
    auto* fillBg = UiFactory::AddImage(avatar, "ExpBar", UiPlacement::At({0, 0.5f}, {190, -30}, {270, 40}),
                                       Color(0.3f, 0.3f, 0.3f, 0.6f));
    exp->imgExpFill = UiFactory::AddImage(fillBg->gameObject(), "ExpFill", UiPlacement::Stretch(),
                                          Color(0.4f, 0.85f, 0.4f, 1));
    // A filled image is drawn up to a fraction of its width, so progress changes the fill and
    // leaves the bar's rectangle alone.
    exp->imgExpFill->type = engine::Image::Type::Filled;
    exp->imgExpFill->fillMethod = engine::Image::FillMethod::Horizontal;
    // Added after the fill as a child of the same bar, which draws the text over it.
    exp->objMax =
        UiFactory::AddLabel(fillBg->gameObject(), "Max", UiPlacement::Stretch(), "MAX", 32)->gameObject();
    top->UiTopExp = exp;
}

// The full-screen blocker while an experience gain plays.
SceneObject* BuildNoInteractPanel(SceneObject* root) {
    // An alpha of 0.01 is practically invisible, yet the image still covers the screen and takes
    // the touches. It is created before the side panels, so they are drawn above it.
    auto* blocker =
        UiFactory::AddImage(root, "NoInteractPanel", UiPlacement::Stretch(), Color(0, 0, 0, 0.01f));
    blocker->gameObject()->SetActive(false);
    return blocker->gameObject();
}

// Right side: the star panel.
void BuildRightSide(SceneObject* root, UiTop* top) {
    // The panel starts at pendingPosX, 700 units right of its anchor at the default value, and
    // slides to activePosX when stars are awarded.
    SceneObject* right =
        UiFactory::AddImage(root, "RightSide", UiPlacement::At({1, 1}, {top->pendingPosX, -300}, {420, 150}),
                            Color(1, 1, 1, 0.95f))
            ->gameObject();
    top->rightSideHolder = Rect(right);
    UiFactory::AddImage(right, "Star", UiPlacement::At({0, 0.5f}, {20, 0}, {100, 100}), "icon_star", kGold);
    top->txtStarsRightSide =
        UiFactory::AddLabel(right, "TxtStars", UiPlacement::Center({40, 0}, {240, 100}), "0", 56);
    top->txtAddedAmount = UiFactory::AddLabel(
        right, "TxtAdded", UiPlacement::Center({0, top->txtPendingPosY}, {240, 70}), "", 44);
    // As a child of the label, the icon rises with the text and disappears when the label is
    // deactivated.
    top->iconAddedAmount =
        UiFactory::AddImage(top->txtAddedAmount->gameObject(), "Icon",
                            UiPlacement::At({1, 0.5f}, {40, 0}, {60, 60}), "icon_star", kGold);
    // Six start places with a tilt, spread in three repeating heights. For i = 4, x is -250 + 400
    // = 150, y is 200 - 40 * 1 = 160 and the angle is -30 + 48 = 18 degrees; the angles run from
    // -30 to 30.
    for (int i = 0; i < 6; ++i) {
        auto* preset = UiFactory::AddPanel(
            root, "StarPreset" + std::to_string(i),
            UiPlacement::Center({-250.0f + 100.0f * i, 200.0f - 40.0f * (i % 3)}, {10, 10}));
        preset->transform()->setLocalEulerAngles({0, 0, -30.0f + 12.0f * i});
        top->arrPresetPos.push_back(Rect(preset));
        // The star hangs on the root, not on the panel, so the panel's slide does not drag it
        // along. Both lists grow in the same loop, which gives each star index a preset to start
        // from.
        auto* star = UiFactory::AddImage(root, "MovingStar" + std::to_string(i),
                                         UiPlacement::Center({0, 0}, {80, 80}), "icon_star", kGold);
        star->raycastTarget = false;
        star->gameObject()->SetActive(false);
        top->arrMovingStars.push_back(Rect(star->gameObject()));
    }
}

// Left side: the experience panel.
UL::UiTopLeftSide* BuildLeftSide(SceneObject* root, SceneObject* blocker) {
    // The component comes first because the panel and the label below take their start positions
    // from its fields. It sits on the same root object as UiTop.
    auto* left = root->AddComponent<UL::UiTopLeftSide>();
    left->noInteractPanel = blocker;
    SceneObject* leftPanel =
        UiFactory::AddImage(root, "LeftSide", UiPlacement::At({0, 1}, {left->pendingPosX, -300}, {460, 150}),
                            Color(1, 1, 1, 0.95f))
            ->gameObject();
    left->leftSideHolder = Rect(leftPanel);
    left->txtLevelLeft =
        UiFactory::AddLabel(leftPanel, "TxtLevel", UiPlacement::At({0, 0.5f}, {20, 0}, {100, 100}), "1", 56);
    auto* barBg = UiFactory::AddImage(leftPanel, "Bar", UiPlacement::At({0, 0.5f}, {140, 0}, {280, 44}),
                                      Color(0.3f, 0.3f, 0.3f, 0.6f));
    left->expFill =
        UiFactory::AddImage(barBg->gameObject(), "Fill", UiPlacement::Stretch(), Color(0.4f, 0.85f, 0.4f, 1));
    left->expFill->type = engine::Image::Type::Filled;
    left->expFill->fillMethod = engine::Image::FillMethod::Horizontal;
    left->iconExp = Rect(UiFactory::AddImage(barBg->gameObject(), "IconExp",
                                             UiPlacement::At({0, 0.5f}, {0, 0}, {70, 70}), "icon_exp")
                             ->gameObject());
    left->txtAddedAmount = UiFactory::AddLabel(
        leftPanel, "TxtAdded", UiPlacement::Center({0, left->txtPendingPosY}, {240, 70}), "", 44);
    left->iconAddedAmount = UiFactory::AddImage(left->txtAddedAmount->gameObject(), "Icon",
                                                UiPlacement::At({1, 0.5f}, {40, 0}, {60, 60}), "icon_exp");
    // Five start places in two alternating heights: for i = 3, x is -200 + 300 = 100 and y is 100
    // + 30 * 1 = 130.
    for (int i = 0; i < 5; ++i) {
        auto* preset = UiFactory::AddPanel(
            root, "ExpPreset" + std::to_string(i),
            UiPlacement::Center({-200.0f + 100.0f * i, 100.0f + 30.0f * (i % 2)}, {10, 10}));
        left->arrPresetPos.push_back(Rect(preset));
        auto* icon = UiFactory::AddImage(root, "MovingExp" + std::to_string(i),
                                         UiPlacement::Center({0, 0}, {70, 70}), "icon_exp");
        icon->raycastTarget = false;
        // Inactive until an experience gain needs it, like the stars on the other side.
        icon->gameObject()->SetActive(false);
        left->arrMovingExp.push_back(Rect(icon->gameObject()));
    }
    return left;
}

}  // namespace

void Build(SceneObject* canvas, UI::UiController& ui) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "UiTop", 10);
    UiFactory::Place(root, UiPlacement::Stretch());
    // The component has to exist before the helpers run, since they read its positions and store
    // their objects in it.
    auto* top = root->AddComponent<UiTop>();
    top->dataAvatars = &HubTables::Avatars();
    SceneObject* band = UiFactory::AddPanel(root, "Band", UiPlacement::Band(1.0f, 220.0f));
    BuildStarsTop(band, top);
    BuildAvatarBadge(band, top);
    // Built ahead of the left side, which receives it as its noInteractPanel.
    SceneObject* blocker = BuildNoInteractPanel(root);
    BuildRightSide(root, top);
    top->UiTopLeftSide = BuildLeftSide(root, blocker);
    ui.UiTop = top;
}

}  // namespace Pelican::TopBarBuilder
