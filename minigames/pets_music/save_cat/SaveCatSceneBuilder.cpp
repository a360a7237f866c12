/*
 * Builds the whole scene of the cat game in code: sprites, room, cat, comb, kill zone, HUD, sounds
 * and result screens. Build registers the sprites first, because later steps find them by name,
 * then creates the manager and passes it to the helpers, which store what they create in its
 * fields. Levels, hazards and cat looks are stored as functions and run later, so these capture
 * their data by value. Matching order links several lists: looks with chooser pictures, hazard
 * colours with kinds, and sound names with effect numbers.
 */
#include "minigames/pets_music/save_cat/SaveCatSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/LabelBackdrop.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/pets_music/save_cat/CombController.h"
#include "minigames/pets_music/save_cat/GameManagerSaveCat.h"
#include "minigames/pets_music/save_cat/HazardObject.h"
#include "minigames/pets_music/save_cat/LevelController.h"
#include "minigames/pets_music/save_cat/PhaseController.h"
#include "minigames/pets_music/save_cat/SaveCatTriggers.h"
#include "minigames/pets_music/save_cat/SkinPlayer.h"

namespace Minigame::SaveTheCat {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;

// Used both to place the cat and as the target of the phases and random levels, so moving the cat
// moves the aim with it.
constexpr Vector2 kCat{0, -5.0f};

struct Look {
    const char* name;
    Color fur;
};
// The order matters: the same index selects the theme in themePrefabs and the picture in the skin
// chooser, and index 0 is the look put on at the start.
const Look kLooks[] = {{"Ginger", {0.95f, 0.6f, 0.25f, 1}},
                       {"Snow", {0.92f, 0.92f, 0.95f, 1}},
                       {"Shadow", {0.3f, 0.3f, 0.35f, 1}}};
// One colour per hazard kind. The length sets how many sprites and hazard templates are made, and
// the levels below use kinds 0 and 1, so at least two entries are needed.
const Color kHazardColors[] = {{0.85f, 0.2f, 0.2f, 1}, {0.35f, 0.35f, 0.4f, 1}};

std::string Named(const char* prefix, const std::string& name) {
    return std::string(prefix).append(name);
}

// The names put together here are put together again in the theme and hazard templates and in the
// chooser, so a changed prefix must be changed in those places as well.
void RegisterSprites(engine::Engine& engine) {
    SceneKit::UnitSprite(engine, "SaveCat_Floor", {12, 4}, {0.45f, 0.35f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "SaveCat_Comb", {3.0f, 0.45f}, {0.25f, 0.55f, 0.95f, 1});
    SceneKit::UnitSprite(engine, "SaveCat_Handle", {0.6f, 1.2f}, {0.2f, 0.4f, 0.8f, 1});
    for (size_t i = 0; i < std::size(kHazardColors); ++i)
        SceneKit::UnitSprite(engine, std::string("SaveCat_Hazard").append(std::to_string(i)), {0.8f, 0.8f},
                             kHazardColors[i]);
    const Color faces[] = {
        {1, 1, 1, 1}, {0.4f, 0.9f, 0.4f, 1}, {0.95f, 0.3f, 0.3f, 1}, {0.6f, 0.3f, 0.7f, 1}};
    const char* states[] = {"Normal", "Win", "Lose", "LoseDelay"};
    for (const Look& look : kLooks) {
        SceneKit::UnitSprite(engine, Named("SaveCat_Body", look.name), {1.8f, 1.3f}, look.fur);
        // faces and states are paired by index, and each head is the fur colour multiplied by the
        // face tint. Ginger with the Win tint gives 0.95 * 0.4, 0.6 * 0.9 and 0.25 * 0.4, or
        // (0.38, 0.54, 0.1).
        for (size_t s = 0; s < 4; ++s)
            SceneKit::UnitSprite(
                engine, Named("SaveCat_Head", look.name).append(states[s]), {1.3f, 1.2f},
                Color(look.fur.r * faces[s].r, look.fur.g * faces[s].g, look.fur.b * faces[s].b, 1));
    }
}

// Effect indices: 0 a hit, 1 the win meow, 2 the lose hiss, 3 the lose whimper.
SkinPlayer::ThemeTemplate ThemeTemplate(const Look& look) {
    // Copied into a string that the function below owns, since it runs after this call has
    // returned.
    std::string name = look.name;
    return [name](SceneObject* parent) {
        SceneObject* obj = parent->CreateChild(Named("Theme", name));
        auto* theme = obj->AddComponent<CatTheme>();
        SceneKit::SpriteObject(obj, "Body", Named("SaveCat_Body", name), {0, -0.3f, 0}, 2);
        // The four heads share one position and sorting order, one layer above the body, so
        // changing the state can swap them in place.
        theme->headNormal = SceneKit::SpriteObject(
            obj, "HeadNormal", Named("SaveCat_Head", name).append("Normal"), {0, 0.8f, 0}, 3);
        theme->headWin = SceneKit::SpriteObject(obj, "HeadWin", Named("SaveCat_Head", name).append("Win"),
                                                {0, 0.8f, 0}, 3);
        theme->headLose = SceneKit::SpriteObject(obj, "HeadLose", Named("SaveCat_Head", name).append("Lose"),
                                                 {0, 0.8f, 0}, 3);
        theme->headLoseDelay = SceneKit::SpriteObject(
            obj, "HeadLoseDelay", Named("SaveCat_Head", name).append("LoseDelay"), {0, 0.8f, 0}, 3);
        theme->soundWin = 1;
        theme->soundLose = 2;
        theme->soundLoseDelay = 3;
        return theme;
    };
}

GameManagerSaveCat::HazardTemplate HazardTemplate(size_t kind) {
    return [kind](SceneObject* parent, Vector2 at) {
        SceneObject* obj = parent->CreateChild("Hazard");
        // This tag sends two hazards that meet into the hazard branch of OnCollisionEnter2D.
        obj->setTag("Obstacle");
        // The position must be set before the hazard is handed back, because Initialize reads it
        // as the start of the flight.
        obj->transform()->setPosition({at.x, at.y, 0});
        auto* r = obj->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::SpriteLibrary::Load(std::string("SaveCat_Hazard").append(std::to_string(kind)));
        r->sortingOrder = 5;
        auto* body = obj->AddComponent<engine::Rigidbody2D>();
        // Without gravity from the start, the hazard keeps a straight line until it is deflected
        // or dropped.
        body->setGravityScale(0.0f);
        obj->AddComponent<engine::CircleCollider2D>()->setRadius(0.4f);
        auto* hazard = obj->AddComponent<HazardObject>();
        // The hazard's movement methods return early without this reference, so it would hang
        // still.
        hazard->rb = body;
        return hazard;
    };
}

void AddPhase(SceneObject* level, LevelController* controller, Vector2 from, int count, bool spinning,
              float delay, int kind) {
    // Phases become children of the level object and are not put into phaseList; StartGame
    // collects them from there.
    SceneObject* obj = level->CreateChild("Phase");
    auto* phase = obj->AddComponent<PhaseController>();
    phase->hazardPrefab = kind;
    phase->spawnPoint = from;
    phase->targetPoint = kCat;
    phase->spawnCount = count;
    phase->isSpinning = spinning;
    // Counts from the last spawn of the phase before, or from the start of the game for the first
    // phase.
    phase->delayFromPreviousPhase = delay;
    phase->delayBetweenSpawns = 0.8f;
    // Needed for the win: SpawnHazard registers a hazard only through this reference, and an
    // unregistered one would not be waited for.
    phase->level = controller;
}

// Six levels: scripted waves from the upper sides first, random showers in between.
std::vector<GameManagerSaveCat::LevelTemplate> Levels() {
    std::vector<GameManagerSaveCat::LevelTemplate> levels;
    levels.push_back([](SceneObject* level) {
        auto* c = level->AddComponent<LevelController>();
        // The first hazard comes after 1 second and the second one 2 seconds later, at about 3
        // seconds, from the other side. At the default speed of 5, the flight of about 12.2 units
        // takes roughly 2.4 seconds.
        AddPhase(level, c, {-4.0f, 6.5f}, 1, false, 1.0f, 0);
        AddPhase(level, c, {4.0f, 6.5f}, 1, false, 2.0f, 0);
    });
    levels.push_back([](SceneObject* level) {
        auto* c = level->AddComponent<LevelController>();
        c->defaultMoveSpeed = 6.0f;
        // Two waves of two with 0.8 seconds inside each: spawns at about 1.0 and 1.8 seconds, then
        // 3.8 and 4.6.
        AddPhase(level, c, {-4.0f, 6.5f}, 2, true, 1.0f, 0);
        AddPhase(level, c, {4.0f, 6.5f}, 2, true, 2.0f, 1);
    });
    auto random = [](float slowShare) {
        // Captured by value, because the returned function outlives both this call and Levels
        // itself.
        return [slowShare](SceneObject* level) {
            auto* c = level->AddComponent<LevelController>();
            c->currentMode = LevelMode::Random;
            c->singleTargetPoint = kCat;
            c->randomHazards = {0, 1};
            c->spawnPointsNormal = {{-4.0f, 6.5f}, {0, 7.5f}, {4.0f, 6.5f}};
            // The argument only decides whether the slow points exist. Once they do,
            // SpawnRandomHazard chooses between the two lists evenly for each spawn.
            if (slowShare > 0) c->spawnPointsSlow = {{-4.2f, 2.0f}, {4.2f, 2.0f}};
        };
    };
    levels.push_back(random(0));
    levels.push_back([](SceneObject* level) {
        auto* c = level->AddComponent<LevelController>();
        c->defaultMoveSpeed = 7.0f;
        // Three waves with spawns at about 1.0, 1.8 and 2.6 seconds, then 4.1 and 4.9, then 6.4
        // and 7.2, so seven hazards must leave before the win.
        AddPhase(level, c, {0, 7.5f}, 3, false, 1.0f, 1);
        AddPhase(level, c, {-4.0f, 3.0f}, 2, true, 1.5f, 0);
        AddPhase(level, c, {4.0f, 3.0f}, 2, true, 1.5f, 0);
    });
    levels.push_back(random(0.5f));
    levels.push_back(random(0.5f));
    return levels;
}

void BuildWorld(engine::Scene& scene, GameManagerSaveCat* m, engine::Camera* camera) {
    SceneObject* room = scene.CreateObject("Room");
    SceneKit::SpriteObject(room, "Floor", "SaveCat_Floor", {0, -7.0f, 0}, -10);

    SceneObject* cat = scene.CreateObject("Cat");
    cat->transform()->setPosition({kCat.x, kCat.y, 0});
    cat->AddComponent<engine::CircleCollider2D>()->setRadius(0.8f);
    // As a trigger the cat does not stop hazards like a solid body; they get OnTriggerEnter2D
    // instead of a collision.
    cat->GetComponent<engine::CircleCollider2D>()->setIsTrigger(true);
    cat->AddComponent<CatCharacter>();
    auto* skin = cat->AddComponent<SkinPlayer>();
    skin->skinContainer = cat->CreateChild("Skin");
    for (const Look& look : kLooks) skin->themePrefabs.push_back(ThemeTemplate(look));
    m->playerSkin = skin;

    SceneObject* comb = scene.CreateObject("Comb");
    // The hazards look for this tag to recognise the shield, so it must match the one in
    // OnCollisionEnter2D.
    comb->setTag("VatChan");
    comb->transform()->setPosition({0, -2.0f, 0});
    SceneKit::SpriteObject(comb, "Teeth", "SaveCat_Comb", {0, 0, 0}, 6);
    SceneKit::SpriteObject(comb, "Handle", "SaveCat_Handle", {0, -0.7f, 0}, 6);
    // A kinematic body is not pushed by the hazards it hits, so the comb stays under the control
    // of code while they bounce off.
    comb->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* solid = comb->AddComponent<engine::BoxCollider2D>();
    solid->setSize({3.0f, 0.45f});
    // A larger box for the finger, separate from the solid one. It reaches from 1.6 below the
    // comb's centre to 0.8 above and so covers teeth and handle with a margin. Being a trigger, it
    // does not deflect hazards.
    SceneObject* grip = comb->CreateChild("Grip");
    auto* touch = grip->AddComponent<engine::BoxCollider2D>();
    touch->setSize({3.4f, 2.4f});
    touch->setOffset({0, -0.4f});
    touch->setIsTrigger(true);
    auto* control = comb->AddComponent<CombController>();
    control->catTransform = cat;
    control->touchCollider = touch;
    control->physicsCollider = solid;
    control->mainCamera = camera;

    // The band just outside the screen, wide enough that nothing crosses it in one step.
    SceneObject* zone = scene.CreateObject("KillZone");
    zone->AddComponent<KillZone>();
    struct Side {
        Vector2 at, size;
    };
    // Each entry is a centre and a full size. The left band spans x from -9.5 to -5.5 and the top
    // one y from 10 to 14, so the spawn points, at most 4.2 to the side and 7.5 up, lie inside the
    // frame.
    const Side sides[] = {
        {{-7.5f, 0}, {4, 40}}, {{7.5f, 0}, {4, 40}}, {{0, -11.0f}, {20, 4}}, {{0, 12.0f}, {20, 4}}};
    for (const Side& side : sides) {
        auto* box = zone->AddComponent<engine::BoxCollider2D>();
        box->setOffset(side.at);
        box->setSize(side.size);
        box->setIsTrigger(true);
    }
    m->levelParent = scene.CreateObject("Levels");
}

void BuildHud(SceneObject* canvas, engine::Scene& scene, GameManagerSaveCat* m) {
    SceneObject* hud = UiFactory::AddPanel(canvas, "Hud");
    auto* level = scene.CreateObject("LevelControl")->AddComponent<LevelControl>();
    // Gives this game its own key, apart from other users of the shared level control.
    level->LEVEL_KEY = GameManagerSaveCat::kLevelKey;
    level->levelText = UiFactory::AddLabel(
        hud, "TxtLevel", UiPlacement::At({0.5f, 1.0f}, {0, -200}, {600, 100}), "LEVEL 1", 70);
    LabelBackdrop::Add(level->levelText.get());
    m->levelControl = level;

    SceneObject* hand =
        UiFactory::AddPanel(hud, "ObjTut", UiPlacement::At({0.5f, 0.0f}, {0, 760}, {160, 160}));
    // The hand, the background and the text do not take touches, so a drag that begins on them is
    // not caught by the hint.
    UiFactory::AddImage(hand, "Hand", UiPlacement::Stretch(), "tut_hand")->raycastTarget = false;
    // Both hints start hidden; CheckAndShowSkinPopup and the popup callback decide when they
    // appear.
    hand->SetActive(false);
    m->tutorialObj = hand;
    SceneObject* tut =
        UiFactory::AddPanel(hud, "TxtTut", UiPlacement::At({0.5f, 1.0f}, {0, -330}, {960, 110}));
    UiFactory::AddImage(tut, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.75f))
        ->raycastTarget = false;
    UiFactory::AddLabel(tut, "Text", UiPlacement::Stretch(10), "Drag the comb to protect the cat", 48)
        ->raycastTarget = false;
    tut->SetActive(false);
    m->tutorialText = tut;
}

}  // namespace

void SaveCatSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // The manager's Start reads levels, level control, sounds and screens, and all of these are
    // assigned before the batch is closed at the end of this method.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* cam = scene.CreateObject("SaveCatCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 8.0f;
    camera->backgroundColor = {0.75f, 0.85f, 0.95f, 1};

    auto* m = scene.CreateObject("GameManagerSaveCat")->AddComponent<GameManagerSaveCat>();
    BuildWorld(scene, m, camera);
    m->levelPrefabs = Levels();
    // Pushed in the order of the colours, so the position in the list equals the kind.
    for (size_t i = 0; i < std::size(kHazardColors); ++i) m->hazardPrefabs.push_back(HazardTemplate(i));
    // Must follow BuildWorld, which sets playerSkin and fills its themes. It puts on the first
    // look, which stays unless the player picks another.
    m->playerSkin->ChangeTheme(0);

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "SaveCatCanvas", -1);
    BuildHud(canvas, scene, m);
    // The position of each name is its effect number: 0 matches the hazards' default hitSound, and
    // 1 to 3 match the numbers set in the cat themes.
    m->soundAll = SceneKit::Sounds(scene, "SoundAll",
                                   {"SaveCat_Hit", "SaveCat_Meow", "SaveCat_Hiss", "SaveCat_Whimper"});
    // A separate player for the music, so stopping it when the game ends leaves the effects alone.
    m->soundAllBG = SceneKit::Sounds(scene, "SoundAllBG", {"SaveCat_Music"});

    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(screens);
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    // Same order as themePrefabs, because the chooser's number goes straight to ChangeTheme.
    for (const Look& look : kLooks)
        chooser->spriteSkin.push_back(library.Get(Named("SaveCat_Head", look.name).append("Normal")));
    chooser->textVideo = "video_skin_save_cat";
    chooser->textNameLvl = "save_cat";
    m->uiChooseSkin = chooser;
    m->uiGameWin = Pelican::BuildUIGameWin(screens);
    UILoseNormal* lose = Pelican::BuildUILoseNormal(screens);
    // Set by BuildHud, so the HUD has to be built before the lose screen is wired.
    lose->levelControl = m->levelControl;
    m->uiLoseNormal = lose;
    engine.EndActivationBatch();
}

}  // namespace Minigame::SaveTheCat
