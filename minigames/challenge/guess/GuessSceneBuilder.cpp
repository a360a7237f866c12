/*
 * Assembles the scenes of the two odd-one-out games. BuildColor and BuildIcon register the
 * sprites, create the matching manager and fill its pair lists; Build then adds the shared parts
 * and wires them to the manager. BuildBoard makes the first board and is also handed to the
 * manager as the template for later ones, so all boards have the same layout. Boards leave here
 * without a pair or an odd button: the manager chooses both at run time.
 */
#include "minigames/challenge/guess/GuessSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/LabelBackdrop.h"
#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/guess/ButtonChooseColor.h"
#include "minigames/challenge/guess/ButtonChooseIcon.h"
#include "minigames/challenge/guess/GuessColorManager.h"
#include "minigames/challenge/guess/GuessIconManager.h"
#include "minigames/challenge/guess/UIGameplayGuessColor.h"
#include "minigames/challenge/guess/UIGameplayGuessIcon.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::Guess {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

constexpr float kExploSeconds = 0.5f;
constexpr float kCell = 200.0f;
// Centre to centre, so cells of 200 leave gaps of 20. Four columns span 3 * 220 + 200 = 860, which
// fits the board's 900.
constexpr float kStep = 220.0f;

// Pairs of a colour and its slightly different twin.
const std::vector<Color> kColorNormal = {
    {0.90f, 0.30f, 0.30f, 1}, {0.30f, 0.65f, 0.90f, 1}, {0.35f, 0.80f, 0.40f, 1}, {0.95f, 0.80f, 0.25f, 1},
    {0.70f, 0.45f, 0.90f, 1}, {0.95f, 0.55f, 0.20f, 1}, {0.30f, 0.80f, 0.75f, 1}, {0.90f, 0.45f, 0.70f, 1},
};
// Matched to kColorNormal by position: entry 0 here, (1.00, 0.45, 0.42), is the twin of (0.90,
// 0.30, 0.30) there. Insert or remove entries in both lists at the same place, or the pairs after
// it no longer match.
const std::vector<Color> kColorDifference = {
    {1.00f, 0.45f, 0.42f, 1}, {0.45f, 0.78f, 1.00f, 1}, {0.50f, 0.92f, 0.55f, 1}, {1.00f, 0.90f, 0.45f, 1},
    {0.82f, 0.60f, 1.00f, 1}, {1.00f, 0.68f, 0.38f, 1}, {0.45f, 0.92f, 0.88f, 1}, {1.00f, 0.60f, 0.82f, 1},
};

// Both pictures share one colour, so only the shape gives the odd button away.
struct IconPair {
    const char* normal;
    const char* difference;
    Color color;
};
// Pictures that differ only a little; the names pick the drawn shape.
const IconPair kIcons[] = {
    {"GuessIcon_arrow_up", "GuessIcon_arrow_down", {0.25f, 0.55f, 0.95f, 1}},
    {"GuessIcon_arrow_left", "GuessIcon_arrow_right", {0.35f, 0.75f, 0.35f, 1}},
    {"GuessIcon_star", "GuessIcon_heart", {0.95f, 0.55f, 0.2f, 1}},
    {"GuessIcon_coin", "GuessIcon_dot", {0.95f, 0.75f, 0.15f, 1}},
    {"GuessIcon_home", "GuessIcon_lock", {0.6f, 0.4f, 0.85f, 1}},
    {"GuessIcon_gear", "GuessIcon_plus", {0.45f, 0.45f, 0.5f, 1}},
};

// Must run before any image that uses these names is made or painted. The colour game needs it
// too, for the bubble of the tap effect.
void RegisterSprites(engine::Engine& engine) {
    for (const IconPair& p : kIcons) {
        SceneKit::UnitSprite(engine, p.normal, {1.5f, 1.5f}, p.color);
        SceneKit::UnitSprite(engine, p.difference, {1.5f, 1.5f}, p.color);
    }
    SceneKit::UnitSprite(engine, "Guess_Explo_bubble", {1.2f, 1.2f}, {1.0f, 1.0f, 0.75f, 0.85f});
}

void PsExplo(SceneObject* parent, SceneObject* at) {
    engine::Image* fx =
        UiFactory::AddImage(parent, "PsExplo", UiPlacement::Center({0, 0}, {170, 170}), "Guess_Explo_bubble");
    // The effect lies over the fresh board for half a second and must not swallow the next tap.
    fx->raycastTarget = false;
    // The button sits inside a board while the effect hangs under the layer, so the position is
    // copied from transform to transform instead of reusing the button's placement.
    fx->transform()->setPosition(at->transform()->position());
    parent->engine().Destroy(fx->gameObject(), kExploSeconds);
}

