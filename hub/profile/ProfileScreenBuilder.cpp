/*
 * Builds the profile window in code: a PROFILE page with avatar, name field and cosmetic lists,
 * and a LEVEL page with a scrolling road of nodes. Build creates the window and hands it to
 * helpers that add scene objects and store references to them in the screen's components. Tabs and
 * pages are paired by their position in parallel arrays, so both must be filled in the same order.
 * Data tables are attached before the parts that read them, and the finished screen is given to
 * the UI controller last.
 */
#include "hub/profile/ProfileScreenBuilder.h"

#include <string>

#include "core/ui/UiController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/avatar/CosmeticCellBuilder.h"
#include "hub/avatar/ItemChooseAvatar.h"
#include "hub/avatar/ItemChooseFrames.h"
#include "hub/avatar/UiChooseAvatar.h"
#include "hub/data/HubLevelData.h"
#include "hub/data/HubTables.h"
#include "hub/level/ContentLevel.h"
#include "hub/level/ItemContentLevel.h"
#include "hub/level/ItemDisplayReward.h"
#include "hub/profile/UIProfile.h"
#include "hub/profile/UiAvatar.h"
#include "hub/ui/HubScreenKit.h"

namespace Pelican::ProfileScreenBuilder {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
namespace UL = Quillo::Minigame::UserLevel;
using namespace HubScreenKit;

// The side of a frame's art, a little larger than the avatar it rings.
constexpr float kFrameSide = 250.0f;

// The PROFILE and LEVEL tabs on top of the window, with the LEVEL tab's notice dot.
void BuildScreenTabs(SceneObject* window, UiChooseAvatar* screen) {
    const char* tabNames[] = {"PROFILE", "LEVEL"};
    for (int i = 0; i < 2; ++i) {
        // The tabs sit at x = -220 and x = 220. Being 400 wide, they leave a gap of 40 between
        // them.
        auto* btn = UiFactory::AddButton(window, std::string("Tab") + tabNames[i],
                                         UiPlacement::At({0.5f, 1}, {-220.0f + 440.0f * i, -150}, {400, 100}),
                                         tabNames[i]);
        ButtonTabAvatar tab;
        tab.buttonChoose = btn;
        // The order matters to code that picks a visual by index: the normal look is 0 and the
        // selected look is 1.
        tab.arrVisuals = {
            UiFactory::AddImage(btn->gameObject(), "Normal", UiPlacement::Stretch(), Color(1, 1, 1, 0.2f))
                ->gameObject(),
            UiFactory::AddImage(btn->gameObject(), "Selected", UiPlacement::Stretch(),
                                Color(0.86f, 0.39f, 0.56f, 0.5f))
                ->gameObject()};
        // Both visuals cover the whole button, so they are kept out of hit testing and cannot take
        // its taps.
        for (auto& v : tab.arrVisuals) v->GetComponent<engine::Image>()->raycastTarget = false;
        screen->arrButtonTabs.push_back(tab);
    }
    // Index 1 is the LEVEL tab made by the loop above, so this has to come after it.
    screen->notiLevel =
        UiFactory::AddImage(screen->arrButtonTabs[1].buttonChoose->gameObject(), "NotiLevel",
                            UiPlacement::At({1, 1}, {0, 0}, {44, 44}), Color(1, 0.2f, 0.2f, 1))
            ->gameObject();
}

// The player's avatar and the name field.
void BuildProfileHeader(SceneObject* profileContent, UL::UIProfile* profile) {
    // Expects the profile's data tables to be set already: the frame names are read from
    // dataFrames below without a null check.
    SceneObject* face =
        UiFactory::AddPanel(profileContent, "Avatar", UiPlacement::At({0, 1}, {40, -240}, {240, 240}));
    auto* uiAvatar = face->AddComponent<UL::UiAvatar>();
    uiAvatar->dataAvatars = profile->dataAvatars;
    uiAvatar->dataFrames = profile->dataFrames;
    uiAvatar->imgBgAvatar = UiFactory::AddImage(face, "Bg", UiPlacement::Stretch(), "");
    uiAvatar->imgAvatar = UiFactory::AddImage(face, "Avatar", UiPlacement::Stretch(16), "");
    // The frame and its mask are shown at their sprites' own size, centred on the avatar: the frame art
    // rings the avatar, and the mask only shapes it (it draws nothing of its own).
    auto& sprites = engine::SpriteLibrary::Of(face->engine());
    for (const auto* names : {&profile->dataFrames->arrFrames, &profile->dataFrames->arrFramesMask})
        for (const std::string& name : *names)
            if (!sprites.Contains(name)) {
                engine::Sprite frame(name, {kFrameSide, kFrameSide});
                frame.color = Color(0.85f, 0.62f, 0.2f, 1);
                sprites.Register(frame);
            }
    uiAvatar->imgMaskFrame =
        UiFactory::AddImage(face, "Mask", UiPlacement::Center({0, 0}, {kFrameSide, kFrameSide}), "");
    uiAvatar->imgMaskFrame->color = Color(1, 1, 1, 0);
    uiAvatar->imgFrame =
        UiFactory::AddImage(face, "Frame", UiPlacement::Center({0, 0}, {kFrameSide, kFrameSide}), "");
    profile->uiAvatar = uiAvatar;
    auto* nameBox = UiFactory::AddImage(profileContent, "InputName",
                                        UiPlacement::At({0, 1}, {320, -300}, {560, 110}), Color(1, 1, 1, 1));
    auto* field = nameBox->gameObject()->AddComponent<engine::InputField>();
    // The field writes into this label, so it is created as a child of the box, inset by 10.
    field->textComponent =
        UiFactory::AddLabel(nameBox->gameObject(), "Text", UiPlacement::Stretch(10), "", 48);
    field->targetGraphic = nameBox;
    // The limit comes from UIProfile, so the field and the profile code share one value.
    field->characterLimit = UL::UIProfile::kNameLimit;
    profile->inputFieldName = field;
}

// The AVATARS and FRAMES tabs over the two lists.
void BuildListTabs(SceneObject* profileContent, UL::UIProfile* profile) {
    const char* listTabs[] = {"AVATARS", "FRAMES"};
    for (int i = 0; i < 2; ++i) {
        auto* btn = UiFactory::AddButton(profileContent, std::string("Tab") + listTabs[i],
                                         UiPlacement::At({0.5f, 1}, {-220.0f + 440.0f * i, -495}, {400, 90}),
                                         listTabs[i]);
        // Unlike the window's tabs, these get no separate visuals; arrVisuals stays empty, and
        // code that walks it must allow for that.
        ButtonTabAvatar tab;
        tab.buttonChoose = btn;
        profile->arrButtonTabs.push_back(tab);
    }
}

// The avatar list and the frame list, one cell per cosmetic.
void BuildCosmeticLists(SceneObject* profileContent, UL::UIProfile* profile) {
    SceneObject* avatarList =
        UiFactory::AddPanel(profileContent, "ListAvatars", UiPlacement::At({0.5f, 0}, {0, 20}, {900, 820}));
    SceneObject* frameList =
        UiFactory::AddPanel(profileContent, "ListFrames", UiPlacement::At({0.5f, 0}, {0, 20}, {900, 820}));
    // The lists overlap exactly, so only one should be visible at a time. Their order matches the
    // tabs: avatars at 0, frames at 1.
    profile->arrContents = {avatarList, frameList};
    // Sixteen cells fill a grid of four columns, with the remainder giving the column and the
    // quotient the row. Cell 5 lands in column 1, row 1, at x = 240 and y = -220. The grid spans
    // 850 by 790, which fits the 900 by 820 panel; a fifth row would not.
    for (int i = 0; i < 16; ++i)
        profile->arrAvatars.push_back(CosmeticCellBuilder::Build<ItemChooseAvatar>(
            avatarList, "Avatar" + std::to_string(i), {20.0f + 220.0f * (i % 4), -20.0f - 200.0f * (i / 4)},
            {190, 190}));
    // Frames use the same grid as avatars, so a change to the spacing or cell size belongs in both
    // loops.
    for (int i = 0; i < 16; ++i)
        profile->arrFrames.push_back(CosmeticCellBuilder::Build<ItemChooseFrames>(
            frameList, "Frame" + std::to_string(i), {20.0f + 220.0f * (i % 4), -20.0f - 200.0f * (i / 4)},
            {190, 190}));
}

// PROFILE content: name, avatar and the avatar and frame lists.
SceneObject* BuildProfileContent(SceneObject* window, UiChooseAvatar* screen) {
    SceneObject* profileContent = UiFactory::AddPanel(window, "ContentProfile", UiPlacement::Stretch(30));
    auto* profile = profileContent->AddComponent<UL::UIProfile>();
    // The tables must be in place before BuildProfileHeader, which copies the pointers to the
    // avatar view and reads the frame names.
    profile->dataAvatars = &HubTables::Avatars();
    profile->dataFrames = &HubTables::Frames();
    BuildProfileHeader(profileContent, profile);
    BuildListTabs(profileContent, profile);
    BuildCosmeticLists(profileContent, profile);
    screen->uIProfile = profile;
    return profileContent;
}

// The rewards a level node shows (avatars and frames the level gives).
void BuildNodeRewards(UL::ItemContentLevel* node) {
    // Needs newAvaHolder to exist. Three slots of 160 at a step of 180 span 520, which fits the
    // holder's width of 560; a fourth would run over.
    for (int k = 0; k < 3; ++k) {
        SceneObject* slot = UiFactory::AddPanel(node->newAvaHolder.get(), "Reward" + std::to_string(k),
                                                UiPlacement::At({0, 0.5f}, {180.0f * k, 0}, {160, 160}));
        auto* reward = slot->AddComponent<UL::ItemDisplayReward>();
        reward->imgBg = UiFactory::AddImage(slot, "Bg", UiPlacement::Stretch(), "");
        reward->imgIcon = UiFactory::AddImage(slot, "Icon", UiPlacement::Stretch(12), "");
        node->arrItemsDisplayRewards.push_back(reward);
    }
}

// One node of the level road.
UL::ItemContentLevel* BuildLevelNode(SceneObject* content, int i) {
    // Nodes go down the road at a step of 260: node 0 is at y = -40 and node 2 at y = -560. With a
    // height of 240, neighbours are 20 apart.
    SceneObject* nodeObj =
        UiFactory::AddPanel(content, "Node" + std::to_string(i),
                            UiPlacement::At({0.5f, 1}, {0, -40.0f - 260.0f * i}, {860, 240}));
    auto* node = nodeObj->AddComponent<UL::ItemContentLevel>();
    node->dataAvatar = &HubTables::Avatars();
    node->dataTexture = &HubLevelData();
    // The order is last, first, then the ones between, so an index into this array is not a
    // position on the road.
    node->arrSpriteBorder = {"node_border_last", "node_border_first", "node_border"};
    node->imgNodeBorder = UiFactory::AddImage(nodeObj, "Border",
                                              UiPlacement::At({0, 0.5f}, {20, 0}, {130, 130}), "node_border");
    node->imgNodeYellow =
        UiFactory::AddImage(nodeObj, "Yellow", UiPlacement::At({0, 0.5f}, {35, 0}, {100, 100}), kGold)
            ->gameObject();
    node->txtLevel =
        UiFactory::AddLabel(nodeObj, "TxtLevel", UiPlacement::At({0, 0.5f}, {35, 0}, {100, 100}), "", 48);
    node->xpBar = UiFactory::AddImage(nodeObj, "XpBar", UiPlacement::At({0, 0}, {75, -120}, {24, 140}),
                                      Color(0.3f, 0.3f, 0.3f, 0.6f))
                      ->gameObject();
    node->xpFill =
        UiFactory::AddImage(node->xpBar.get(), "Fill", UiPlacement::Stretch(), Color(0.4f, 0.85f, 0.4f, 1));
    // The filled type lets the bar show part of its image along the vertical axis, in step with
    // the road's direction.
    node->xpFill->type = engine::Image::Type::Filled;
    node->xpFill->fillMethod = engine::Image::FillMethod::Vertical;
    node->xpFill->fillOrigin = 1;
    // The two markers are 260 apart, the same as the step between nodes, so this node's end marker
    // falls on the next node's start marker. Changing the step means changing this distance too.
    node->barStartPoint =
        Rect(UiFactory::AddPanel(nodeObj, "BarStart", UiPlacement::At({0, 0}, {140, 0}, {4, 4})));
    node->barEndPoint =
        Rect(UiFactory::AddPanel(nodeObj, "BarEnd", UiPlacement::At({0, 0}, {140, -260}, {4, 4})));
    // The bubble begins at the same place as the start marker.
    auto* bubble = UiFactory::AddImage(nodeObj, "Bubble", UiPlacement::At({0, 0}, {140, 0}, {90, 70}), kPink);
    node->currentLevelBubble = Rect(bubble->gameObject());
    node->currentLevel = UiFactory::AddLabel(bubble->gameObject(), "Text", UiPlacement::Stretch(), "", 40);
    // This holder and newAvaHolder below take up the same rectangle, so their contents would
    // overlap if both were shown with something in them.
    node->newGameHolder =
        UiFactory::AddPanel(nodeObj, "NewGame", UiPlacement::At({0, 0.5f}, {260, 0}, {560, 220}));
    node->iconNewGame = UiFactory::AddImage(node->newGameHolder.get(), "Icon",
                                            UiPlacement::At({0, 0.5f}, {0, 0}, {180, 180}), "");
    node->txtNameGame = UiFactory::AddLabel(node->newGameHolder.get(), "Name",
                                            UiPlacement::At({0, 0.5f}, {200, 0}, {360, 200}), "", 34);
    node->newAvaHolder =
        UiFactory::AddPanel(nodeObj, "NewAvatar", UiPlacement::At({0, 0.5f}, {260, 0}, {560, 220}));
    // Comes after newAvaHolder is assigned, because the reward slots become its children.
    BuildNodeRewards(node);
    node->unlockedObject =
        UiFactory::AddLabel(nodeObj, "Received", UiPlacement::At({1, 0.5f}, {-10, 0}, {160, 60}), "DONE", 34)
            ->gameObject();
    return node;
}

// LEVEL content: the level road.
UL::ContentLevel* BuildLevelContent(SceneObject* window) {
    SceneObject* levelContent = UiFactory::AddPanel(window, "ContentLevel", UiPlacement::Stretch(30));
    auto* road = levelContent->AddComponent<UL::ContentLevel>();
    road->dataPlayerLevel = &HubTables::PlayerLevel();
    // The scroll area is vertical only. Its content height is the node count times the step, 8 *
    // 260 = 2080, seen through a window 1200 tall. The count here, the loop below and the step in
    // BuildLevelNode have to change together.
    engine::ScrollRect* scroll =
        UiFactory::AddScrollView(levelContent, "Scroll", UiPlacement::At({0.5f, 0}, {0, 20}, {900, 1200}),
                                 false, true, {900, 8 * 260.0f});
    road->scrollbar = scroll;
    SceneObject* content = UiFactory::ContentOf(scroll);
    for (int i = 0; i < 8; ++i) {
        // Nodes are stored from the top down, so an index in arrItems is also the node's place on
        // the road.
        road->arrItems.push_back(BuildLevelNode(content, i));
    }
    return road;
}

}  // namespace

// Puts the whole screen together under the canvas. The helpers rely on this order: the window
// comes first as the parent, then the tabs, then the two pages.
void Build(SceneObject* canvas, UI::UiController& ui) {
    auto* screen = Screen<UiChooseAvatar>(canvas, "UiChooseAvatar", 20);
    screen->dataAvatars = &HubTables::Avatars();
    SceneObject* window = Window(screen->gameObject(), {980, 1500}, "PROFILE");
    screen->btnClose = CloseButton(window);
    BuildScreenTabs(window, screen);
    SceneObject* profileContent = BuildProfileContent(window, screen);
    UL::ContentLevel* road = BuildLevelContent(window);
    // Matches the order of the tabs, PROFILE then LEVEL; swapping the entries would make each tab
    // open the other's page.
    screen->arrContents = {profileContent, road->gameObject()};
    screen->contentLevel = road;
    // The controller gets the screen only once every reference is filled in, so it is never handed
    // a half-built one.
    ui.UiChooseAvatar = screen;
}

}  // namespace Pelican::ProfileScreenBuilder
