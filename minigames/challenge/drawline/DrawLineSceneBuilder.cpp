/*
 * Builds the scene of the circle length game and supplies the function that lays out a single
 * level. Build creates the camera, canvas, countdown and game, then gives LevelManagerDraw the
 * BuildLevel callback instead of building a level itself. When called with a parent and an index,
 * BuildLevel picks a row of the level table, creates the controller that suits the shape and wires
 * in the outlines, bar, finger and labels. The controller measures its target from the outline
 * images, so the diameters in the table set the difficulty.
 */
#include "minigames/challenge/drawline/DrawLineSceneBuilder.h"

#include <cmath>
#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/LabelBackdrop.h"
#include "core/kits/MissionTime.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/drawline/LevelController.h"
#include "minigames/challenge/drawline/LevelDraw1Circle.h"
#include "minigames/challenge/drawline/LevelDrawHalfCircle.h"
#include "minigames/challenge/drawline/LevelManagerDraw.h"
#include "minigames/challenge/drawline/MoveAroundCircle.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"

namespace Challenge::DrawLine {
namespace {

using engine::Color;
using engine::Image;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using Shape = LevelController::Shape;

// Only TwoCircles reads diameter2, the other shapes leave it at 0. The diameters fix how tall the
// bar must get: 300 asks for about 942 units, and the longest pairs, 460 together, for about 1445.
struct LevelData {
    Shape shape;
    float diameter1;
    float diameter2;
};
// The twelve levels in play order; diameters in canvas units.
const LevelData kLevels[LevelManagerDraw::kLevelCount] = {
    {Shape::OneCircle, 300, 0},    {Shape::OneCircle, 380, 0}, {Shape::HalfCircle, 560, 0},
    {Shape::TwoCircles, 240, 200}, {Shape::OneCircle, 440, 0}, {Shape::HalfCircle, 680, 0},
    {Shape::TwoCircles, 280, 180}, {Shape::OneCircle, 260, 0}, {Shape::HalfCircle, 460, 0},
    {Shape::TwoCircles, 220, 240}, {Shape::OneCircle, 340, 0}, {Shape::TwoCircles, 300, 160},
};
constexpr float kCountdownSeconds = 20.0f;
constexpr float kBarX = -360.0f;
// The bar grows upwards from this height, so the longest target of about 1445 units puts the
// finger at y 685. Larger diameters or a higher base have to leave room for that on the canvas.
constexpr float kBaseY = -760.0f;
// Count for a full circle. A half circle gets 24, which keeps the same 7.5 degrees between dots.
constexpr int kDots = 48;
const Color kLine{1, 1, 1, 0.9f};

// The image itself is fully transparent. It is there for its width, from which the controller
// computes the length, and for its fill amount, which OutlineDots turns into coloured dots.
Image* Outline(SceneObject* parent, const std::string& name, engine::Vector2 at, float diameter, bool half) {
    Image* line =
        UiFactory::AddImage(parent, name, UiPlacement::Center(at, {diameter, diameter}), Color(0, 0, 0, 0));
    line->raycastTarget = false;
    line->type = Image::Type::Filled;
    auto* dots = line->gameObject()->AddComponent<OutlineDots>();
    dots->line = line;
    int count = half ? kDots / 2 : kDots;
    float sweep = half ? 3.14159265f : 6.28318531f;
    for (int i = 0; i < count; ++i) {
        // Clockwise from the top; a half circle runs over its upper arc from the left end.
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) * sweep;
        // The half step in t centres each dot in its slot: the first dot of a full circle sits
        // 3.75 degrees clockwise from the top, at 86.25 degrees, and the first of a half circle at
        // 176.25.
        float angle = half ? 3.14159265f - t : 1.5707963f - t;
        engine::Vector2 p{0.5f * diameter * std::cos(angle), 0.5f * diameter * std::sin(angle)};
        std::string dotName = "Dot";
        dotName.append(std::to_string(i));
        Image* dot =
            UiFactory::AddImage(line->gameObject(), dotName, UiPlacement::Center(p, {16, 16}), kLine);
        dot->raycastTarget = false;
        // The order of this list is the order in which the dots light up, so it has to follow the
        // outline.
        dots->dots.push_back(dot);
    }
    return line;
}

LevelController* BuildLevel(SceneObject* parent, int index) {
    // An index outside the table falls back to the first row instead of reading past the array.
    const LevelData& data = kLevels[index < 0 || index >= LevelManagerDraw::kLevelCount ? 0 : index];
    std::string name = "Level";
    name.append(std::to_string(index + 1));
    SceneObject* root = UiFactory::AddPanel(parent, name, UiPlacement::Stretch());
    LevelController* level = nullptr;
    if (data.shape == Shape::OneCircle)
        level = root->AddComponent<LevelDraw1Circle>();
    else if (data.shape == Shape::HalfCircle)
        level = root->AddComponent<LevelDrawHalfCircle>();
    else
        level = root->AddComponent<LevelController>();
    // Init and PourSteps branch on this field, not on the class, so it must be set for each of the
    // three component types.
    level->shape = data.shape;
    bool half = data.shape == Shape::HalfCircle;
    if (data.shape == Shape::TwoCircles) {
        level->imgLine1 = Outline(root, "ImgLine1", {180, -100}, data.diameter1, false);
        // The centres lie half the sum of the diameters apart, so the circles touch. With 240 and
        // 200 the first circle's top is at -100 + 120 = 20 and the second's bottom at 120 - 100 =
        // 20.
        level->imgLine2 = Outline(root, "ImgLine2", {180, -100 + 0.5f * (data.diameter1 + data.diameter2)},
                                  data.diameter2, false);
        Image* runner = UiFactory::AddImage(
            root, "Runner", UiPlacement::Center({180 - 0.5f * data.diameter1, -100}, {30, 30}),
            Color(1, 0.9f, 0.3f, 1));
        runner->raycastTarget = false;
        auto* mover = root->AddComponent<MoveAroundCircle>();
        mover->circleImage1 = level->imgLine1->rectTransform();
        mover->circleImage2 = level->imgLine2->rectTransform();
        mover->movingObject = runner->rectTransform();
    } else {
        level->imgLine1 = Outline(root, "ImgLine1", {180, half ? 0.0f : 100.0f}, data.diameter1, half);
    }
    Image* base = UiFactory::AddImage(root, "BarBase", UiPlacement::Center({kBarX, kBaseY}, {150, 24}),
                                      Color(0.3f, 0.2f, 0.15f, 1));
    base->raycastTarget = false;
    UiPlacement barAt = UiPlacement::Center({kBarX, kBaseY}, {60, 0});
    // With the pivot at the bottom edge, a change of height moves only the top end and the bar
    // stays on its base.
    barAt.pivot = {0.5f, 0.0f};
    Image* bar = UiFactory::AddImage(root, "Bar", barAt, Color(1.0f, 0.55f, 0.1f, 1));
    bar->raycastTarget = false;
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Vertical;
    // The finger starts level with the base, which means a bar of zero height. It is only a
    // marker: the drag is read from the input in LevelController::Update, so it takes no raycasts.
    Image* finger = UiFactory::AddImage(root, "Finger", UiPlacement::Center({kBarX + 110, kBaseY}, {70, 70}),
                                        Color(1.0f, 0.85f, 0.7f, 1));
    finger->raycastTarget = false;
    level->bar = bar;
    // The base and the finger are siblings under root with the same centre anchor, which lets the
    // controller subtract their anchored y values to get the bar's height.
    level->transParentBar = base->rectTransform();
    level->transFinger = finger->rectTransform();
    level->txtPercent =
        UiFactory::AddLabel(root, "TxtPercent", UiPlacement::Center({180, 480}, {600, 110}), "0%", 90);
    level->txtPercent->raycastTarget = false;
    // Above the line, clear of the banner band at the bottom.
    engine::Text* hint = UiFactory::AddLabel(root, "TxtHint", UiPlacement::Center({0, 600}, {1000, 80}),
                                             "Hold and drag: make the bar as long as the line", 42);
    hint->raycastTarget = false;
    LabelBackdrop::Add(hint);
    return level;
}

}  // namespace

void DrawLineSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    ChallengeSceneKit::Camera(scene, 8.0f, {0.2f, 0.45f, 0.6f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "Draw";
    game->ownProgress = true;
    game->loseDelay = 0.0f;
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);
    SceneObject* levels = UiFactory::AddPanel(canvas, "Levels", UiPlacement::Stretch());
    // Moves the panel ahead of the countdown, which was added to the canvas earlier, so the level
    // comes first in the sibling order.
    levels->transform()->SetSiblingIndex(0);
    auto* manager = levels->AddComponent<LevelManagerDraw>();
    manager->game = game;
    // Only the function is stored here. The manager can call it with its own object as parent once
    // it knows which level to show.
    manager->buildLevel = BuildLevel;
    ChallengeSceneKit::EndScreens(canvas, game);
    engine.EndActivationBatch();
}

}  // namespace Challenge::DrawLine