// A board template: the grid of buttons. Colour buttons are tinted whole; icon buttons show the picture
// on a light face.
UIGameplayGuessColor* BuildBoard(SceneObject* parent, bool icons) {
    SceneObject* root = UiFactory::AddPanel(parent, icons ? "UIGameplayGuessIcon" : "UIGameplayGuessColor",
                                            UiPlacement::Center({0, -120}, {900, 900}));
    UIGameplayGuessColor* board =
        icons ? root->AddComponent<UIGameplayGuessIcon>() : root->AddComponent<UIGameplayGuessColor>();
    board->psExplo = PsExplo;
    // Integer division, 16 / 4 = 4 rows. kButtons has to stay a multiple of kColumns, or the grid
    // gets an extra row that the centring below ignores.
    constexpr int rows = GuessSceneBuilder::kButtons / GuessSceneBuilder::kColumns;
    // Centres the grid on the panel: -220 * 3 / 2 = -330 for the left column and, in the same way,
    // 330 for the top row.
    float x0 = -kStep * (GuessSceneBuilder::kColumns - 1) / 2.0f;
    float y0 = kStep * (rows - 1) / 2.0f;
    for (int i = 0; i < GuessSceneBuilder::kButtons; ++i) {
        // Fills row by row from the top left. Button 6 is in column 2, row 1: x = -330 + 440 = 110
        // and y = 330 - 220 = 110.
        float x = x0 + kStep * static_cast<float>(i % GuessSceneBuilder::kColumns);
        float y = y0 - kStep * static_cast<float>(i / GuessSceneBuilder::kColumns);
        std::string name = "Btn";
        name.append(std::to_string(i));
        engine::Button* button =
            UiFactory::AddButton(root, name, UiPlacement::Center({x, y}, {kCell, kCell}), "", {},
                                 icons ? Color(0.96f, 0.96f, 1.0f, 1) : Color::white());
        ButtonChooseColor* choose = icons ? button->gameObject()->AddComponent<ButtonChooseIcon>()
                                          : button->gameObject()->AddComponent<ButtonChooseColor>();
        choose->btnChooses = button;
        if (icons) {
            choose->imgChooses = UiFactory::AddImage(button->gameObject(), "Icon",
                                                     UiPlacement::Center({0, 0}, {150, 150}), "");
            // The picture covers most of the button, so taps have to pass through it to the button
            // below.
            choose->imgChooses->raycastTarget = false;
        } else {
            // The tint goes on the button's own face, so the whole cell changes colour.
            choose->imgChooses = button->gameObject()->GetComponent<engine::Image>();
        }
        // The place in this list is the index that numButtonRandom refers to.
        board->btnChooseColor.push_back(choose);
    }
    return board;
}

// Expects the manager's pair lists to be filled by the caller. icons must agree with the manager's
// type, as it selects the board template, the texts and the game's word.
void Build(engine::Scene& scene, GuessColorManager* manager, bool icons) {
    engine::Engine& engine = scene.engine();
    ChallengeSceneKit::Camera(scene, 8.0f, {0.93f, 0.9f, 0.82f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = icons ? "GuessIcon" : "GuessColor";
    game->ownProgress = true;  // the count is the whole game: no level or Win key of its own
    game->winDelay = GuessColorManager::kWinDelay;
    game->missionTime = ChallengeSceneKit::Countdown(canvas, GuessSceneBuilder::kCountdownSeconds);
    game->missionCount = TapSceneParts::Counter(canvas, 1, 1);

    manager->game = game;
    // Boards and tap effects live in a layer of their own under the end screens, so a board made after a
    // right tap never covers them.
    SceneObject* boards = UiFactory::AddPanel(canvas, "Boards", UiPlacement::Stretch());
    manager->canvasParent = boards;
    manager->numCountDone = GuessSceneBuilder::kCountDone;
    // An icon manager makes its boards from its own template, since its NewBoard does not look at
    // the base one. The downcast inside holds because BuildBoard with true adds a
    // UIGameplayGuessIcon.
    if (auto* iconManager = dynamic_cast<GuessIconManager*>(manager); iconManager && icons)
        iconManager->UIGameplayGuessIconOrigin = [](SceneObject* parent) {
            return static_cast<UIGameplayGuessIcon*>(BuildBoard(parent, true));
        };
    else
        manager->UIGameplayGuessColorOrigin = [](SceneObject* parent) { return BuildBoard(parent, false); };
    // The first board is built here; the manager's Start paints it and binds its clicks.
    manager->uIGameplayGuessColor = BuildBoard(boards, icons);
    // Starts with the CHALLENGE wording for 10 taps; in free play the manager's Start replaces it
    // and moves the label.
    manager->txtText = UiFactory::AddLabel(canvas, "TxtText", UiPlacement::Center({0, 470}, {1000, 110}),
                                           GuessColorManager::CountText(GuessSceneBuilder::kCountDone), 52);
    LabelBackdrop::Add(manager->txtText.get());
    manager->soundAll = SceneKit::Sounds(scene, "SoundAll", {"Guess_Right"});
    SceneObject* tut =
        UiFactory::AddPanel(canvas, "ObjTextTut", UiPlacement::At({0.5f, 0.0f}, {0, 190}, {900, 110}));
    UiFactory::AddImage(tut, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.7f))
        ->raycastTarget = false;
    UiFactory::AddLabel(
        tut, "Text", UiPlacement::Stretch(10),
        icons ? "Tap the picture that is not like the others" : "Tap the one colour that is off", 46)
        ->raycastTarget = false;
    // Stays hidden until the manager's Start shows it in free play.
    tut->SetActive(false);
    manager->objTextTut = tut;
    ChallengeSceneKit::EndScreens(canvas, game);
    // The time-out handler opens the lose screen itself.
    game->missionTime->uIGameLose = nullptr;
    (void)engine;
}

}  // namespace

void GuessSceneBuilder::BuildColor(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // The batch stays open until Build has wired the manager, whose Start reads the game, the
    // board and the pair lists.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    auto* manager = scene.CreateObject("GuessColorManager")->AddComponent<GuessColorManager>();
    manager->colorNormal = kColorNormal;
    manager->colorDifference = kColorDifference;
    Build(scene, manager, false);
    engine.EndActivationBatch();
}

void GuessSceneBuilder::BuildIcon(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    auto* manager = scene.CreateObject("GuessIconManager")->AddComponent<GuessIconManager>();
    for (const IconPair& p : kIcons) {
        // Pushing both names in one step keeps the two lists aligned, so index i in each comes
        // from the same IconPair.
        manager->spriteNormal.push_back(p.normal);
        manager->spriteDifference.push_back(p.difference);
    }
    Build(scene, manager, true);
    engine.EndActivationBatch();
}

}  // namespace Challenge::Guess
