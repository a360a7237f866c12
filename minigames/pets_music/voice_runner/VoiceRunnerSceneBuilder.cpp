/*
 * Sets up the voice runner scene in code: it registers the sprites by name, then creates the
 * objects and hands each component references to the ones it works with. Helper functions build
 * one wall, the runner, the gauge and the theme offer; Build calls them and joins the results
 * through the stage, which receives the walls, finish, runner, microphone and UI. Sprites come
 * first because the renderers load them by name while they are being made. The scene objects are
 * made inside one activation batch, which closes only after the last reference and callback is
 * set.
 */
#include "minigames/pets_music/voice_runner/VoiceRunnerSceneBuilder.h"

#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/CameraFollow.h"
#include "core/kits/LabelBackdrop.h"
#include "core/kits/MicrophoneInput.h"
#include "core/kits/SceneKit.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/data/BlindBagTable.h"
#include "minigames/pets_music/voice_runner/AnimalSoundGauge.h"
#include "minigames/pets_music/voice_runner/AnimalSoundPlayer.h"
#include "minigames/pets_music/voice_runner/AnimalSoundStageControl.h"
#include "minigames/pets_music/voice_runner/AnimalSoundThemeElement.h"
#include "minigames/pets_music/voice_runner/AnimalSoundThemeSelect.h"
#include "minigames/pets_music/voice_runner/AnimalSoundUIControl.h"
#include "minigames/pets_music/voice_runner/AnimalSoundWall.h"

