/*
 * Assembles the battle in one pass and wires it by hand: Build makes the canvas, the tug-of-war
 * bar, both dogs, the play screen and the end screens, and sets the references between their
 * components. The dogs come in two halves. Dog makes records of looks and places, which go to
 * GameManagerDogWoof as lists, while BuildDog makes the bare scene objects that a record is later
 * loaded onto. The helpers return raw pointers to objects the scene holds, so their results serve
 * for wiring and not for ownership.
 */
#include "minigames/pets_music/dogwoof/DogWoofSceneBuilder.h"

#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/MicrophoneInput.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/level/LevelControl.h"
#include "core/utilities/screen/CanvasSwitchRenderMode.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/pets_music/dogwoof/BattleManager.h"
#include "minigames/pets_music/dogwoof/EnemyAI.h"
#include "minigames/pets_music/dogwoof/FxStandIn.h"
#include "minigames/pets_music/dogwoof/GameManagerDogWoof.h"
#include "minigames/pets_music/dogwoof/PlayerBark.h"
#include "minigames/pets_music/dogwoof/UIBrain.h"
#include "minigames/pets_music/dogwoof/UIIngame.h"

namespace Minigame::DogWoof {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;

// Used both where BuildDog places the rival and as posActor in each computer dog's record, so
// loading a record leaves the dog where it was built.
constexpr Vector2 kEnemyPosition{320, -394};

// One row of the pose table; `word` is the last piece of the picture's name, not a text shown on
// the screen.
struct Pose {
    CharacterState state;
    const char* word;
    Vector2 size;
};

// The order counts: Dog pushes the pictures in this order and SkinPictures takes the idle one by
// its index, 1. A new pose belongs at the end, or that index has to move with it.
constexpr Pose kPoses[] = {{CharacterState::Wait, "0", {280, 240}},
                           {CharacterState::Idle, "1", {280, 240}},
                           {CharacterState::Woof, "2", {320, 280}},
                           {CharacterState::Win, "3", {300, 270}},
                           {CharacterState::Lose, "4", {260, 200}}};

// A dog record: its pose pictures in its colour (named by `key`), the two shadows and the places of its
// picture.
LevelDogWoof Dog(engine::SpriteLibrary& library, const std::string& key, const std::string& name,
                 DifficultyLevel difficulty, Color color, Vector2 imageAt, Vector2 actorAt) {
    // The key must differ from dog to dog, since it is the only part of a picture's name that
    // tells two dogs in the same pose apart.
    LevelDogWoof dog;
    dog.name = name;
    dog.enemyDifficulty = difficulty;
    for (const Pose& pose : kPoses) {
        // With key "P0" and the Woof row this gives "DogWoof_Puppy_P0_2". The same string goes to
        // Sprite and then to Get, so both calls have to keep using it.
        std::string sprite = "DogWoof_Puppy_" + key + "_" + pose.word;
        SceneKit::Sprite(library, sprite, pose.size, color);
        dog.stateSprites.push_back({pose.state, library.Get(sprite)});
    }
    // The shadow names carry no key, so all nine records ask for the same two pictures. The end
    // shadow is larger and darker than the play one: 340 by 60 at 0.45 alpha against 260 by 40 at
    // 0.25.
    SceneKit::Sprite(library, "DogWoof_ShadowDefault", {260, 40}, Color(0, 0, 0, 0.25f));
    SceneKit::Sprite(library, "DogWoof_Shadow", {340, 60}, Color(0, 0, 0, 0.45f));
    dog.shadowDefault = library.Get("DogWoof_ShadowDefault");
    dog.shadow = library.Get("DogWoof_Shadow");
    dog.posImageActor = imageAt;
    // The end places are offsets from the play place, so moving the picture moves all three. For a
    // picture at {-20, 30} the win place is {-20, 60}, a little higher, and the lose place is
    // {-20, 10}.
    dog.posWin = imageAt + Vector2(0, 30);
    dog.posLose = imageAt + Vector2(0, -20);
    dog.posActor = actorAt;
    return dog;
}

// The computer dogs, one per level; the list repeats after the boss.
std::vector<LevelDogWoof> ComputerDogs(engine::SpriteLibrary& library) {
    // The place in this list is the level number counted from zero, and
    // GameManagerDogWoof::LoadLevel wraps it. Level index 4 brings PUPPY back, with the Easy
    // bounds again.
    return {Dog(library, "E0", "PUPPY", DifficultyLevel::Easy, {0.93f, 0.78f, 0.52f, 1}, {-20, 30},
                kEnemyPosition),
            Dog(library, "E1", "BUSTER", DifficultyLevel::Normal, {0.72f, 0.5f, 0.3f, 1}, {-20, 30},
                kEnemyPosition),
            Dog(library, "E2", "ROCKY", DifficultyLevel::Hard, {0.45f, 0.45f, 0.5f, 1}, {-20, 30},
                kEnemyPosition),
            Dog(library, "E3", "BIG BOSS", DifficultyLevel::Boss, {0.25f, 0.2f, 0.2f, 1}, {-20, 30},
                kEnemyPosition)};
}

// The player's skins: the first is worn until the chooser offers the others, from the second level on. The
// player's dog stands where PlayerBark puts it, whatever posActor says.
std::vector<LevelDogWoof> PlayerSkins(engine::SpriteLibrary& library) {
    // The place in this list is the skin number that GameManagerDogWoof keeps in indexSkin, so a
    // new order changes which dog a number means.
    const std::pair<const char*, Color> skins[] = {{"CREAM", {0.95f, 0.85f, 0.65f, 1}},
                                                   {"SNOW", {0.97f, 0.97f, 1.0f, 1}},
                                                   {"CHOCO", {0.5f, 0.32f, 0.2f, 1}},
                                                   {"GOLDIE", {1.0f, 0.75f, 0.25f, 1}},
                                                   {"SKY", {0.55f, 0.75f, 1.0f, 1}}};
    std::vector<LevelDogWoof> out;
    // The size before the push numbers the keys: CREAM gets "P0", SNOW "P1" and SKY "P4". The "P"
    // keeps them apart from the "E" keys of the computer dogs.
    for (const auto& [name, color] : skins)
        out.push_back(Dog(library, "P" + std::to_string(out.size()), name, DifficultyLevel::Easy, color,
                          {90, 30}, PlayerBark::kPosition));
    return out;
}

// The chooser's picture of each player skin: its idle pose.
std::vector<engine::SpriteRef> SkinPictures(const std::vector<LevelDogWoof>& skins) {
    // The pictures keep the order of the skins, so a number picked in the chooser is also the
    // index of the skin's record. Each record needs at least two pose pictures, which Dog
    // provides.
    std::vector<engine::SpriteRef> out;
    for (const LevelDogWoof& skin : skins) out.push_back(skin.stateSprites[1].sprite);
    return out;
}

// A burst of particles that the window shows by the object `shown`, up while it emits.
engine::ParticleSystem* Burst(SceneObject* parent, const std::string& name, SceneObject* shown, int count,
                              float seconds, Color color) {
    SceneObject* obj = UiFactory::AddPanel(parent, name, UiPlacement::Stretch());
    auto* ps = obj->AddComponent<engine::ParticleSystem>();
    // The burst has to wait for a Play call: it neither repeats nor starts with the scene.
    ps->looping = false;
    ps->playOnAwake = false;
    ps->duration = seconds;
    // Particles live 0.2 s longer than the effect runs: 0.45 s for the woof and 1.7 s for the win
    // effect. FxStandIn follows the emission, not these last particles.
    ps->startLifetime = seconds + 0.2f;
    ps->startSpeed = 300.0f;
    ps->startSize = 30.0f;
    ps->startColor = color;
    // With no steady rate, the particles come from the single burst entry at time zero.
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts.push_back({0.0f, count, 1, 0.01f});
    auto* standIn = obj->AddComponent<FxStandIn>();
    standIn->fx = ps;
    standIn->shown = shown;
    // Hidden by hand here, so that the object is already down before FxStandIn makes its first
    // check.
    shown->SetActive(false);
    return ps;
}

// The pieces of a built dog that Build hands to PlayerBark or EnemyAI. The pointers only refer to
// objects in the scene, and nothing here frees them.
struct DogParts {
    SceneObject* root;
    engine::Image* picture;
    engine::Image* shadow;
    engine::Text* pose;
    engine::Text* name;
    engine::ParticleSystem* fx;
};

// Both dogs share this layout, with the parts placed from the centre of a 420 by 420 root, so
// moving the root moves the whole dog. The shadow is added before the picture, which leaves the
// picture on top of it.
DogParts BuildDog(SceneObject* canvas, const std::string& name, Vector2 at, const std::string& title) {
    SceneObject* root = UiFactory::AddPanel(canvas, name, UiPlacement::Center(at, {420, 420}));
    engine::Image* shadow =
        UiFactory::AddImage(root, "Shadow", UiPlacement::Center({0, -130}, {260, 40}), Color(1, 1, 1, 1));
    // The dog's images and labels are for show, so they let touches through to whatever lies under
    // them.
    shadow->raycastTarget = false;
    engine::Image* picture =
        UiFactory::AddImage(root, "Picture", UiPlacement::Center({0, 30}, {280, 240}), Color(1, 1, 1, 1));
    picture->raycastTarget = false;
    engine::Text* woof =
        UiFactory::AddLabel(root, "WoofWord", UiPlacement::Center({0, 250}, {380, 110}), "WOOF!", 80);
    woof->raycastTarget = false;
    engine::ParticleSystem* fx = Burst(root, "FxWoof", woof->gameObject(), 8, 0.25f, Color(1, 1, 1, 0.9f));
    // Empty until a pose is shown.
    engine::Text* pose = UiFactory::AddLabel(root, "Pose", UiPlacement::Center({0, -60}, {300, 80}), "", 50);
    pose->raycastTarget = false;
    engine::Text* label =
        UiFactory::AddLabel(root, "Name", UiPlacement::Center({0, -190}, {380, 70}), title, 48);
    label->raycastTarget = false;
    return {root, picture, shadow, pose, label, fx};
}

// A flash covers its whole parent, so its touches must be off: a transparent image could still
// catch them.
engine::Image* Flash(SceneObject* parent, const std::string& name, Color color) {
    engine::Image* image = UiFactory::AddImage(parent, name, UiPlacement::Stretch(), color);
    // The tint is kept and only the alpha is zero, so the flash is invisible at first and a fade
    // has just the alpha to change.
    image->color = {color.r, color.g, color.b, 0};
    image->raycastTarget = false;
    return image;
}

// The bar: the player's green grows from the left as the slider's fill, the computer's red behind it.
engine::Slider* BuildBar(SceneObject* canvas) {
    // Hangs from the top middle of the canvas, 420 units down. The children are added from back to
    // front: frame, red, green and then the white mark at the middle.
    SceneObject* bar =
        UiFactory::AddPanel(canvas, "TugOfWar", UiPlacement::At({0.5f, 1}, {0, -420}, {900, 80}));
    UiFactory::AddImage(bar, "Frame", UiPlacement::Stretch(-8), Color(0.15f, 0.15f, 0.2f, 1))->raycastTarget =
        false;
    UiFactory::AddImage(bar, "Enemy", UiPlacement::Stretch(), Color(0.9f, 0.3f, 0.3f, 1))->raycastTarget =
        false;
    engine::Image* fill =
        UiFactory::AddImage(bar, "Player", UiPlacement::Stretch(), Color(0.3f, 0.8f, 0.35f, 1));
    fill->raycastTarget = false;
    UiFactory::AddImage(bar, "Middle", UiPlacement::Center({0, 0}, {8, 110}), Color(1, 1, 1, 1))
        ->raycastTarget = false;
    UiFactory::AddLabel(bar, "You", UiPlacement::At({0, 0.5f}, {60, -90}, {200, 60}), "YOU", 44);
    UiFactory::AddLabel(bar, "Rival", UiPlacement::At({1, 0.5f}, {-60, -90}, {200, 60}), "RIVAL", 44);
    auto* slider = bar->AddComponent<engine::Slider>();
    // The slider resizes the green image through its rectangle, so the red one needs no handling:
    // it shows wherever the green does not reach.
    slider->fillRect = fill->gameObject()->GetComponent<engine::RectTransform>();
    // The bar shows the state of the battle, so a finger must not be able to drag it.
    slider->setInteractable(false);
    return slider;
}

// The play screen over the dogs: the countdown, the hint and warning, the flashes, the meter and the win
// effect.
UIIngame* BuildIngame(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UIIngame", UiPlacement::Stretch());
    auto* ui = root->AddComponent<UIIngame>();
    // The flashes are added first, which keeps the texts and the meter above them.
    ui->imagePlayer = Flash(root, "FlashPlayer", Color(0.3f, 1, 0.3f, 1));
    ui->imageEnemy = Flash(root, "FlashEnemy", Color(1, 0.2f, 0.2f, 1));
    SceneObject* meter = UiFactory::AddPanel(root, "Micro", UiPlacement::Center({-490, -120}, {50, 260}));
    UiFactory::AddImage(meter, "Back", UiPlacement::Stretch(), Color(0.15f, 0.15f, 0.2f, 0.8f))
        ->raycastTarget = false;
    engine::Image* micFill =
        UiFactory::AddImage(meter, "Fill", UiPlacement::Stretch(), Color(1, 0.85f, 0.2f, 1));
    micFill->raycastTarget = false;
    micFill->fillMethod = engine::Image::FillMethod::Vertical;
    // The meter starts empty in both ways: the fill amount is zero, and the top anchor at height 0
    // leaves the stretched rectangle no height.
    micFill->setFillAmount(0);
    micFill->gameObject()->GetComponent<engine::RectTransform>()->setAnchorMax({1, 0});
    ui->fillMicro = micFill;
    ui->txtReadyGo =
        UiFactory::AddLabel(root, "TxtReadyGo", UiPlacement::Center({0, 200}, {900, 200}), "", 130);
    // The countdown text starts hidden. The hint and the warning below are built visible, and
    // GameManagerDogWoof::Start turns both off through UIIngame.
    ui->txtReadyGo->gameObject()->SetActive(false);
    ui->txtTut = UiFactory::AddLabel(root, "TxtTut", UiPlacement::Center({0, 40}, {1000, 120}),
                                     "BARK INTO THE MICROPHONE!", 60);
    ui->textWarning = UiFactory::AddLabel(root, "TextWarning", UiPlacement::Center({0, 40}, {1000, 200}),
                                          "No microphone: allow it in the settings to play.", 52);
    engine::Image* confetti = UiFactory::AddImage(
        root, "WinConfetti", UiPlacement::Center({0, 420}, {260, 260}), Color(1, 1, 1, 1));
    confetti->raycastTarget = false;
    // The confetti image stands in for the win particles and is up for the 1.5 s that they are
    // emitted.
    ui->fxWin = Burst(root, "FxWin", confetti->gameObject(), 40, 1.5f, Color(1, 0.85f, 0.2f, 1));
    return ui;
}

}  // namespace

void DogWoofSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    // Components are added first and wired later, such as the battle manager, which gets its dogs
    // only once both are built. The whole build therefore stays inside one activation batch, and a
    // return added midway would leave that batch open.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "DogWoofCanvas", -1);
    engine::Image* bg =
        UiFactory::AddImage(canvas, "Background", UiPlacement::Stretch(), Color(0.55f, 0.8f, 0.95f, 1));
    bg->raycastTarget = false;
    UiFactory::AddImage(canvas, "Ground", UiPlacement::At({0.5f, 0}, {0, 300}, {1400, 600}),
                        Color(0.45f, 0.75f, 0.4f, 1))
        ->raycastTarget = false;

    auto* levelControl = scene.CreateObject("LevelControl")->AddComponent<LevelControl>();
    // The key has to be in place before GameManagerDogWoof::Start calls Init on this component and
    // reads the level from it.
    levelControl->LEVEL_KEY = GameManagerDogWoof::kLevelKey;
    levelControl->levelText = UiFactory::AddLabel(
        canvas, "TextLevel", UiPlacement::At({0.5f, 1}, {0, -260}, {500, 90}), "LEVEL 1", 64);

    // The battle and the dogs refer to each other. The battle comes first so that each dog can be
    // given it, and it gets the dogs in turn further down.
    auto* battle = scene.CreateObject("BattleManager")->AddComponent<BattleManager>();
    battle->tugOfWarSlider = BuildBar(canvas);
    battle->imgBg = bg;
    battle->colorEndGame = Color(0.25f, 0.2f, 0.35f, 1);

    DogParts mine = BuildDog(canvas, "PlayerDog", PlayerBark::kPosition, "YOU");
    auto* player = mine.root->AddComponent<PlayerBark>();
    // Sits on the dog's own object. GameManagerDogWoof calls its Init only after the microphone
    // permission is there and the game has begun.
    player->micInput = mine.root->AddComponent<MicrophoneInput>();
    player->battleManager = battle;
    player->characterImage = mine.picture;
    player->shadowImage = mine.shadow;
    player->poseLabel = mine.pose;
    player->fxWoof = mine.fx;

    // The rival is built without a name, because EnemyAI::LoadDataEnemy writes the one from the
    // level's record. The player's label keeps its "YOU".
    DogParts rival = BuildDog(canvas, "EnemyDog", kEnemyPosition, "");
    auto* enemy = rival.root->AddComponent<EnemyAI>();
    enemy->battleManager = battle;
    enemy->characterImage = rival.picture;
    enemy->shadowImage = rival.shadow;
    enemy->poseLabel = rival.pose;
    enemy->nameLabel = rival.name;
    enemy->fxWoof = rival.fx;
    battle->player = player;
    battle->enemy = enemy;

    auto* brain = canvas->AddComponent<UIBrain>();
    // EnemyAI and GameManagerDogWoof reach the play screen through UIBrain::Ingame, so this link
    // is what makes the flashes, the hint and the countdown work.
    brain->uiIngame = BuildIngame(canvas);
    auto* switcher = canvas->AddComponent<CanvasSwitchRenderMode>();
    switcher->canvas = canvas->GetComponent<engine::Canvas>();
    brain->canvasSwitchRenderMode = switcher;

    // Made after the dogs, the battle and the level control, since it takes references to all of
    // them.
    auto* gm = scene.CreateObject("GameManagerDogWoof")->AddComponent<GameManagerDogWoof>();
    gm->levels = ComputerDogs(library);
    gm->skinPlayer = PlayerSkins(library);
    gm->battleManager = battle;
    gm->player = player;
    gm->enemy = enemy;
    gm->level = levelControl;
    gm->sound = SceneKit::Sounds(scene, "SoundAll", {"DogWoof_Ready", "DogWoof_Set", "DogWoof_Go"});

    // The screens get a canvas of their own with a higher order, so that the chooser and the end
    // screens lie over the dogs and the play screen.
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(screens);
    // Reads the list filled above, so this has to stay after the line that sets skinPlayer. Before
    // it, the chooser would get no pictures.
    chooser->spriteSkin = SkinPictures(gm->skinPlayer);
    chooser->textVideo = "video_skin_dog_woof";
    chooser->textNameLvl = "dog_woof";
    gm->uiChooseSkin = chooser;
    brain->uIGameWin = Pelican::BuildUIGameWin(screens);
    UILoseNormal* lose = Pelican::BuildUILoseNormal(screens);
    lose->levelControl = levelControl;
    UiFactory::SideBySide(lose->btnKeepGoing.get(), lose->btnNoThanks.get());
    brain->uILoseNormal = lose;
    // Nothing may be left unwired past this point, as the components can start to run.
    engine.EndActivationBatch();
}

}  // namespace Minigame::DogWoof
