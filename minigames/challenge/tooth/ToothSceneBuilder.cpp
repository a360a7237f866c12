/*
 * Builds the tooth-press scene from plain coloured sprites and hands AnimalTooth what it needs to
 * run. Build registers the sprites by name, creates camera, canvas, game and countdown, then fills
 * in AnimalTooth's references, the hint, the end screens and the chooser. BuildAnimal and
 * BuildTeeth are not called here: they are stored as callbacks, and AnimalTooth runs them whenever
 * it rebuilds a round. Sprite names link the parts, so a name registered in RegisterSprites must
 * match the one put together where it is used.
 */
#include "minigames/challenge/tooth/ToothSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "minigames/challenge/tooth/AnimalChange.h"
#include "minigames/challenge/tooth/AnimalTooth.h"
#include "minigames/challenge/tooth/ToothAll.h"

namespace Challenge::Tooth {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

struct Animal {
    // Also the tail of the animal's sprite names, as in Tooth_HeadCroc.
    const char* name;
    Color head;
    Color mouth;
};
// The animals: the first is free play's own, the others the chooser's offers and the CHALLENGE levels.
const Animal kAnimals[] = {
    {"Croc", {0.3f, 0.65f, 0.3f, 1}, {0.75f, 0.25f, 0.3f, 1}},
    {"Hippo", {0.6f, 0.5f, 0.7f, 1}, {0.85f, 0.4f, 0.5f, 1}},
    {"Shark", {0.4f, 0.55f, 0.75f, 1}, {0.6f, 0.15f, 0.2f, 1}},
    {"Lion", {0.9f, 0.65f, 0.2f, 1}, {0.7f, 0.2f, 0.2f, 1}},
};
// Must equal the number of rows above: BuildAnimal indexes the table without a check.
constexpr int kAnimalCount = 4;
constexpr int kTeeth = 6;
// Teeth are 0.9 wide, so a step of 1.1 leaves gaps of 0.2 where a press hits no tooth.
constexpr float kToothStep = 1.1f;
// One for each Tooth_Decay sprite, numbered from 0; AnimalTooth wraps its draw to this count.
constexpr int kDecayCount = 2;
constexpr float kCountdownSeconds = 10.0f;

// Sprites for all the animals are made up front, because a later round in the same scene may
// switch to another one.
void RegisterSprites(engine::Engine& engine) {
    for (const Animal& a : kAnimals) {
        SceneKit::UnitSprite(engine, std::string("Tooth_Head").append(a.name), {8.0f, 4.0f}, a.head);
        SceneKit::UnitSprite(engine, std::string("Tooth_Jaw").append(a.name), {8.0f, 1.8f}, a.head);
        SceneKit::UnitSprite(engine, std::string("Tooth_Mouth").append(a.name), {7.2f, 2.6f}, a.mouth);
        SceneKit::UnitSprite(engine, std::string("Tooth_Shut").append(a.name), {8.0f, 2.8f}, a.head);
        SceneKit::UnitSprite(engine, std::string("Tooth_Icon").append(a.name), {2.5f, 2.5f}, a.head);
    }
    SceneKit::UnitSprite(engine, "Tooth_Eye", {0.8f, 0.8f}, {1, 1, 1, 1});
    // Good, pressed and decayed teeth share one size, so swapping the sprite keeps the tooth's
    // outline and its fit with the collider.
    SceneKit::UnitSprite(engine, "Tooth_Good", {0.9f, 1.3f}, {0.98f, 0.98f, 0.95f, 1});
    SceneKit::UnitSprite(engine, "Tooth_Off", {0.9f, 1.3f}, {0.8f, 0.8f, 0.78f, 1});
    SceneKit::UnitSprite(engine, "Tooth_Decay0", {0.9f, 1.3f}, {0.45f, 0.32f, 0.15f, 1});
    SceneKit::UnitSprite(engine, "Tooth_Decay1", {0.9f, 1.3f}, {0.3f, 0.3f, 0.25f, 1});
    SceneKit::UnitSprite(engine, "Tooth_Hand", {0.6f, 0.8f}, {1.0f, 0.85f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "Tooth_Crack", {6.5f, 0.25f}, {0.15f, 0.1f, 0.1f, 1});
}

// Head and eyes are repeated under both halves because AnimalChange shows one half at a time.
AnimalChange* BuildAnimal(SceneObject* parent, int n) {
    const Animal& a = kAnimals[n];
    SceneObject* root = parent->CreateChild(std::string("Animal_").append(a.name));
    auto* change = root->AddComponent<AnimalChange>();
    SceneObject* open = root->CreateChild("Open");
    // The last argument layers the picture: head 0, eyes and mouth 1, jaw 2, then teeth 3, crack 4
    // and hand 5.
    SceneKit::SpriteAt(open, "Head", std::string("Tooth_Head").append(a.name), {0, 3.2f, 0}, 0);
    SceneKit::SpriteAt(open, "EyeL", "Tooth_Eye", {-2.0f, 3.8f, 0}, 1);
    SceneKit::SpriteAt(open, "EyeR", "Tooth_Eye", {2.0f, 3.8f, 0}, 1);
    SceneKit::SpriteAt(open, "Mouth", std::string("Tooth_Mouth").append(a.name), {0, 0.2f, 0}, 1);
    SceneKit::SpriteAt(open, "Jaw", std::string("Tooth_Jaw").append(a.name), {0, -1.8f, 0}, 2);
    SceneObject* shut = root->CreateChild("Close");
    SceneKit::SpriteAt(shut, "Head", std::string("Tooth_Head").append(a.name), {0, 3.2f, 0}, 0);
    SceneKit::SpriteAt(shut, "EyeL", "Tooth_Eye", {-2.0f, 3.8f, 0}, 1);
    SceneKit::SpriteAt(shut, "EyeR", "Tooth_Eye", {2.0f, 3.8f, 0}, 1);
    SceneKit::SpriteAt(shut, "Shut", std::string("Tooth_Shut").append(a.name), {0, -0.1f, 0}, 1);
    // Starts hidden; ChangeObjDead swaps the two halves.
    shut->SetActive(false);
    change->objAnimalOpen = open;
    change->objAnimalClose = shut;
    return change;
}

// The row hangs beside the animal, not under it, so PressTooth has to hide it separately when the
// mouth shuts.
ToothAll* BuildTeeth(SceneObject* parent) {
    SceneObject* root = parent->CreateChild("ToothAll");
    auto* teeth = root->AddComponent<ToothAll>();
    for (int i = 0; i < kTeeth; ++i) {
        // Centres the row on x = 0: tooth 0 sits at 1.1 * (0 - 2.5) = -2.75 and tooth 5 at 2.75.
        float x = kToothStep * (static_cast<float>(i) - (kTeeth - 1) * 0.5f);
        engine::SpriteRenderer* sprite = SceneKit::SpriteAt(
            root, std::string("Tooth").append(std::to_string(i)), "Tooth_Good", {x, -0.45f, 0}, 3);
        auto* box = sprite->gameObject()->AddComponent<engine::BoxCollider2D>();
        box->setSize({0.9f, 1.3f});
        // Both lists grow together, so one index means the same tooth in each.
        teeth->box2D.push_back(box);
        teeth->spriteTooths.push_back(sprite);
    }
    return teeth;
}

}  // namespace

void ToothSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // AnimalTooth's Start uses fields that are set only after AddComponent, so the wiring stays
    // inside the batch.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    engine::Camera* camera = ChallengeSceneKit::Camera(scene, 8.0f, {0.98f, 0.9f, 0.75f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "Tooth";
    game->variantCount = kAnimalCount;
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);

    auto* tooth = scene.CreateObject("AnimalTooth")->AddComponent<AnimalTooth>();
    tooth->game = game;
    tooth->mainCamera = camera;
    tooth->animalCount = kAnimalCount;
    tooth->decayCount = kDecayCount;
    tooth->buildAnimal = BuildAnimal;
    tooth->buildTeeth = BuildTeeth;
    tooth->decaySprite = [](int decay) { return std::string("Tooth_Decay").append(std::to_string(decay)); };
    tooth->spriteOffTooth = "Tooth_Off";
    // The order matters: AnimalTooth plays 0 for the snap and 1 for a good tooth.
    tooth->soundAll = SceneKit::Sounds(scene, "SoundAll", {"Tooth_Snap", "Tooth_Press"});
    tooth->objCrack =
        SceneKit::SpriteAt(tooth->gameObject(), "Crack", "Tooth_Crack", {0, -0.1f, 0}, 4)->gameObject();
    tooth->objCrack->SetActive(false);
    tooth->fxCrack = TapSceneParts::Burst(tooth->gameObject(), "FxCrack", {0.95f, 0.95f, 0.85f, 1});
    // The position is only a start; Init moves the hand below its target tooth.
    tooth->objTut =
        SceneKit::SpriteAt(tooth->gameObject(), "Hand", "Tooth_Hand", {0, -1.5f, 0}, 5)->gameObject();
    tooth->objTut->SetActive(false);
    SceneObject* text =
        UiFactory::AddPanel(canvas, "ObjTextTut", UiPlacement::At({0.5f, 0.0f}, {0, 420}, {900, 110}));
    // raycastTarget is off for both parts of the hint, so it takes no touches meant for the teeth.
    UiFactory::AddImage(text, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.7f))
        ->raycastTarget = false;
    UiFactory::AddLabel(text, "Text", UiPlacement::Stretch(10), "Press every tooth but the bad one", 50)
        ->raycastTarget = false;
    tooth->objTextTut = text;
    // The group lets background and text fade as one.
    tooth->doFadeTut = text->AddComponent<engine::CanvasGroup>();

    ChallengeSceneKit::EndScreens(canvas, game);
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(canvas);
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    // Icons go in table order, as AnimalTooth passes the chooser's number straight to
    // ChangeAnimal.
    for (const Animal& a : kAnimals)
        chooser->spriteSkin.push_back(library.Get(std::string("Tooth_Icon").append(a.name)));
    chooser->textVideo = "video_skin_tooth";
    tooth->uIChooseSkinAll = chooser;
    engine.EndActivationBatch();
}

}  // namespace Challenge::Tooth
