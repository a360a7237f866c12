/*
 * Builds four hidden screens in code: three end panels that share one backdrop-and-title helper,
 * and an indicator that makes its own sub-canvas. Each builder creates its widgets, wires them
 * into the screen component's fields and then stores that component in match.screens. Nothing here
 * opens a screen or attaches a button handler, and the coin, payback and distance labels start
 * empty.
 */
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/legacy/ForceBar.h"
#include "minigames/soccer/pvp/PvpGameplayManager.h"
#include "minigames/soccer/pvp/PvpSceneBuilder.h"
#include "minigames/soccer/pvp/UiIndicator.h"
#include "minigames/soccer/pvp/Ui_PvpDraw.h"
#include "minigames/soccer/pvp/Ui_PvpLose.h"
#include "minigames/soccer/pvp/Ui_PvpWin.h"

// The match's own win, lose and draw panels and its indicator. The match ends through the shared end
// screens; these wait hidden for whatever opens them.

namespace SoccerPvp {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using namespace Pelican::VintorSoccer;

const Color kPanel{0.1f, 0.16f, 0.26f, 0.96f};
const Color kGreen{0.2f, 0.72f, 0.35f, 1};
const Color kOrange{0.98f, 0.62f, 0.2f, 1};
const Color kBlue{0.25f, 0.55f, 0.95f, 1};
const Color kGrey{0.45f, 0.48f, 0.55f, 1};

// A hidden panel screen over a dimmed backdrop, with its title.
template <typename T>
T* Panel(SceneObject* canvas, const std::string& name, const std::string& title, SceneObject*& panel) {
    // The panel goes back through the reference parameter so that the caller can parent its
    // widgets to it, while the returned component sits on the root. The root is switched off
    // before T is attached, so T joins an inactive object and its fields are filled while it is
    // hidden.
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, name, 7);
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, {940, 1100}), kPanel)->gameObject();
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1}, {0, -90}, {860, 140}), title, 110);
    root->SetActive(false);
    return root->AddComponent<T>();
}

// The reward cells, the handle's swing and the limits given to ForceBar all rest on a 500-wide
// track; resize one and the others must follow.
void BuildWin(SceneObject* canvas, PvpGameplayManager& match) {
    SceneObject* panel = nullptr;
    auto* win = Panel<Ui_PvpWin>(canvas, "Ui_PvpWin", "YOU WIN!", panel);
    win->txtCoin = UiFactory::AddLabel(panel, "TxtCoin", UiPlacement::Center({0, 260}, {600, 110}), "", 90);
    // The bar's handle swings from end to end; the middle fifth pays most.
    engine::Image* track = UiFactory::AddImage(panel, "ForceBar", UiPlacement::Center({0, 80}, {500, 70}),
                                               Color(0.05f, 0.07f, 0.12f, 1));
    track->raycastTarget = false;
    const int values[5] = {2, 4, 6, 4, 2};
    for (int i = 0; i < 5; ++i) {
        // Cell centres run -200, -100, 0, 100, 200, so five 100-wide cells fill the track and x6
        // sits at its middle. Labels are 96 wide, leaving a gap of 4.
        float x = -200.0f + 100.0f * static_cast<float>(i);
        UiFactory::AddLabel(track->gameObject(), std::string("X").append(std::to_string(i)),
                            UiPlacement::Center({x, 0}, {96, 66}),
                            std::string("x").append(std::to_string(values[i])), 40);
    }
    auto* bar = track->gameObject()->AddComponent<Pelican::UI::ForceBar>();
    // Anchored to the track's left edge, the handle has an x equal to its distance along the bar:
    // 0 at the left end, 250 in the middle of x6, 500 at the right.
    engine::Image* handle = UiFactory::AddImage(track->gameObject(), "Handle",
                                                UiPlacement::At({0, 0.5f}, {0, 0}, {16, 100}), kOrange);
    handle->raycastTarget = false;
    handle->rectTransform()->setPivot({0.5f, 0.5f});
    auto* swing = handle->gameObject()->AddComponent<engine::TweenAnimation>();
    swing->animationType = engine::TweenAnimationType::AnchorPos;
    swing->endValueV3 = {500, 0, 0};
    swing->duration = 1.2f;
    // Constant speed gives the cells equal time: 1.2 s over five cells is 0.24 s each per pass.
    // Another ease would favour some cells.
    swing->easeType = engine::Ease::Linear;
    swing->loops = -1;
    swing->loopType = engine::LoopType::Yoyo;
    bar->handle = handle->rectTransform();
    bar->handleAnimation = swing;
    // These limits repeat the tween's travel from 0 to 500, so the bar and the swing measure the
    // handle on one scale.
    bar->MinPosition = 0;
    bar->MaxPosition = 500;
    win->forceBar = bar;
    win->txtCoinBonus =
        UiFactory::AddLabel(panel, "TxtCoinBonus", UiPlacement::Center({0, -40}, {600, 100}), "", 80);
    win->btnCollect = UiFactory::AddButton(panel, "BtnCollect", UiPlacement::Center({0, -190}, {520, 150}),
                                           "COLLECT", {}, kGreen);
    win->btnContinue = UiFactory::AddButton(
        panel, "BtnContinue", UiPlacement::Center({-220, -370}, {400, 140}), "CONTINUE", {}, kBlue);
    win->btnCampaign = UiFactory::AddButton(
        panel, "BtnCampaign", UiPlacement::Center({220, -370}, {400, 140}), "CAMPAIGN", {}, kGrey);
    match.screens.win = win;
}

