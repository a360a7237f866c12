/*
 * Builds the scene for fitting shapes into holes and then popping bubbles. Sprites and the pop
 * effect template are registered first; the trays are not built here but handed to LevelManagerPan
 * as functions, which it calls whenever it changes tray. Each such call makes one root object with
 * its holes, loose shapes and bubble picture, and fills the lists that LevelController plays from.
 * The numbers 0 to 5 stand for the shape kinds throughout, choosing the color, the sprite and the
 * type.
 */
#include "minigames/challenge/kneading/KneadingSceneBuilder.h"

#include <string>
#include <vector>

#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/ui/UILeftMove.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/kneading/LevelController.h"
#include "minigames/challenge/kneading/LevelManagerPan.h"
#include "minigames/challenge/kneading/LevelTutorial.h"
#include "minigames/challenge/kneading/Node.h"
#include "minigames/challenge/kneading/PopFx.h"
#include "minigames/challenge/kneading/Shape.h"
#include "minigames/challenge/kneading/SoundManager.h"
#include "minigames/challenge/kneading/Touch.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/GameSoundPlayer.h"
#include "minigames/challenge/skeleton/SidePickerKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::Kneading {
namespace {

using engine::Color;
using engine::SceneObject;

constexpr float kCountdownSeconds = 30.0f;
// Side of a shape and of its hole in world units; half of it becomes the shape's halfSize.
constexpr float kSide = 200.0f;
constexpr float kBubble = 100.0f;
// Has to match the number of functions in listLevels and of entries in kVideoLocked, since icon,
// lock and tray share one index.
constexpr int kTrayCount = 4;
// The trays in picker order; the last waits behind a rewarded video.
const std::vector<bool> kVideoLocked = {false, false, false, true};
// Indexed by shape kind; the hole of a kind uses a darkened copy of the same color.
const Color kColors[] = {{0.95f, 0.35f, 0.35f, 1}, {0.35f, 0.8f, 0.4f, 1}, {0.35f, 0.55f, 0.95f, 1},
                         {0.95f, 0.8f, 0.25f, 1},  {0.75f, 0.4f, 0.9f, 1}, {0.3f, 0.85f, 0.85f, 1}};

// Makes the numbered names, such as Pan_Hole3, both when sprites are registered and when they are
// looked up, so the two sides agree.
std::string Numbered(const char* prefix, int i) {
    return std::string(prefix).append(std::to_string(i));
}

void RegisterSprites(engine::Engine& engine) {
    SceneKit::UnitSprite(engine, "Pan_Tray", {980.0f, 560.0f}, {0.55f, 0.42f, 0.32f, 1});
    SceneKit::UnitSprite(engine, "Pan_Full", {980.0f, 560.0f}, {0.98f, 0.72f, 0.82f, 1});
    SceneKit::UnitSprite(engine, "Pan_Bubble", {kBubble, kBubble}, {0.95f, 0.3f, 0.55f, 1});
    // A popped bubble shrinks to 70 units from 100, which shows the pop along with the darker
    // color.
    SceneKit::UnitSprite(engine, "Pan_BubblePop", {kBubble * 0.7f, kBubble * 0.7f}, {0.6f, 0.2f, 0.35f, 1});
    SceneKit::UnitSprite(engine, "Pan_PopFx", {kBubble * 1.4f, kBubble * 1.4f}, {1.0f, 0.95f, 0.6f, 0.8f});
    SceneKit::UnitSprite(engine, "Pan_Hand", {110.0f, 150.0f}, {1.0f, 0.85f, 0.7f, 1});
    SceneKit::UnitSprite(engine, "Pan_ItemBG", {2, 2}, {0.95f, 0.95f, 1.0f, 1});
    SceneKit::UnitSprite(engine, "Pan_ItemBGSelected", {2, 2}, {1.0f, 0.8f, 0.2f, 1});
    // Steps through every second color: trays 0, 1, 2 and 3 get colors 1, 3, 5 and 1.
    for (int i = 0; i < kTrayCount; ++i)
        SceneKit::UnitSprite(engine, Numbered("Pan_Icon", i), {1.6f, 1.6f}, kColors[(i * 2 + 1) % 6]);
    for (int i = 0; i < 6; ++i) {
        Color c = kColors[i];
        SceneKit::UnitSprite(engine, Numbered("Pan_Shape", i), {kSide, kSide}, c);
        // The same size as the shape at 40 percent brightness, so a red of 0.95 becomes 0.38 while
        // the hole stays opaque.
        SceneKit::UnitSprite(engine, Numbered("Pan_Hole", i), {kSide, kSide},
                             {c.r * 0.4f, c.g * 0.4f, c.b * 0.4f, 1});
    }
}

// Registers the recipe for the pop effect, which LevelManagerPan spawns by name. The check makes a
// repeated scene build leave an existing template alone. The sprite is loaded only when the recipe
// runs, so RegisterSprites has to have run by then.
void RegisterPopFx(engine::Engine& engine) {
    if (engine.templates().Has(PopFx::kTemplate)) return;
    engine.templates().Register(PopFx::kTemplate, [](engine::Engine& e, engine::Transform* parent) {
        SceneObject* fx = e.CreateObject("PopFx", parent);
        auto* renderer = fx->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = engine::SpriteLibrary::Load("Pan_PopFx");
        // Above the bubbles at 5 and below the tutorial hands at 8.
        renderer->sortingOrder = 7;
        fx->AddComponent<PopFx>();
        return fx;
    });
}

// A tray of holes (one per kind listed, in a row on the tray) with its loose shapes (in the order given,
// in a row below) and a grid of bubbles on the finished picture.
template <typename Tray = LevelController>
Tray* BuildTray(engine::Scene& scene, engine::Camera* camera, const std::vector<int>& holes,
                const std::vector<int>& shapes, int bubbleRows, int bubbleCols) {
    SceneObject* root = scene.CreateObject("Tray");
    auto* tray = root->AddComponent<Tray>();
    tray->camera = camera;
    // Drawing order on a tray: board 0, holes 1, loose shapes 3, finished picture 4, bubbles 5.
    SceneKit::SpriteAt(root, "Board", "Pan_Tray", {0, 250.0f, 0}, 0);
    float step = 240.0f;
    for (size_t i = 0; i < holes.size(); ++i) {
        // Centers the row on x 0: three holes stand at -240, 0 and 240, four at -360, -120, 120
        // and 360. The casts come before the subtraction because the index is unsigned and would
        // wrap below zero.
        float x = (static_cast<float>(i) - static_cast<float>(holes.size() - 1) / 2.0f) * step;
        SceneObject* h = SceneKit::SpriteAt(root, Numbered("Hole", static_cast<int>(i)),
                                            Numbered("Pan_Hole", holes[i]), {x, 250.0f, 0}, 1)
                             ->gameObject();
        auto* node = h->AddComponent<Node>();
        // The same number chooses sprite and type, so what the player sees and what the hole
        // accepts stay in step.
        node->type = static_cast<TypeShape>(holes[i]);
        tray->listNodes.push_back(node);
    }
    for (size_t i = 0; i < shapes.size(); ++i) {
        float x = (static_cast<float>(i) - static_cast<float>(shapes.size() - 1) / 2.0f) * step;
        SceneObject* s = SceneKit::SpriteAt(root, Numbered("Shape", static_cast<int>(i)),
                                            Numbered("Pan_Shape", shapes[i]), {x, -450.0f, 0}, 3)
                             ->gameObject();
        auto* shape = s->AddComponent<Shape>();
        shape->Type = static_cast<TypeShape>(shapes[i]);
        // Half of 200, in step with the registered sprite size; change both through kSide.
        shape->halfSize = kSide / 2.0f;
        tray->listShapes.push_back(shape);
    }
    // Covers the board and holes once shown. It is created active and hidden by
    // LevelController::SetStart, which runs through Init.
    SceneObject* full = SceneKit::SpriteAt(root, "Full", "Pan_Full", {0, 250.0f, 0}, 4)->gameObject();
    for (int r = 0; r < bubbleRows; ++r)
        for (int c = 0; c < bubbleCols; ++c) {
            // Columns are 150 apart around x 0, so three columns stand at -150, 0 and 150.
            float x = (static_cast<float>(c) - static_cast<float>(bubbleCols - 1) / 2.0f) * 150.0f;
            // Rows run from the top down around the board's center at 250: with two rows, row 0 is
            // at 325 and row 1 at 175.
            float y = 250.0f + (static_cast<float>(bubbleRows - 1) / 2.0f - static_cast<float>(r)) * 150.0f;
            engine::SpriteRenderer* img =
                SceneKit::SpriteAt(full, Numbered("Bubble", r * bubbleCols + c), "Pan_Bubble", {x, 0, 0}, 5);
            // Sets the world position, because the parent picture already sits at y 250 and a
            // local y would add that offset again.
            img->transform()->setPosition({x, y, 0});
            auto* touch = img->gameObject()->AddComponent<Touch>();
            touch->listSprs[0] = "Pan_Bubble";
            touch->listSprs[1] = "Pan_BubblePop";
            touch->image = img;
            // Half the sprite's width, 50 units, so the touch area matches the visible bubble.
            touch->radius = kBubble / 2.0f;
            tray->listTouchsPhase2.push_back(touch);
        }
    tray->objFull = full;
    return tray;
}

// The first tray, with a hand over the first shape (drag) and one over the first bubble (pop).
LevelController* BuildTutorialTray(engine::Scene& scene, engine::Camera* camera) {
    // The first shape is of kind 2 while the first hole is of kind 0, so the player has to drag
    // across the row and not straight up.
    auto* tray = BuildTray<LevelTutorial>(scene, camera, {0, 1, 2}, {2, 0, 1}, 2, 3);
    SceneObject* root = tray->gameObject();
    // Reads the placed shape's position, so the hand follows a change of layout. Here the shape is
    // at (-240, -450) and the hand's center at (-180, -540), below and to the right.
    engine::Vector3 shape = tray->listShapes.front()->transform()->position();
    tray->hand1 =
        SceneKit::SpriteAt(root, "Hand1", "Pan_Hand", {shape.x + 60.0f, shape.y - 90.0f, 0}, 8)->gameObject();
    // The first bubble is the top left one, at (-150, 325), which puts the second hand at (-100,
    // 245).
    engine::Vector3 bubble = tray->listTouchsPhase2.front()->transform()->position();
    tray->hand2 = SceneKit::SpriteAt(root, "Hand2", "Pan_Hand", {bubble.x + 50.0f, bubble.y - 80.0f, 0}, 8)
                      ->gameObject();
    return tray;
}

}  // namespace

void KneadingSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    RegisterPopFx(engine);
    engine.BeginActivationBatch();
    auto* m = scene.CreateObject("LevelManager")->AddComponent<LevelManagerPan>();
    m->mainCamera = ChallengeSceneKit::Camera(scene, LevelManagerPan::kCameraSize, {0.96f, 0.93f, 0.86f, 1});
    // Functions in picker order, run anew on each tray change, so a replayed tray starts fresh.
    // Every hole needs a loose shape of its kind or the tray cannot be completed, and at least one
    // bubble is needed because only a pop can report the tray as done.
    m->listLevels = {
        [](engine::Scene& s, engine::Camera* cam) { return BuildTutorialTray(s, cam); },
        [](engine::Scene& s, engine::Camera* cam) -> LevelController* {
            return BuildTray(s, cam, {3, 4, 5, 0}, {0, 5, 3, 4}, 3, 4);
        },
        [](engine::Scene& s, engine::Camera* cam) -> LevelController* {
            return BuildTray(s, cam, {1, 3}, {3, 1}, 2, 2);
        },
        [](engine::Scene& s, engine::Camera* cam) -> LevelController* {
            return BuildTray(s, cam, {5, 2, 4, 1}, {4, 1, 5, 2}, 3, 3);
        },
    };
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "Pan";
    game->ownProgress = true;
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);
    m->game = game;
    auto* sound = GameSoundPlayer::Create<SoundManager>(scene, "SoundManager");
    sound->audioNote = sound->Clip("Pan_Note");
    sound->audioPop = sound->Clip("Pan_Pop");
    sound->audioWin = sound->Clip("Pan_Win");
    UILeftMove* slide = nullptr;
    std::vector<std::string> icons;
    // In tray order, so the picker's choice is also an index into listLevels.
    for (int i = 0; i < kTrayCount; ++i) icons.push_back(Numbered("Pan_Icon", i));
    m->uIChoosePan = SidePickerKit::Build(canvas, icons, kVideoLocked, "video_pan_",
                                          {"Pan_ItemBG", "Pan_ItemBGSelected"}, slide);
    m->UiLeftMove = slide;
    // The panel is found two levels above the chooser, so this line depends on the nesting that
    // SidePickerKit builds and must change along with it.
    game->pickerPanel = m->uIChoosePan->transform()->parent()->parent()->gameObject();
    ChallengeSceneKit::EndScreens(canvas, game);
    engine.EndActivationBatch();
}

}  // namespace Challenge::Kneading