namespace Minigame::KirPA {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;

std::string RunnerName(const char* stem, int i) {
    return std::string(stem).append(std::to_string(i));
}

void RunnerSprite(engine::Engine& engine, const std::string& name, Vector2 units,
                  Color color = Color::white()) {
    SceneKit::UnitSprite(engine, name, units, color);
}

void RegisterVoiceRunnerSprites(engine::Engine& engine) {
    // Items without a sprite name are skipped, so they get no sprite registered.
    for (const auto& [mode, items] : DefaultSoundData())
        for (const AnimalSoundData& item : items)
            if (!item.sprite.empty()) RunnerSprite(engine, item.sprite, {1, 1});
    // Each theme icon takes the colour of the first item in its mode. Every mode number from 0 to
    // kGameModeCount - 1 therefore needs an entry with at least one item: at() throws for a
    // missing mode, and front() is undefined on an empty list.
    for (int m = 0; m < kGameModeCount; ++m)
        RunnerSprite(engine, std::string("AS_Theme_").append(ToString(static_cast<ASGameMode>(m))), {2, 2},
                     DefaultSoundData().at(static_cast<ASGameMode>(m)).front().color);
    // One unit tall on purpose: Build stretches it along the road through the strip's y scale.
    RunnerSprite(engine, "AS_Road", {5.6f, 1}, {0.35f, 0.35f, 0.4f, 1});
    RunnerSprite(engine, "AS_Brick", {5, 1.1f}, {0.75f, 0.4f, 0.3f, 1});
    RunnerSprite(engine, "AS_Plain", {5, 1.1f});
    RunnerSprite(engine, "AS_Runner", {1.2f, 1.2f}, {0.95f, 0.95f, 0.95f, 1});
    RunnerSprite(engine, "AS_Ring", {1.7f, 1.7f});
    RunnerSprite(engine, "AS_Wheel", {1.5f, 1.5f}, {0.3f, 0.3f, 0.35f, 1});
    // Before an item is chosen the runner carries nothing: its item sprite shows nothing over the runner.
    RunnerSprite(engine, "AS_Default", {0.8f, 0.8f}, {0.8f, 0.8f, 0.8f, 0});
    RunnerSprite(engine, "AS_Finish", {5.6f, 0.5f}, {1, 1, 1, 1});
}

// Adds a named child with a sprite renderer and returns the renderer, so callers can keep it or go
// on to its gameObject. The position is local to the parent, and a higher order draws in front.
engine::SpriteRenderer* RunnerRenderer(SceneObject* parent, const std::string& name,
                                       const std::string& sprite, engine::Vector3 at, int order,
                                       Color color = Color::white()) {
    SceneObject* o = parent->CreateChild(name);
    o->transform()->setLocalPosition(at);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Load(sprite);
    r->sortingOrder = order;
    r->color = color;
    return r;
}

// Only places and sizes the text; the caller fills in the words, here or later through the stored
// reference.
engine::TextMeshWorld* WorldText(SceneObject* parent, const std::string& name, engine::Vector3 at, float size,
                                 int order) {
    SceneObject* o = parent->CreateChild(name);
    o->transform()->setLocalPosition(at);
    auto* t = o->AddComponent<engine::TextMeshWorld>();
    t->fontSize = size;
    t->sortingOrder = order;
    return t;
}

// Makes the digits 0 to 6 stacked on one spot, all inactive, so that one can be switched on at a
// time. The position in the returned list equals the digit shown: panels[4] reads "4". Keep that
// order if panels are added.
std::vector<engine::Ref<SceneObject>> NumberPanels(SceneObject* parent, engine::Vector3 at, int order) {
    std::vector<engine::Ref<SceneObject>> panels;
    for (int k = 0; k < VoiceRunnerSceneBuilder::kNumbers; ++k) {
        engine::TextMeshWorld* t = WorldText(parent, RunnerName("Number", k), at, 90, order);
        t->text = std::to_string(k);
        t->gameObject()->SetActive(false);
        panels.push_back(t->gameObject());
    }
    return panels;
}

AnimalSoundWall* BuildWall(SceneObject* road, int i) {
    SceneObject* o = road->CreateChild(RunnerName("Wall", i));
    // Walls are children of the road, so they move with it. Wall 0 stands at kFirstWall and each
    // later one is kWallSpacing further on: wall 3 is at kFirstWall + 3 * kWallSpacing.
    o->transform()->setLocalPosition(
        {0, AnimalSoundStageControl::kFirstWall + AnimalSoundStageControl::kWallSpacing * i, 0});
    auto* wall = o->AddComponent<AnimalSoundWall>();
    // The brick and plain fronts cover the same place with the same order. The picture, panel and
    // digits likewise share x = -1.5, and the two texts share x = 0.7, so these are alternatives
    // that would overlap if shown together.
    wall->spriteWall = RunnerRenderer(o, "SpriteWall", "AS_Brick", {0, 0, 0}, 2);
    wall->colorWall = RunnerRenderer(o, "ColorWall", "AS_Plain", {0, 0, 0}, 2);
    wall->spriteDisplay = RunnerRenderer(o, "Picture", "", {-1.5f, 0, 0}, 3);
    wall->panelImage = RunnerRenderer(o, "Panel", "", {-1.5f, 0, 0}, 3);
    wall->wallTextDisplay = WorldText(o, "WallText", {0.7f, 0, 0}, 56, 4);
    wall->panelTextDisplay = WorldText(o, "PanelText", {0.7f, 0, 0}, 56, 4);
    wall->numberPanels = NumberPanels(o, {-1.5f, 0, 0}, 4);
    return wall;
}

// Builds the runner as an object of its own, not as a child of the road, and gives it the road as
// a reference. Its parts use orders 5 to 9, above the walls and finish text, which stop at 4, so
// the runner is drawn in front of whatever it passes.
AnimalSoundPlayer* BuildRunner(engine::Scene& scene, AnimalSoundRoad* road) {
    SceneObject* o = scene.CreateObject("Runner");
    auto* runner = o->AddComponent<AnimalSoundPlayer>();
    runner->road = road;
    runner->colorRing = RunnerRenderer(o, "Ring", "AS_Ring", {0, 0, 0}, 5);
    // A new material made for this runner alone, so changing it does not affect other objects.
    runner->ringMaterial = std::make_shared<engine::Material>("Sprites/Default");
    runner->ringMaterial->name = "RunnerRing";
    RunnerRenderer(o, "Body", "AS_Runner", {0, 0, 0}, 6);
    SceneObject* wheel = RunnerRenderer(o, "Wheel", "AS_Wheel", {0, 0, 0}, 7)->gameObject();
    runner->wheel = wheel;
    // The center image is a child of the wheel and turns with it, while the item sprite below
    // hangs on the runner itself and does not follow the wheel.
    runner->centerImageDisplay = RunnerRenderer(wheel, "Center", "", {0, 0, 0}, 8);
    runner->spriteDisplay = RunnerRenderer(o, "Sprite", "", {0, 0, 0}, 8);
    runner->numberPanels = NumberPanels(o, {0, 0, 0}, 9);
    runner->itemLabel = WorldText(o, "Label", {0, -1.3f, 0}, 48, 9);
    runner->defaultSprite = "AS_Default";
    return runner;
}

// Builds the loudness gauge at the right edge: a back, a fill that rises from the bottom, and one
// slot for each item. No image here takes touches, so the gauge does not block what lies under it.
AnimalSoundGauge* BuildGauge(SceneObject* canvas) {
    SceneObject* o =
        UiFactory::AddPanel(canvas, "Gauge", UiPlacement::At({1, 0.5f}, {-110, 150}, {180, 1000}));
    UiFactory::AddImage(o, "Back", UiPlacement::Stretch(), Color(0, 0, 0, 0.45f))->raycastTarget = false;
    auto* gauge = o->AddComponent<AnimalSoundGauge>();
    engine::Image* bar = UiFactory::AddImage(o, "Bar", UiPlacement::Stretch(), Color(0, 0, 0, 0));
    bar->raycastTarget = false;
    gauge->displayBar = bar;
    // Both anchors lie on the bottom edge and the pivot is at the bottom centre, so the fill spans
    // the full width, starts with no height, and grows upwards when it is given one.
    UiPlacement fill;
    fill.anchorMin = {0, 0};
    fill.anchorMax = {1, 0};
    fill.pivot = {0.5f, 0};
    fill.size = {0, 0};
    engine::Image* fillImage = UiFactory::AddImage(o, "Fill", fill, Color(0.35f, 0.85f, 0.5f, 0.55f));
    fillImage->raycastTarget = false;
    gauge->barFill = fillImage->gameObject()->GetComponent<engine::RectTransform>();
    // Must equal the height of 1000 given to the gauge panel above; change the two together.
    gauge->barHeight = 1000.0f;
    // Slot 0 is the lowest, which agrees with the hint on the start button that quiet means the
    // bottom item. Slots are 200 apart and 160 high, leaving gaps of 40: slot 0 sits at 100, slot
    // 1 at 300, slot 2 at 500. The order in animalElements is the same, from bottom to top.
    for (int i = 0; i < AnimalSoundStageControl::kGaugeItems; ++i) {
        SceneObject* slot = UiFactory::AddPanel(
            o, RunnerName("Slot", i), UiPlacement::At({0.5f, 0}, {0, 100.0f + 200.0f * i}, {160, 160}));
        auto* element = slot->AddComponent<AnimalGaugeElement>();
        engine::Image* picture = UiFactory::AddImage(slot, "Picture", UiPlacement::Stretch(), "");
        picture->raycastTarget = false;
        element->spriteHolder = picture->gameObject();
        element->spriteDisplay = picture;
        element->textDisplay = UiFactory::AddLabel(slot, "Text", UiPlacement::Stretch(), "", 40);
        gauge->animalElements.push_back(element);
    }
    return gauge;
}

// Builds the theme offer with two main choices, a smaller trial choice and a close button. It
// fills every field of the component first, then calls Bind, and leaves the panel inactive until
// it is opened.
AnimalSoundThemeSelect* BuildThemeSelect(SceneObject* screens) {
    SceneObject* o = UiFactory::AddPanel(screens, "ThemeSelect");
    UiFactory::AddImage(o, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.7f));
    auto* select = o->AddComponent<AnimalSoundThemeSelect>();
    UiFactory::AddLabel(o, "Title", UiPlacement::Center({0, 420}, {900, 120}), "CHANGE THE THEME?", 70);
    // Makes one choice button and writes its icon and name into the caller's fields through the
    // reference parameters. The video badge is optional: a null pointer, as for the trial, means
    // that none is made.
    auto offer = [o](const char* name, engine::Ref<engine::Image>& image, engine::Ref<engine::Text>& label,
                     engine::Ref<engine::SceneObject>* video) {
        engine::Button* b = UiFactory::AddButton(o, name, UiPlacement::Center({0, 30}, {400, 460}), "", {},
                                                 Color(0.95f, 0.95f, 0.98f, 1));
        image = UiFactory::AddImage(b->gameObject(), "Icon", UiPlacement::Center({0, 40}, {260, 260}), "");
        // The icon lies on the button, so it must not take the touch meant for the button.
        image->raycastTarget = false;
        label =
            UiFactory::AddLabel(b->gameObject(), "Name", UiPlacement::Center({0, -160}, {380, 80}), "", 48);
        label->color = Color(0.1f, 0.1f, 0.1f, 1);
        if (video) {
            engine::Image* badge = UiFactory::AddImage(
                b->gameObject(), "Video", UiPlacement::At({1, 1}, {-40, -40}, {80, 80}), "AS_video");
            badge->raycastTarget = false;
            *video = badge->gameObject();
        }
        return b;
    };
    select->btnSkinOne = offer("BtnOne", select->imgSkinOne, select->txtNameOne, &select->objVideo1);
    select->btnSkinTwo = offer("BtnTwo", select->imgSkinTwo, select->txtNameTwo, &select->objVideo2);
    select->btnSkinTrial = offer("BtnTrial", select->imgSkinTrial, select->txtNameTrial, nullptr);
    // The helper puts each choice at (0, 30), so the trial is moved down afterwards. The scale of
    // 0.7 turns its 400 by 460 into 280 by 322 and shrinks its count and "TRIAL" label too, since
    // they are children.
    select->btnSkinTrial->gameObject()->GetComponent<engine::RectTransform>()->setAnchoredPosition({0, -420});
    select->btnSkinTrial->transform()->setLocalScale({0.7f, 0.7f, 1});
    select->txtNumTrial = UiFactory::AddLabel(select->btnSkinTrial->gameObject(), "Count",
                                              UiPlacement::At({1, 1}, {-50, -50}, {90, 80}), "", 56);
    select->txtNumTrial->color = Color(0.9f, 0.3f, 0.3f, 1);
    UiFactory::AddLabel(select->btnSkinTrial->gameObject(), "Trial", UiPlacement::Center({0, 200}, {380, 70}),
                        "TRIAL", 44)
        ->color = Color(0.9f, 0.3f, 0.3f, 1);
    select->btnClose = UiFactory::AddButton(o, "BtnClose", UiPlacement::At({0.5f, 0}, {0, 160}, {420, 110}),
                                            "NO THANKS", {}, Color(0.8f, 0.8f, 0.85f, 1));
    // The index in spriteSkin is the number of the mode. The names must be put together exactly as
    // in RegisterVoiceRunnerSprites, or the icons will not be found.
    for (int m = 0; m < kGameModeCount; ++m)
        select->spriteSkin.push_back(std::string("AS_Theme_").append(ToString(static_cast<ASGameMode>(m))));
    // Kept as a pointer to the shared table, so the table must outlive this panel.
    select->dataBlindBag = &HubTables::BlindBag();
    select->Bind();
    o->SetActive(false);
    return select;
}

}  // namespace

