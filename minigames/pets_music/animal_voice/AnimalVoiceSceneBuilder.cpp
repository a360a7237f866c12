/*
 * Creates the objects of the animal voice scene and wires them together. Build makes UIBrain and
 * the game manager early, then hands them the widgets as each panel is put together, so that both
 * hold the references they use once play begins. The helpers above it turn an animal list into a
 * theme, and make single slots, rows of slots and the countdown box. The lobby and the in-game
 * panel share one canvas, and only the lobby starts visible.
 */
#include "minigames/pets_music/animal_voice/AnimalVoiceSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/BtnCamera.h"
#include "core/kits/DeviceCamera.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UIGameWin.h"
#include "core/utilities/screen/CanvasSwitchRenderMode.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/pets_music/animal_voice/GameManagerAnimalVoice.h"
#include "minigames/pets_music/animal_voice/ItemAnimal.h"
#include "minigames/pets_music/animal_voice/SoundLoopAnimal.h"
#include "minigames/pets_music/animal_voice/StartGameCD.h"
#include "minigames/pets_music/animal_voice/UIBrain.h"
#include "minigames/pets_music/animal_voice/UIIngame.h"

namespace Minigame::AnimalVoice {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// Independent of the pool size: the manager draws an animal for each slot separately, so a pool of
// three still fills all four slots, with at least one repeat.
constexpr int kRowSlots = 4;
// Equals the largest pool that GameManagerAnimalVoice::ShapeOf can ask for. With a larger pool the
// extra animals would have no preview slot.
constexpr int kLobbySlots = 5;

// The name is both the text shown to the player and the tail of the sprite's library name.
struct Animal {
    const char* name;
    Color color;
};
// Two themes: the farm and the wild.
const Animal kFarm[] = {{"COW", {0.95f, 0.95f, 0.95f, 1}},   {"PIG", {0.98f, 0.7f, 0.75f, 1}},
                        {"DUCK", {1.0f, 0.9f, 0.3f, 1}},     {"SHEEP", {0.85f, 0.85f, 0.8f, 1}},
                        {"ROOSTER", {0.9f, 0.45f, 0.3f, 1}}, {"HORSE", {0.6f, 0.4f, 0.25f, 1}}};
const Animal kWild[] = {{"LION", {0.95f, 0.7f, 0.3f, 1}},     {"MONKEY", {0.6f, 0.45f, 0.3f, 1}},
                        {"ELEPHANT", {0.6f, 0.62f, 0.7f, 1}}, {"FROG", {0.4f, 0.8f, 0.35f, 1}},
                        {"OWL", {0.7f, 0.55f, 0.4f, 1}},      {"WOLF", {0.5f, 0.52f, 0.58f, 1}}};

// N is deduced from the array, so animals can be added to a list without changing a count
// anywhere.
template <size_t N>
ThemeData Theme(engine::Engine& engine, const std::string& name, const Animal (&animals)[N]) {
    ThemeData theme;
    theme.themeName = name;
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    for (const Animal& a : animals) {
        std::string sprite = std::string("AnimalVoice_").append(a.name);
        // A sprite already registered as, say, AnimalVoice_COW is used as it is. The plain
        // coloured one is made only when the name is free, so building the scene again registers
        // nothing twice.
        if (!library.Contains(sprite)) {
            engine::Sprite s(sprite, {260, 260});
            s.color = a.color;
            library.Register(s);
        }
        theme.animals.push_back({a.name, library.Get(sprite)});
    }
    return theme;
}

// The frame is created before the picture, its sibling, so that the picture is drawn over it and
// the frame shows around the edge.
ItemAnimal* Slot(SceneObject* row, const std::string& name, const UiPlacement& at, bool withLabel) {
    SceneObject* root = UiFactory::AddPanel(row, name, at);
    SceneObject* border =
        UiFactory::AddImage(root, "Boder", UiPlacement::Stretch(-14), Color(1, 0.85f, 0.1f, 1))->gameObject();
    border->GetComponent<engine::Image>()->raycastTarget = false;
    engine::Image* picture = UiFactory::AddImage(root, "Image", UiPlacement::Stretch(), Color(1, 1, 1, 1));
    picture->raycastTarget = false;
    auto* item = root->AddComponent<ItemAnimal>();
    item->image = picture;
    item->boder = border;
    item->txtPicture = UiFactory::AddLabel(picture->gameObject(), "Picture", UiPlacement::Stretch(6), "", 40);
    // Without a label txtType stays null, which ItemAnimal::SetAnimal allows for, so one slot type
    // serves both rows.
    if (withLabel)
        item->txtType =
            UiFactory::AddLabel(root, "TxtType", UiPlacement::At({0.5f, 0}, {0, -50}, {260, 60}), "", 40);
    border->SetActive(false);
    return item;
}

// Returns the slots from left to right. The manager relies on that order when it fills the preview
// and when it runs the highlight along the row.
std::vector<engine::Ref<ItemAnimal>> Row(SceneObject* parent, const std::string& name, float y, int count,
                                         float size, bool withLabels) {
    // Both rows take 970 of the 1040 units: five slots of 170 with four gaps of 30, or four slots
    // of 220 with three gaps.
    SceneObject* row = UiFactory::AddPanel(parent, name, UiPlacement::Center({0, y}, {1040, size + 40}));
    // The row centres the slots that show, so a smaller pool stays in the middle.
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    // Same gap as in step below, so change the two together.
    layout->spacing = 30.0f;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    std::vector<engine::Ref<ItemAnimal>> slots;
    // Spreads the slots evenly around zero. In the lobby step is 170 + 30 = 200 and x0 is -200 * 4
    // / 2 = -400, giving -400, -200, 0, 200 and 400.
    float step = size + 30.0f;
    float x0 = -step * static_cast<float>(count - 1) / 2.0f;
    for (int i = 0; i < count; ++i)
        slots.emplace_back(Slot(row, std::string("Item").append(std::to_string(i)),
                                UiPlacement::Center({x0 + step * static_cast<float>(i), 0}, {size, size}),
                                withLabels));
    return slots;
}

// A countdown label above the row; nothing in the game starts it, so it waits hidden.
StartGameCD* BuildCountdown(SceneObject* ingame) {
    SceneObject* box = UiFactory::AddPanel(ingame, "StartGameCD", UiPlacement::Center({0, 250}, {300, 240}));
    auto* countdown = box->AddComponent<StartGameCD>();
    // The starting text agrees with StartGameCD's default countdownTime of 5.
    countdown->textCountdown = UiFactory::AddLabel(box, "TextCountdown", UiPlacement::Stretch(), "5", 200);
    box->SetActive(false);
    return countdown;
}

}  // namespace

void AnimalVoiceSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // Paired with EndActivationBatch on the last line. There is no early return in between, and
    // adding one would leave the batch open.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "AnimalVoiceCanvas", -1);
    UiFactory::AddImage(canvas, "Background", UiPlacement::Stretch(), Color(0.98f, 0.93f, 0.75f, 1))
        ->raycastTarget = false;
    DeviceCamera* camera = Pelican::BuildCameraView(canvas, UiPlacement::Stretch());

    // GameManagerAnimalVoice::Start finds the play button and level label through
    // UIBrain::Instance, so this object has to be present and wired by then.
    auto* ui = scene.CreateObject("UIBrain")->AddComponent<UIBrain>();
    auto* gm = scene.CreateObject("GameManagerAnimalVoice")->AddComponent<GameManagerAnimalVoice>();
    // With two themes, CurrentTheme gives Farm to odd levels and Wild to even ones.
    gm->themes = {Theme(engine, "Farm", kFarm), Theme(engine, "Wild", kWild)};

    // The lobby: level, the animals of this level, the camera and play buttons.
    SceneObject* lobby = UiFactory::AddPanel(canvas, "Lobby");
    UiFactory::AddLabel(lobby, "Title", UiPlacement::At({0.5f, 1}, {0, -260}, {1000, 130}), "ANIMAL VOICE",
                        100);
    ui->textLevel = UiFactory::AddLabel(lobby, "TextLevel", UiPlacement::At({0.5f, 1}, {0, -400}, {600, 90}),
                                        "LEVEL 1", 64);
    UiFactory::AddLabel(lobby, "Hint", UiPlacement::Center({0, 330}, {1000, 80}),
                        "MAKE THE SOUND OF THE LIT ANIMAL!", 44);
    gm->itemAnimalsLobby = Row(lobby, "Preview", 120, kLobbySlots, 170, true);
    ui->btnPlay = UiFactory::AddButton(lobby, "BtnPlay", UiPlacement::At({0.5f, 0}, {0, 420}, {520, 170}),
                                       "PLAY", {}, Color(0.3f, 0.75f, 0.35f, 1));
    engine::Button* camButton =
        UiFactory::AddButton(lobby, "BtnCamera", UiPlacement::At({0.5f, 0}, {0, 640}, {420, 130}), "CAMERA",
                             {}, Color(0.35f, 0.55f, 0.9f, 1));
    auto* btnCamera = camButton->gameObject()->AddComponent<BtnCamera>();
    btnCamera->btnCamera = camButton;
    // The button shares the DeviceCamera of the view, and the manager's OnDestroy turns the camera
    // off through this reference.
    btnCamera->deviceCamera = camera;
    ui->btnCamera = btnCamera;
    ui->objLobby = lobby;

    // In game: the turn counter and the row that lights up on the beat.
    SceneObject* ingame = UiFactory::AddPanel(canvas, "UIIngame");
    auto* uiIngame = ingame->AddComponent<UIIngame>();
    // Alpha 0 keeps this layer invisible. The colours in listBg have alpha 1, so UIIngame::SetBg
    // would make it solid.
    uiIngame->imgBg = UiFactory::AddImage(ingame, "ImgBg", UiPlacement::Stretch(), Color(1, 1, 1, 0));
    uiIngame->imgBg->raycastTarget = false;
    uiIngame->listBg = {Color(0.98f, 0.93f, 0.75f, 1), Color(0.8f, 0.92f, 0.98f, 1),
                        Color(0.9f, 0.98f, 0.8f, 1), Color(0.98f, 0.85f, 0.9f, 1)};
    ui->uiIngame = uiIngame;
    gm->textQuantity = UiFactory::AddLabel(ingame, "TextQuantity",
                                           UiPlacement::At({0.5f, 1}, {0, -280}, {500, 120}), "1 / 3", 90);
    gm->itemAnimals = Row(ingame, "Row", -200, kRowSlots, 220, false);
    BuildCountdown(ingame);
    // Hidden until StartGame has switched the lobby off and calls Show on this screen.
    ingame->SetActive(false);

    SceneObject* track = scene.CreateObject("SoundLoopAnimal");
    auto* loop = track->AddComponent<SoundLoopAnimal>();
    auto* source = track->AddComponent<engine::AudioSource>();
    // The track has to wait for StartGame, and PlaySoundLoop checks the music setting before it
    // plays.
    source->playOnAwake = false;
    source->clip = engine::AudioClipLibrary::Of(engine).Get("AnimalVoice_Beat");
    loop->audioSource = source;
    gm->soundLoopAnimal = loop;

    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    ui->uiWin = Pelican::BuildUIGameWin(screens);
    auto* switcher = canvas->AddComponent<CanvasSwitchRenderMode>();
    switcher->canvas = canvas->GetComponent<engine::Canvas>();
    ui->canvasSwitchRenderMode = switcher;
    engine.EndActivationBatch();
}

}  // namespace Minigame::AnimalVoice