void BuildLose(SceneObject* canvas, PvpGameplayManager& match) {
    SceneObject* panel = nullptr;
    auto* lose = Panel<Ui_PvpLose>(canvas, "Ui_PvpLose", "YOU LOSE", panel);
    lose->btnRetry = UiFactory::AddButton(panel, "BtnRetry", UiPlacement::Center({0, 0}, {520, 160}), "RETRY",
                                          {}, kOrange);
    lose->btnCampaign = UiFactory::AddButton(panel, "BtnCampaign", UiPlacement::Center({0, -220}, {520, 150}),
                                             "CAMPAIGN", {}, kGrey);
    match.screens.lose = lose;
}

void BuildDraw(SceneObject* canvas, PvpGameplayManager& match) {
    SceneObject* panel = nullptr;
    auto* draw = Panel<Ui_PvpDraw>(canvas, "Ui_PvpDraw", "DRAW", panel);
    draw->txtPayback =
        UiFactory::AddLabel(panel, "TxtPayback", UiPlacement::Center({0, 250}, {600, 110}), "", 90);
    // The button's own caption is left empty because an icon and a separate label, shifted 40 to
    // the right to make room, take its place.
    draw->btnAddTime =
        UiFactory::AddButton(panel, "BtnAddTime", UiPlacement::Center({0, 60}, {600, 160}), "", {}, kGreen);
    // The icon takes no raycasts, so a tap on it falls to the button beneath.
    UiFactory::AddImage(draw->btnAddTime->gameObject(), "icon_video",
                        UiPlacement::Center({-220, 0}, {70, 70}), "icon_video")
        ->raycastTarget = false;
    // Fixed text: it does not follow the seconds passed to AddTime.
    UiFactory::AddLabel(draw->btnAddTime->gameObject(), "Text", UiPlacement::Center({40, 0}, {460, 150}),
                        "+90 S", 60);
    draw->btnRetry = UiFactory::AddButton(panel, "BtnRetry", UiPlacement::Center({-220, -170}, {400, 140}),
                                          "RETRY", {}, kOrange);
    draw->btnCampaign = UiFactory::AddButton(
        panel, "BtnCampaign", UiPlacement::Center({220, -170}, {400, 140}), "CAMPAIGN", {}, kGrey);
    match.screens.draw = draw;
}

// Unlike the end panels, this has no backdrop or title. Icon and distance hang from the middle of
// the right edge, the text 80 below the icon.
void BuildIndicator(SceneObject* canvas, PvpGameplayManager& match) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "UiIndicator", 3);
    auto* indicator = root->AddComponent<UiIndicator>();
    indicator->Icon =
        UiFactory::AddImage(root, "Icon", UiPlacement::At({1, 0.5f}, {-60, 0}, {90, 90}), "Soccer_Arrow");
    indicator->Icon->raycastTarget = false;
    indicator->distanceText =
        UiFactory::AddLabel(root, "TxtDistance", UiPlacement::At({1, 0.5f}, {-60, -80}, {200, 60}), "", 40);
    root->SetActive(false);
    match.screens.indicator = indicator;
}

}  // namespace

void BuildEndPanels(SceneObject* canvas, PvpGameplayManager& match) {
    BuildWin(canvas, match);
    BuildLose(canvas, match);
    BuildDraw(canvas, match);
    BuildIndicator(canvas, match);
}

}  // namespace SoccerPvp