// Creates things in the order in which they are needed: the road before its walls, the runner
// before the camera that follows it, and all UI parts before ui->Bind. Keep new objects inside the
// activation batch and set their references before it ends.
void VoiceRunnerSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterVoiceRunnerSprites(engine);
    // Needed before the theme offer and the theme button are built, since both load this badge by
    // name.
    RunnerSprite(engine, "AS_video", {0.8f, 0.8f}, {0.9f, 0.25f, 0.3f, 1});
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* cam = scene.CreateObject("VoiceRunnerCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 3, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 8.0f;

    SceneObject* roadObject = scene.CreateObject("Road");
    auto* road = roadObject->AddComponent<AnimalSoundRoad>();
    // The one-unit strip is scaled to 18 and the strips are 18 apart, so neighbours meet without a
    // gap or overlap. Their centres run from y = -4 for strip 0 to y = 140 for strip 8.
    for (int i = 0; i < 9; ++i)
        RunnerRenderer(roadObject, RunnerName("Strip", i), "AS_Road", {0, -4.0f + 18.0f * i, 0}, 0)
            ->transform()
            ->setLocalScale({1, 18, 1});
    SceneObject* stageObject = scene.CreateObject("Stage");
    auto* stage = stageObject->AddComponent<AnimalSoundStageControl>();
    stage->soundData = DefaultSoundData();
    stage->levels = DefaultLevels();
    // The stage's list follows the road: walls[0] is the first wall the runner meets.
    for (int i = 0; i < kWalls; ++i) stage->walls.push_back(BuildWall(roadObject, i));
    // Made at the road's origin and passed to the stage as boxFinish. The text is its child, so it
    // goes wherever the finish line is put.
    SceneObject* finish = RunnerRenderer(roadObject, "Finish", "AS_Finish", {0, 0, 0}, 1)->gameObject();
    WorldText(finish, "Text", {0, 0.8f, 0}, 60, 4)->text = "FINISH";
    stage->boxFinish = finish;

    AnimalSoundPlayer* runner = BuildRunner(scene, road);
    auto* follow = cam->AddComponent<CameraFollow>();
    follow->target = runner->gameObject();
    follow->distance = 0.0f;
    runner->cameraFollow = follow;
    stage->player = runner;
    SceneObject* mic = scene.CreateObject("Microphone");
    auto* source = mic->AddComponent<engine::AudioSource>();
    // Switched off before the batch ends, so that the source does not start playing by itself when
    // its object wakes.
    source->playOnAwake = false;
    stage->micInput = mic->AddComponent<MicrophoneInput>();
    stage->micInput->audioSource = source;

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "VoiceRunnerCanvas", -1);
    auto* ui = canvas->AddComponent<AnimalSoundUIControl>();
    ui->levelDisplay =
        UiFactory::AddLabel(canvas, "TextLevel", UiPlacement::At({0.5f, 1}, {0, -220}, {700, 100}), "", 70);
    LabelBackdrop::Add(ui->levelDisplay.get());
    // Bottom left, beside the road: the walls of items run the road's width and pass under the top corners.
    ui->backBtn = UiFactory::AddButton(canvas, "BtnBack", UiPlacement::At({0, 0}, {15, 185}, {180, 100}),
                                       "BACK", {}, Color(0.95f, 0.95f, 0.98f, 1));
    ui->startBtn = UiFactory::AddButton(canvas, "BtnStart", UiPlacement::At({0.5f, 0}, {0, 260}, {640, 150}),
                                        "START", {}, Color(0.35f, 0.8f, 0.5f, 1));
    // The hint is a child of the start button, so it disappears together with it.
    LabelBackdrop::Add(UiFactory::AddLabel(ui->startBtn->gameObject(), "Hint",
                                           UiPlacement::Center({0, 130}, {900, 70}),
                                           "Quiet for the bottom item, loud for the top", 38));
    ui->warningMessage =
        UiFactory::AddLabel(canvas, "TextWarning", UiPlacement::At({0.5f, 0.5f}, {0, 200}, {900, 160}),
                            "No microphone: allow it in the settings to play.", 48)
            ->gameObject();
    // The field holds the object, because the message is shown and hidden as a whole, so the text
    // component is fetched again to colour it.
    ui->warningMessage->GetComponent<engine::Text>()->color = Color(0.9f, 0.15f, 0.15f, 1);
    ui->warningMessage->SetActive(false);
    ui->soundGauge = BuildGauge(canvas);

    engine::Button* themeButton =
        UiFactory::AddButton(canvas, "BtnThemeColor", UiPlacement::At({0, 1}, {150, -420}, {220, 220}), "",
                             {}, Color(0.95f, 0.95f, 0.98f, 1));
    auto* element = themeButton->gameObject()->AddComponent<AnimalSoundThemeElement>();
    element->button = themeButton;
    element->iconDisplay =
        UiFactory::AddImage(themeButton->gameObject(), "Icon", UiPlacement::Center({0, 20}, {140, 140}), "");
    element->iconDisplay->raycastTarget = false;
    UiFactory::AddLabel(themeButton->gameObject(), "Name", UiPlacement::Center({0, -80}, {220, 50}), "COLORS",
                        34)
        ->color = Color(0.1f, 0.1f, 0.1f, 1);
    element->adsIcon = UiFactory::AddImage(themeButton->gameObject(), "Video",
                                           UiPlacement::At({1, 1}, {-30, -30}, {64, 64}), "AS_video");
    element->adsIcon->raycastTarget = false;
    // The button starts on the Color mode; the icon name has to match the one registered for that
    // mode.
    element->SetUp(ASGameMode::Color, "AS_Theme_Color");

    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    ui->themeSelect = BuildThemeSelect(screens);
    ui->uiWin = Pelican::BuildUIGameWin(screens);
    // Comes after the buttons, the gauge, the theme offer and the win screen have all been
    // assigned.
    ui->Bind();
    stage->uiControl = ui;
    // Holds the start button, theme button and level label; the back button, gauge and warning are
    // left out.
    stage->listGameObjIngame = {ui->startBtn->gameObject(), themeButton->gameObject(),
                                ui->levelDisplay->gameObject()};
    // The callbacks are stored in the theme offer, so they hold an engine reference and test it
    // before each call, in case the stage is already gone.
    engine::Ref<AnimalSoundStageControl> self = stage;
    ui->themeSelect->ActionOpen = [self] {
        if (self) self->OnThemeOpen();
    };
    ui->themeSelect->ActionClose = [self] {
        if (self) self->OnThemeClose();
    };
    // Pairs with BeginActivationBatch above; an early return added in between would leave the
    // batch open.
    engine.EndActivationBatch();
}

}  // namespace Minigame::KirPA
