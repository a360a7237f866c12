#include "minigames/pets_music/dogwoof/DogWoofSceneBuilder.h"

#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/MicrophoneInput.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/pets_music/dogwoof/BattleManager.h"
#include "minigames/pets_music/dogwoof/EnemyAI.h"
#include "minigames/pets_music/dogwoof/GameManagerDogWoof.h"
#include "minigames/pets_music/dogwoof/PlayerBark.h"

namespace Minigame::DogWoof {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// The computer dogs, one per level; the list repeats after the boss.
std::vector<LevelDogWoof> ComputerDogs() {
    return {{"PUPPY", DifficultyLevel::Easy, {0.93f, 0.78f, 0.52f, 1}},
            {"BUSTER", DifficultyLevel::Normal, {0.72f, 0.5f, 0.3f, 1}},
            {"ROCKY", DifficultyLevel::Hard, {0.45f, 0.45f, 0.5f, 1}},
            {"BIG BOSS", DifficultyLevel::Boss, {0.25f, 0.2f, 0.2f, 1}}};
}

// The player's skins: the first is worn until the chooser offers the others, from the second level on.
std::vector<LevelDogWoof> PlayerSkins() {
    return {{"CREAM", DifficultyLevel::Easy, {0.95f, 0.85f, 0.65f, 1}},
            {"SNOW", DifficultyLevel::Easy, {0.97f, 0.97f, 1.0f, 1}},
            {"CHOCO", DifficultyLevel::Easy, {0.5f, 0.32f, 0.2f, 1}},
            {"GOLDIE", DifficultyLevel::Easy, {1.0f, 0.75f, 0.25f, 1}},
            {"SKY", DifficultyLevel::Easy, {0.55f, 0.75f, 1.0f, 1}}};
}

// The chooser's picture of each player skin.
std::vector<engine::SpriteRef> SkinPictures(engine::Engine& engine, const std::vector<LevelDogWoof>& skins) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    std::vector<engine::SpriteRef> out;
    for (const LevelDogWoof& skin : skins) {
        std::string name = "DogWoof_Skin" + skin.name;
        if (!library.Contains(name)) {
            engine::Sprite sprite(name, {280, 230});
            sprite.color = skin.color;
            library.Register(sprite);
        }
        out.push_back(library.Get(name));
    }
    return out;
}

struct DogParts {
    SceneObject* root;
    engine::Image* body;
    engine::Text* pose;
    engine::Text* name;
    SceneObject* fx;
};

DogParts BuildDog(SceneObject* canvas, const std::string& name, float x, const std::string& title) {
    SceneObject* root = UiFactory::AddPanel(canvas, name, UiPlacement::Center({x, -360}, {380, 380}));
    engine::Image* body = UiFactory::AddImage(root, "Body", UiPlacement::Center({0, 0}, {320, 260}),
                                              Color(0.9f, 0.7f, 0.45f, 1));
    body->raycastTarget = false;
    for (int side = -1; side <= 1; side += 2)
        UiFactory::AddImage(body->gameObject(), side < 0 ? "EarLeft" : "EarRight",
                            UiPlacement::Center({side * 120.0f, 140}, {70, 110}), Color(0.3f, 0.2f, 0.15f, 1))
            ->raycastTarget = false;
    UiFactory::AddImage(body->gameObject(), "Nose", UiPlacement::Center({0, -20}, {60, 45}),
                        Color(0.1f, 0.1f, 0.1f, 1))
        ->raycastTarget = false;
    SceneObject* fx =
        UiFactory::AddLabel(root, "FxWoof", UiPlacement::Center({0, 260}, {380, 110}), "WOOF!", 80)
            ->gameObject();
    fx->SetActive(false);
    engine::Text* pose = UiFactory::AddLabel(root, "Pose", UiPlacement::Center({0, -10}, {300, 80}), "", 50);
    pose->raycastTarget = false;
    engine::Text* label =
        UiFactory::AddLabel(root, "Name", UiPlacement::Center({0, -230}, {380, 70}), title, 48);
    label->raycastTarget = false;
    return {root, body, pose, label, fx};
}

engine::Image* Flash(SceneObject* canvas, const std::string& name, Color color) {
    engine::Image* image = UiFactory::AddImage(canvas, name, UiPlacement::Stretch(), color);
    image->color = {color.r, color.g, color.b, 0};
    image->raycastTarget = false;
    return image;
}

}  // namespace

void DogWoofSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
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
    levelControl->LEVEL_KEY = GameManagerDogWoof::kLevelKey;
    levelControl->levelText = UiFactory::AddLabel(
        canvas, "TextLevel", UiPlacement::At({0.5f, 1}, {0, -260}, {500, 90}), "LEVEL 1", 64);

    // The bar: the player's green grows from the left, the computer's red shows behind it.
    SceneObject* bar =
        UiFactory::AddPanel(canvas, "TugOfWar", UiPlacement::At({0.5f, 1}, {0, -420}, {900, 80}));
    UiFactory::AddImage(bar, "Frame", UiPlacement::Stretch(-8), Color(0.15f, 0.15f, 0.2f, 1))->raycastTarget =
        false;
    UiFactory::AddImage(bar, "Enemy", UiPlacement::Stretch(), Color(0.9f, 0.3f, 0.3f, 1))->raycastTarget =
        false;
    engine::Image* fill =
        UiFactory::AddImage(bar, "Player", UiPlacement::Stretch(), Color(0.3f, 0.8f, 0.35f, 1));
    fill->raycastTarget = false;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->setFillAmount(0.5f);
    fill->gameObject()->GetComponent<engine::RectTransform>()->setAnchorMax({0.5f, 1});
    UiFactory::AddImage(bar, "Middle", UiPlacement::Center({0, 0}, {8, 110}), Color(1, 1, 1, 1))
        ->raycastTarget = false;
    UiFactory::AddLabel(bar, "You", UiPlacement::At({0, 0.5f}, {60, -90}, {200, 60}), "YOU", 44);
    UiFactory::AddLabel(bar, "Rival", UiPlacement::At({1, 0.5f}, {-60, -90}, {200, 60}), "RIVAL", 44);

    auto* battle = scene.CreateObject("BattleManager")->AddComponent<BattleManager>();
    battle->barFill = fill;
    battle->imgBg = bg;

    DogParts mine = BuildDog(canvas, "PlayerDog", -260, "YOU");
    auto* player = mine.root->AddComponent<PlayerBark>();
    player->micInput = mine.root->AddComponent<MicrophoneInput>();
    player->battleManager = battle;
    player->characterImage = mine.body;
    player->poseLabel = mine.pose;
    player->fxWoof = mine.fx;

    DogParts rival = BuildDog(canvas, "EnemyDog", 260, "");
    auto* enemy = rival.root->AddComponent<EnemyAI>();
    enemy->battleManager = battle;
    enemy->characterImage = rival.body;
    enemy->poseLabel = rival.pose;
    enemy->nameLabel = rival.name;
    enemy->fxWoof = rival.fx;
    battle->player = player;
    battle->enemy = enemy;

    // The loudness meter beside the player's dog.
    SceneObject* meter = UiFactory::AddPanel(canvas, "Micro", UiPlacement::Center({-490, -360}, {50, 300}));
    UiFactory::AddImage(meter, "Back", UiPlacement::Stretch(), Color(0.15f, 0.15f, 0.2f, 0.8f))
        ->raycastTarget = false;
    engine::Image* micFill =
        UiFactory::AddImage(meter, "Fill", UiPlacement::Stretch(), Color(1, 0.85f, 0.2f, 1));
    micFill->raycastTarget = false;
    micFill->fillMethod = engine::Image::FillMethod::Vertical;
    micFill->setFillAmount(0);
    micFill->gameObject()->GetComponent<engine::RectTransform>()->setAnchorMax({1, 0});
    player->fillMicro = micFill;

    auto* gm = scene.CreateObject("GameManagerDogWoof")->AddComponent<GameManagerDogWoof>();
    gm->levels = ComputerDogs();
    gm->skinPlayer = PlayerSkins();
    gm->battleManager = battle;
    gm->player = player;
    gm->enemy = enemy;
    gm->level = levelControl;
    gm->imagePlayer = Flash(canvas, "FlashPlayer", Color(0.3f, 1, 0.3f, 1));
    gm->imageEnemy = Flash(canvas, "FlashEnemy", Color(1, 0.2f, 0.2f, 1));
    gm->txtReadyGo =
        UiFactory::AddLabel(canvas, "TxtReadyGo", UiPlacement::Center({0, 200}, {900, 200}), "", 130);
    gm->txtTut = UiFactory::AddLabel(canvas, "TxtTut", UiPlacement::Center({0, 40}, {1000, 120}),
                                     "BARK INTO THE MICROPHONE!", 60);
    gm->textWarning = UiFactory::AddLabel(canvas, "TextWarning", UiPlacement::Center({0, 40}, {1000, 200}),
                                          "No microphone: allow it in the settings to play.", 52);

    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(screens);
    chooser->spriteSkin = SkinPictures(engine, gm->skinPlayer);
    chooser->textVideo = "video_skin_dog_woof";
    chooser->textNameLvl = "dog_woof";
    gm->uiChooseSkin = chooser;
    gm->uIGameWin = Pelican::BuildUIGameWin(screens);
    UILoseNormal* lose = Pelican::BuildUILoseNormal(screens);
    lose->levelControl = levelControl;
    UiFactory::SideBySide(lose->btnKeepGoing.get(), lose->btnNoThanks.get());
    gm->uILoseNormal = lose;
    engine.EndActivationBatch();
}

}  // namespace Minigame::DogWoof
