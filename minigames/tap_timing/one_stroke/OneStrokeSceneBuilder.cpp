/*
 * Creates the whole puzzle scene in code: sprites and templates first, then the managers, the
 * camera, the board and the canvas with its five windows. Components are added first and wired
 * through their public fields afterwards, so Build holds the work in one activation batch. The
 * order of the builders matters, since later ones take objects made earlier: the pack window needs
 * the colour and audio managers, and the win popup borrows buttons from the play window. Each
 * window starts hidden and is handed to WindowManager under its WindowName.
 */
#include "minigames/tap_timing/one_stroke/OneStrokeSceneBuilder.h"

#include <string>
#include <vector>

#include "core/data/TypeSpecialItem.h"
#include "core/game/GameManager.h"
#include "core/kits/SceneKit.h"
#include "core/sound/SBridge_SoundController.h"
#include "core/utilities/input/InputHandler.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/tap_timing/one_stroke/AudioManager.h"
#include "minigames/tap_timing/one_stroke/GameColorManager.h"
#include "minigames/tap_timing/one_stroke/GameDefine.h"
#include "minigames/tap_timing/one_stroke/GridView.h"
#include "minigames/tap_timing/one_stroke/OneLineBlock.h"
#include "minigames/tap_timing/one_stroke/OneLineGameplayControl.h"
#include "minigames/tap_timing/one_stroke/PlayWindow.h"
#include "minigames/tap_timing/one_stroke/SelectWindows.h"
#include "minigames/tap_timing/one_stroke/WindowManager.h"

namespace OnelineGame {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using T = GameElementColorType;

constexpr float kWindowFade = 0.25f;
// Notes are numbered from 0, so the clip names run from SBridge_Piano_Note0 to SBridge_Piano_Note7
// for the first instrument.
constexpr int kNotesPerInstrument = 8;
// These words are part of the clip names, and BuildSound picks them by position, so the order must
// match the arrays filled there.
const char* kInstrumentNames[] = {"Piano", "Guitar", "Bass", "Flute", "Harp"};

// Has to run before the sprites are loaded by name in Draw and the image calls. Most shapes are
// plain white, so the colour set on the renderer shows unchanged.
void RegisterSprites(engine::Engine& engine) {
    SceneKit::Sprite(engine, "OneLine_Cell", {100, 100}, Color::white());
    SceneKit::Sprite(engine, "OneLine_Dot", {100, 100}, Color::white());
    SceneKit::Sprite(engine, "OneLine_Logo", {200, 200}, {0.35f, 0.7f, 0.95f, 1});
    SceneKit::Sprite(engine, "OneLine_SoundOn", {100, 100}, Color::white());
    SceneKit::Sprite(engine, "OneLine_SoundOff", {100, 100}, Color::white());
}

// Tags a component's object with a palette entry for ColorUI to apply, and returns the component
// so that the call can wrap its creation.
template <typename C>
C* Colored(C* component, T type) {
    component->gameObject()->template AddComponent<ColorUI>()->type = type;
    return component;
}

// Makes one layer of a sprite object as a child. The size is the child's local scale, so a layer
// drawn under another layer is scaled by both.
engine::SpriteRenderer* Draw(SceneObject* parent, const std::string& name, const char* sprite, float size,
                             int order, engine::Vector3 at = {}) {
    SceneObject* o = parent->CreateChild(name);
    o->transform()->setLocalPosition(at);
    o->transform()->setLocalScale({size, size, 1});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Load(sprite);
    r->sortingOrder = order;
    return r;
}

// A board cell: its background, the wall look, the drawn block, the link line and the markers.
SceneObject* MakeBlock(engine::Engine& engine, engine::Transform* parent) {
    SceneObject* root = engine.CreateObject("Block", parent);
    auto* b = root->AddComponent<OneLineBlock>();
    b->cellDark = Draw(root, "CellDark", "OneLine_Cell", 0.94f, 0);
    engine::SpriteRenderer* wall = Draw(root, "Wall", "OneLine_Cell", 0.96f, 1);
    wall->gameObject()->AddComponent<ColorUI>()->type = T::BACKGROUND;
    b->wallRender = wall;
    auto* ani = wall->gameObject()->AddComponent<engine::TweenAnimation>();
    ani->animationType = engine::TweenAnimationType::PunchScale;
    ani->endValueV3 = {0.25f, 0.25f, 0};
    ani->duration = 0.4f;
    // The bounce must not play when the cell appears; the board sets a delay for each wall and
    // starts it on a win.
    ani->autoPlay = false;
    b->ani = ani;
    // The three parts of the drawn block share one parent, so fillObj can switch them together.
    // The shadow sits slightly lower and is the largest, which lets its lower edge show.
    SceneObject* fill = root->CreateChild("Fill");
    b->blockShadow = Draw(fill, "Shadow", "OneLine_Cell", 0.92f, 2, {0, -0.05f, 0});
    b->blockDark = Draw(fill, "Dark", "OneLine_Cell", 0.9f, 3);
    b->blockSurface = Draw(fill, "Surface", "OneLine_Cell", 0.8f, 4);
    b->fillObj = fill;
    SceneObject* line = root->CreateChild("WhiteLine");
    auto* poly = line->AddComponent<engine::Polyline>();
    poly->Thickness = 0.26f;
    poly->sortingOrder = 5;
    b->whiteLine = poly;
    engine::SpriteRenderer* start = Draw(root, "StartDot", "OneLine_Dot", 0.5f, 6);
    b->startBlockDot = start->gameObject();
    b->startBlockDotSprite = start;
    engine::SpriteRenderer* end = Draw(root, "EndDot", "OneLine_Dot", 0.5f, 6);
    // As a child of the end dot the white centre is shown and hidden with it, and its real scale
    // is 0.5 * 0.45 = 0.225.
    Draw(end->gameObject(), "Inner", "OneLine_Dot", 0.45f, 7)->color = Color::white();
    b->objBlockEnd = end->gameObject();
    b->endBlockDotSprite = end;
    engine::SpriteRenderer* shine = Draw(root, "LineEnd", "OneLine_Dot", 0.3f, 8);
    shine->color = {1, 1, 1, 0.55f};
    b->objLineEnd = shine->gameObject();
    engine::SpriteRenderer* ring = Draw(root, "CircleEnd", "OneLine_Dot", 0.7f, 8);
    ring->color = {1, 1, 1, 0.45f};
    b->objCircleEnd = ring->gameObject();
    return root;
}

// A level button of the level list.
SceneObject* MakeLevelButton(engine::Engine& engine, engine::Transform* parent) {
    SceneObject* root = engine.CreateObject("LevelButton", parent);
    // The size equals the cellSize that BuildLevelSelect gives the grid; change both together.
    UiFactory::Place(root, UiPlacement::Center({0, 0}, {200, 200}));
    auto* cell = root->AddComponent<SelectLevelButton>();
    engine::Image* dark =
        UiFactory::AddImage(root, "Dark", UiPlacement::Stretch(), Color(0.3f, 0.3f, 0.4f, 1));
    // The frame is decoration, so it must not catch presses meant for the button.
    dark->raycastTarget = false;
    cell->iDark = dark;
    engine::Ref<SelectLevelButton> self = cell;
    // The surface is inset by 10 on each side, which leaves the dark image visible as a border.
    // The click goes through a checked reference, so it does nothing once the cell is gone.
    engine::Button* button = UiFactory::AddButton(
        root, "Surface", UiPlacement::Stretch(10), "",
        [self] {
            if (self) self->OnClick();
        },
        Color(0.5f, 0.5f, 0.6f, 1));
    cell->iSurface = button->GetComponent<engine::Image>();
    cell->tLevel = UiFactory::AddLabel(button->gameObject(), "TxtLevel", UiPlacement::Stretch(), "1", 64);
    return root;
}

// The Has checks let the scene be built again with the same engine without registering a template
// twice. Registration must come before the board wakes, because its pool preloads the block
// template.
void RegisterTemplates(engine::Engine& engine) {
    engine::TemplateRegistry& templates = engine.templates();
    if (!templates.Has(OneLineGameplayControl::kBlockTemplate))
        templates.Register(OneLineGameplayControl::kBlockTemplate, MakeBlock);
    if (!templates.Has(OneStrokeSceneBuilder::kLevelButtonTemplate))
        templates.Register(OneStrokeSceneBuilder::kLevelButtonTemplate, MakeLevelButton);
}

// The position in the result is the note number, so the clips must stay in this order.
std::vector<engine::AudioClipRef> Notes(engine::Engine& engine, const char* instrument) {
    std::vector<engine::AudioClipRef> clips;
    engine::AudioClipLibrary& library = engine::AudioClipLibrary::Of(engine);
    for (int i = 0; i < kNotesPerInstrument; ++i)
        clips.push_back(library.Get(
            std::string("SBridge_").append(instrument).append("_Note").append(std::to_string(i))));
    return clips;
}

AudioManager* BuildSound(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // The note player is created first because the audio manager keeps a reference to it.
    auto* notes = scene.CreateObject("InstrumentSound")
                      ->AddComponent<Quillo::Minigame::StickBridge::SBridge_SoundController>();
    notes->arrPianoNote = Notes(engine, kInstrumentNames[0]);
    notes->arrGuitarNote = Notes(engine, kInstrumentNames[1]);
    notes->arrBassNote = Notes(engine, kInstrumentNames[2]);
    notes->arrFluteNote = Notes(engine, kInstrumentNames[3]);
    notes->arrHarpNote = Notes(engine, kInstrumentNames[4]);
    SceneObject* obj = scene.CreateObject("AudioManager");
    auto* sound = obj->AddComponent<engine::AudioSource>();
    // Both sources stay silent on load; playback is left to the audio manager.
    sound->playOnAwake = false;
    // Music has a source of its own on a child object, so a sound effect and the music don't share
    // one source's settings.
    SceneObject* musicObj = obj->CreateChild("Music");
    auto* music = musicObj->AddComponent<engine::AudioSource>();
    music->playOnAwake = false;
    auto* audio = obj->AddComponent<AudioManager>();
    audio->AS_SOUND = sound;
    audio->AS_MUSIC = music;
    audio->sBridge_SoundController = notes;
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(engine);
    const std::pair<AudioClipType, const char*> authored[] = {
        {AudioClipType::LevelStart, "OneLine_LevelStart"},
        {AudioClipType::LevelSuccess, "OneLine_LevelSuccess"},
        {AudioClipType::LevelUp, "OneLine_LevelUp"},
        {AudioClipType::PlacePipe, "OneLine_PlacePipe"}};
    // The board asks for sounds by type, so a type missing from this table has no clip to play.
    for (const auto& [type, name] : authored) audio->listAudioStruct.push_back({type, clips.Get(name)});
    return audio;
}

// A window's root: a fading canvas group whose tween the window manager plays and rewinds.
SceneObject* Window(SceneObject* canvas, const std::string& name, bool background) {
    SceneObject* root = UiFactory::AddPanel(canvas, name, UiPlacement::Stretch());
    // The window starts fully transparent, and the tween brings the alpha to 1 in a quarter of a
    // second.
    root->AddComponent<engine::CanvasGroup>()->setAlpha(0.0f);
    auto* fade = root->AddComponent<engine::TweenAnimation>();
    fade->animationType = engine::TweenAnimationType::Fade;
    fade->endValueFloat = 1.0f;
    fade->duration = kWindowFade;
    fade->autoPlay = true;
    // The background is added before any other content, so it lies behind what the caller puts
    // into the window.
    if (background)
        Colored(UiFactory::AddImage(root, "Background", UiPlacement::Stretch(), Color::white()),
                T::BACKGROUND);
    // Hidden until WindowManager opens it. The callers go on filling the window while it is
    // inactive.
    root->SetActive(false);
    return root;
}

engine::Text* Label(SceneObject* parent, const std::string& name, const UiPlacement& at,
                    const std::string& text, int size, T type) {
    return Colored(UiFactory::AddLabel(parent, name, at, text, size), type);
}

// The image starts white and gets its real colour from the palette through ColorUI. The label is
// looked up with a null check, as some buttons are made with empty text.
engine::Button* Button(SceneObject* parent, const std::string& name, const UiPlacement& at,
                       const std::string& text, std::function<void()> onClick, T type) {
    engine::Button* b = UiFactory::AddButton(parent, name, at, text, std::move(onClick), Color::white());
    b->gameObject()->AddComponent<ColorUI>()->type = type;
    if (auto* label = b->GetComponentInChildren<engine::Text>()) label->setFontSize(46);
    return b;
}

// Turns a method into a click callback. It holds a Ref instead of the raw pointer, so a click
// after the target is destroyed is ignored rather than calling into freed memory.
template <typename C>
std::function<void()> Call(C* target, void (C::*method)()) {
    engine::Ref<C> self = target;
    return [self, method] {
        if (self) (self.get()->*method)();
    };
}

SceneObject* BuildGameSelect(SceneObject* canvas) {
    SceneObject* root = Window(canvas, "GW_GAME_SELECT", true);
    auto* window = root->AddComponent<GW_GAME_SELECT>();
    Label(root, "Title", UiPlacement::At({0.5f, 1}, {0, -330}, {1000, 140}), "ONE LINE", 110, T::TITLE_TEXT);
    Label(root, "Subtitle", UiPlacement::At({0.5f, 1}, {0, -450}, {1000, 80}),
          "Draw every cell in one stroke", 48, T::SELECT_PACK_GAME_NAME);
    SceneObject* card = UiFactory::AddPanel(root, "GameButton", UiPlacement::Center({0, 0}, {900, 380}));
    auto* game = card->AddComponent<GameSelectButton>();
    // The button fills the card and is added first, so the logo, texts and bar are drawn over it.
    // They have raycastTarget switched off to let presses through to the button.
    Button(card, "Button", UiPlacement::Stretch(), "", Call(game, &GameSelectButton::OnClick),
           T::MENU_USER_LEVEL_BG);
    game->iGameLogo =
        UiFactory::AddImage(card, "Logo", UiPlacement::At({0, 0.5f}, {40, 0}, {240, 240}), "OneLine_Logo");
    game->iGameLogo->raycastTarget = false;
    game->tGameName = Label(card, "TxtName", UiPlacement::At({0, 0.5f}, {320, 70}, {540, 110}), "One Line",
                            70, T::MENU_USER_LEVEL_VALUE);
    game->tGameName->raycastTarget = false;
    engine::Image* back = UiFactory::AddImage(
        card, "ProgressBack", UiPlacement::At({0, 0.5f}, {320, -40}, {520, 36}), Color(0, 0, 0, 0.15f));
    back->raycastTarget = false;
    // The bar has the same place and size as the grey strip behind it, so the strip shows through
    // wherever the bar is not filled.
    game->iProgress =
        Colored(UiFactory::AddImage(card, "Progress", UiPlacement::At({0, 0.5f}, {320, -40}, {520, 36}),
                                    Color::white()),
                T::BEGINNER_COLOR);
    game->iProgress->type = engine::Image::Type::Filled;
    game->iProgress->fillMethod = engine::Image::FillMethod::Horizontal;
    game->iProgress->raycastTarget = false;
    game->tLevelPassed = Label(card, "TxtPassed", UiPlacement::At({0, 0.5f}, {320, -110}, {520, 70}), "0/0",
                               46, T::MENU_USER_LEVEL_VALUE);
    // The window reaches its cards through this list, so a card for another game would have to be
    // added here too.
    window->listGameSelectButtons.emplace_back(game);
    return root;
}

SceneObject* BuildPackSelect(SceneObject* canvas, GameDefine* define, GameColorManager* colors,
                             AudioManager* audio) {
    SceneObject* root = Window(canvas, "GW_LEVEL_PACK", false);
    auto* window = root->AddComponent<GW_LEVEL_PACK_SELECT>();
    Label(root, "Title", UiPlacement::At({0.5f, 1}, {0, -330}, {1000, 140}), "ONE LINE", 110, T::TITLE_TEXT);
    Label(root, "Subtitle", UiPlacement::At({0.5f, 1}, {0, -450}, {1000, 80}), "Choose a pack", 52,
          T::SELECT_PACK_GAME_NAME);
    // Indexed by the PackType value, like the loop below, so the colours must follow the order of
    // the enumeration.
    const T packColors[] = {T::BEGINNER_COLOR, T::MEDIUM_COLOR, T::EXPERT_COLOR, T::MASTER_COLOR};
    for (int i = 0; i < kPackCount; ++i) {
        // Rows are 250 apart, at y 330, 80, -170 and -420. With a height of 210 this leaves a gap
        // of 40 between them.
        SceneObject* row =
            UiFactory::AddPanel(root, std::string("Pack").append(PackName(static_cast<PackType>(i))),
                                UiPlacement::Center({0, 330.0f - 250.0f * i}, {900, 210}));
        auto* item = row->AddComponent<LevelPackItem>();
        // Added before the texts and the bar, because later children are drawn on top and the
        // button covers the whole row.
        Button(row, "Button", UiPlacement::Stretch(), "", Call(item, &LevelPackItem::GotoSelectLevel),
               packColors[i]);
        item->tPackName =
            UiFactory::AddLabel(row, "TxtName", UiPlacement::At({0, 0.5f}, {40, 30}, {500, 100}),
                                PackName(static_cast<PackType>(i)), 64, engine::TextAnchor::MiddleLeft);
        item->tPercentCompleted =
            UiFactory::AddLabel(row, "TxtPercent", UiPlacement::At({1, 0.5f}, {-40, 30}, {260, 100}), "0%",
                                60, engine::TextAnchor::MiddleRight);
        UiFactory::AddImage(row, "ProgressBack", UiPlacement::At({0.5f, 0}, {0, 40}, {820, 30}),
                            Color(0, 0, 0, 0.2f))
            ->raycastTarget = false;
        item->iProgress = UiFactory::AddImage(row, "Progress", UiPlacement::At({0.5f, 0}, {0, 40}, {820, 30}),
                                              Color(1, 1, 1, 0.9f));
        // A horizontal fill lets progress be shown by changing the fill amount while the size
        // stays the same.
        item->iProgress->type = engine::Image::Type::Filled;
        item->iProgress->fillMethod = engine::Image::FillMethod::Horizontal;
        item->iProgress->raycastTarget = false;
        // Entry i belongs to the pack with value i, since the rows are added in enumeration order.
        window->listLevelPackItem.emplace_back(item);
    }
    Button(root, "BtnGames", UiPlacement::At({0.5f, 0}, {-330, 250}, {300, 130}), "GAMES",
           Call(window, &GW_LEVEL_PACK_SELECT::BackToGameSelect), T::GP_BOTTOM_BUTTON_1);
    Button(root, "BtnTheme", UiPlacement::At({0.5f, 0}, {0, 250}, {300, 130}), "THEME",
           Call(colors, &GameColorManager::ChangeColor), T::GP_BOTTOM_BUTTON_1);
    // GameDefine and AudioManager both keep this one button, so both objects must exist before
    // this window is built.
    define->bSound = Button(root, "BtnSound", UiPlacement::At({0.5f, 0}, {330, 250}, {300, 130}), "SOUND ON",
                            Call(audio, &AudioManager::ChangeSoundStatus), T::GP_BOTTOM_BUTTON_2);
    audio->bSound = define->bSound;
    return root;
}

SceneObject* BuildLevelSelect(SceneObject* canvas) {
    SceneObject* root = Window(canvas, "GW_LEVEL_SELECT", true);
    auto* window = root->AddComponent<GW_LEVEL_SELECT>();
    window->tTitle = Label(root, "Title", UiPlacement::At({0.5f, 1}, {0, -200}, {1000, 130}), "Beginner", 96,
                           T::TITLE_TEXT);
    SceneObject* gridObj = UiFactory::AddPanel(root, "GridView", UiPlacement::Center({0, -40}, {960, 1240}));
    auto* grid = gridObj->AddComponent<GridView>();
    // Four columns need 4 * 200 + 3 * 40 = 920 of the 960 available, and five rows need 1160 of
    // 1240. A larger cell or gap would reduce what fits.
    grid->cellSize = {200, 200};
    grid->Spacing = {40, 40};
    grid->GridViewaxis = 1;
    // The grid gets the template's name rather than an object, so the name must be the one
    // registered in RegisterTemplates.
    grid->contentPrefap = OneStrokeSceneBuilder::kLevelButtonTemplate;
    window->gridView = grid;
    Button(root, "BtnPacks", UiPlacement::At({0.5f, 0}, {0, 250}, {400, 130}), "PACKS",
           Call(window, &GW_LEVEL_SELECT::GotoSelectLevelPack), T::GP_BOTTOM_BUTTON_1);
    return root;
}

// A pause popup over the board, hidden: nothing in the puzzle opens it.
SceneObject* PausePopup(SceneObject* root, const std::string& name, const std::string& title) {
    SceneObject* popup = UiFactory::AddPanel(root, name, UiPlacement::Center({0, 0}, {860, 480}));
    Colored(UiFactory::AddImage(popup, "Background", UiPlacement::Stretch(), Color::white()),
            T::MENU_USER_LEVEL_BG);
    Label(popup, "Title", UiPlacement::Center({0, 110}, {800, 120}), title, 70, T::TITLE_TEXT);
    // Hidden before the caller adds the popup's component and buttons; the popup stays inactive
    // while it is completed.
    popup->SetActive(false);
    return popup;
}

// The hint popup pauses the board while it shows; the reward-video popup offers more hints.
void BuildPausePopups(SceneObject* root, GW_GAME_PLAY* play) {
    SceneObject* hint = PausePopup(root, "PopupHint", "HINTS");
    auto* popupHint = hint->AddComponent<PopupHint>();
    Button(hint, "BtnCancel", UiPlacement::Center({0, -110}, {320, 110}), "CANCEL",
           Call(popupHint, &PopupHint::Cancel), T::GP_BOTTOM_BUTTON_1);
    // The play window keeps the popup's object, which gives it the means to show and hide the
    // popup.
    play->popupHint = hint;

    SceneObject* video = PausePopup(root, "PopupRewardVideo", "MORE HINTS");
    auto* popupVideo = video->AddComponent<PopupRewardVideo>();
    Button(video, "BtnGetMoreHints", UiPlacement::Center({-200, -110}, {320, 110}), "GET",
           Call(popupVideo, &PopupRewardVideo::GetMoreHints), T::GP_BOTTOM_BUTTON_2);
    Button(video, "BtnCancel", UiPlacement::Center({200, -110}, {320, 110}), "CANCEL",
           Call(popupVideo, &PopupRewardVideo::Cancel), T::GP_BOTTOM_BUTTON_1);
}

GW_GAME_PLAY* BuildPlay(SceneObject* canvas, GameColorManager* colors, OneLineGameplayControl* board) {
    SceneObject* root = Window(canvas, "GW_GAME_PLAY", false);
    auto* play = root->AddComponent<GW_GAME_PLAY>();
    // The play window holds the board's object, not its component, so it can switch the board on
    // and off as a whole.
    play->OneLineGameplay = board->gameObject();
    // A fully transparent image over the whole window receives the presses and drags for the
    // board. It is the first child, so the bars and buttons added later lie above it and take
    // their own presses.
    engine::Image* surface =
        UiFactory::AddImage(root, "BoardInput", UiPlacement::Stretch(), Color(0, 0, 0, 0));
    // The board subscribes to this handler in Awake, so the field must be set before the board is
    // first activated.
    board->inputHandler = surface->gameObject()->AddComponent<Quillo::InputHandler>();

    SceneObject* top = UiFactory::AddPanel(root, "TopBar", UiPlacement::Band(1, 300));
    Colored(UiFactory::AddImage(top, "Background", UiPlacement::Stretch(), Color::white()), T::TOP_BAR);
    // The buttons are stored on the play window as well as wired, because other code needs to
    // reach them later; BuildNextPuzzle reads four of these fields.
    play->bBack = Button(top, "BtnBack", UiPlacement::At({0, 0.5f}, {40, -20}, {250, 120}), "LEVELS",
                         Call(play, &GW_GAME_PLAY::BackToLevelSelect), T::GP_BACK_BUTTON);
    play->bMenu = Button(top, "BtnMenu", UiPlacement::At({1, 0.5f}, {-40, -20}, {250, 120}), "MENU",
                         Call(play, &GW_GAME_PLAY::Menu), T::GP_BACK_BUTTON);
    play->tGamePackAndLevel = Label(top, "TxtLevel", UiPlacement::Center({0, 10}, {460, 110}), "LEVEL 1", 76,
                                    T::GP_GAME_PACK_LEVEL);
    play->tPackName =
        Label(top, "TxtPack", UiPlacement::Center({0, -80}, {460, 70}), "Beginner", 46, T::GP_GAME_NAME);

    // Above the bottom banner.
    SceneObject* bottom = UiFactory::AddPanel(root, "BottomBar", UiPlacement::Band(0, 250, 165));
    Colored(UiFactory::AddImage(bottom, "Background", UiPlacement::Stretch(), Color::white()), T::BOTTOM_BAR);
    // The four buttons are centred 260 apart, from -390 to 390. At a width of 230 that leaves 30
    // between neighbours.
    play->bPack = Button(bottom, "BtnPacks", UiPlacement::Center({-390, 0}, {230, 140}), "PACKS",
                         Call(play, &GW_GAME_PLAY::SelectPack), T::GP_BOTTOM_BUTTON_1);
    play->bReplay = Button(bottom, "BtnReplay", UiPlacement::Center({-130, 0}, {230, 140}), "REPLAY",
                           Call(play, &GW_GAME_PLAY::Restart), T::GP_BOTTOM_BUTTON_1);
    play->bHint = Button(bottom, "BtnHint", UiPlacement::Center({130, 0}, {230, 140}), "HINT",
                         Call(play, &GW_GAME_PLAY::ShowHintPoupup), T::GP_BOTTOM_BUTTON_2);
    play->bLight = Button(bottom, "BtnTheme", UiPlacement::Center({390, 0}, {230, 140}), "THEME",
                          Call(colors, &GameColorManager::ChangeColor), T::GP_BOTTOM_BUTTON_1);
    // The hint count and the video icon share the same corner of the hint button, so just one of
    // them should be visible at a time. The count is the one shown at first.
    SceneObject* badge = UiFactory::AddImage(play->bHint->gameObject(), "AmountHint",
                                             UiPlacement::At({1, 1}, {20, 20}, {70, 70}), "OneLine_Dot",
                                             Color(0.9f, 0.25f, 0.3f, 1))
                             ->gameObject();
    // The badge overlaps the button's corner and would otherwise take the presses that land there.
    badge->GetComponent<engine::Image>()->raycastTarget = false;
    play->txtAmountHint = UiFactory::AddLabel(badge, "Text", UiPlacement::Stretch(), "3", 40);
    play->objAmountHint = badge;
    engine::Image* video = UiFactory::AddImage(play->bHint->gameObject(), "IconVideo",
                                               UiPlacement::At({1, 1}, {20, 20}, {70, 70}), "icon_video");
    video->raycastTarget = false;
    play->iconVideoHint = video->gameObject();
    video->gameObject()->SetActive(false);
    // Added last so that the popups are drawn over the bars and the input surface.
    BuildPausePopups(root, play);
    return play;
}

PopupWin* BuildNextPuzzle(SceneObject* canvas, GW_GAME_PLAY* play) {
    // Built without a background, so the solved board stays visible behind the panel.
    SceneObject* root = Window(canvas, "GW_NEXT_PUZZLE", false);
    auto* popup = root->AddComponent<PopupWin>();
    SceneObject* panel = UiFactory::AddPanel(root, "Panel", UiPlacement::Center({0, 560}, {900, 260}));
    // The panel has its own canvas group in addition to the one on the window root. It can be
    // faded by itself while the root group handles opening and closing.
    popup->canvasGroup = panel->AddComponent<engine::CanvasGroup>();
    Colored(UiFactory::AddImage(panel, "Background", UiPlacement::Stretch(), Color::white()),
            T::MENU_USER_LEVEL_BG)
        ->raycastTarget = false;
    Label(panel, "Title", UiPlacement::Center({0, 50}, {860, 120}), "PUZZLE SOLVED!", 80, T::TITLE_TEXT);
    popup->bHideBoard = Button(panel, "BtnHideBoard", UiPlacement::Center({-200, -70}, {320, 100}), "LOOK",
                               Call(popup, &PopupWin::HideBoard), T::GP_BOTTOM_BUTTON_1);
    popup->bNext = Button(panel, "BtnNext", UiPlacement::Center({200, -70}, {320, 100}), "NEXT",
                          Call(popup, &PopupWin::Next), T::GP_BOTTOM_BUTTON_2);
    // A child of the root and not of the panel, at the panel's position, so it can stay visible
    // and usable while the panel is hidden to show the board.
    popup->bShowBoard = Button(root, "BtnShowBoard", UiPlacement::Center({0, 560}, {320, 100}), "BACK",
                               Call(popup, &PopupWin::ShowBoard), T::GP_BOTTOM_BUTTON_1);
    // These are the play window's own buttons, not copies, so BuildPlay has to run first and a
    // change made by the popup affects that window too.
    popup->bLight = play->bLight;
    popup->bMenu = play->bMenu;
    popup->bReplay = play->bReplay;
    popup->bHint = play->bHint;
    play->popupWin = popup;
    return popup;
}

}  // namespace

void OneStrokeSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // Sprites and templates come before any object, because the builders load sprites by name and
    // the board's pool spawns cells from a template.
    RegisterSprites(engine);
    RegisterTemplates(engine);
    // From here on components are added before their fields are set, so activation must wait for
    // the matching end call. An early return between the two would leave the batch open.
    engine.BeginActivationBatch();
    auto* define = scene.CreateObject("GameDefine")->AddComponent<GameDefine>();
    define->gameTypeConfig = DefaultGameTypeConfig();
    define->gameColorDefine = DefaultGameColorDefine();

    SceneObject* cam = scene.CreateObject("OneLineCamera");
    cam->setTag("MainCamera");
    // The board lies at z 0 and the finger path at z -0.5, so the camera has to stand further back
    // to see both.
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    // A starting value; the board replaces it through CalcCamera when it lays out a level.
    camera->orthographicSize = 5.0f;

    auto* colors = scene.CreateObject("GameColorManager")->AddComponent<GameColorManager>();
    colors->listColorModeDefine = DefaultColorModes();
    colors->mainCamera = camera;
    // Gives the camera a background colour from the first colour mode straight away. The default
    // list must therefore hold at least one mode with three or more entries.
    camera->backgroundColor = colors->listColorModeDefine.front().listColorModule[2].color;
    AudioManager* audio = BuildSound(scene);

    SceneObject* boardObj = scene.CreateObject("OneLineGameplay");
    // Switched off before the component is added, because enabling the board starts a level at
    // once. It has to stay off until the camera, finger and input handler are set and a level is
    // chosen.
    boardObj->SetActive(false);
    auto* board = boardObj->AddComponent<OneLineGameplayControl>();
    board->mainCam = camera;
    SceneObject* finger = scene.CreateObject("Finger");
    auto* fingerSprite = finger->AddComponent<engine::SpriteRenderer>();
    fingerSprite->sprite = engine::SpriteLibrary::Load("OneLine_Dot");
    fingerSprite->color = {1, 1, 1, 0.85f};
    // Above the highest order used by a cell, which is 8, so the finger is never hidden by the
    // blocks it passes over.
    fingerSprite->sortingOrder = 20;
    finger->transform()->setLocalScale({0.45f, 0.45f, 1});
    // Shown by the board itself, on the first Beginner level.
    finger->SetActive(false);
    board->finger = finger;
    engine::Engine* e = &engine;
    // The callback keeps a plain engine pointer, so the engine must outlive the board. Passing
    // vibration in as a function leaves the board able to run without one.
    board->vibrate = [e](int milliseconds) { Pelican::GameManager::Vibrate(*e, milliseconds); };

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "OneLineCanvas", -1);
    auto* windows = canvas->AddComponent<WindowManager>();
    // Added to the canvas before the windows, so it is drawn behind them; windows without their
    // own background let it show through.
    SceneObject* backdrop = UiFactory::AddPanel(canvas, "BackgroundBegin", UiPlacement::Stretch());
    Colored(UiFactory::AddImage(backdrop, "Fill", UiPlacement::Stretch(), Color::white()), T::BACKGROUND);
    Colored(UiFactory::AddImage(backdrop, "Band", UiPlacement::Band(1, 500), Color::white()), T::TOP_BAR);
    backdrop->SetActive(false);
    windows->objBackgroundBegin = backdrop;
    // These calls must keep their order where one uses another's result: BuildNextPuzzle needs the
    // finished play window. The order also decides drawing, which puts the win popup over the play
    // window.
    SceneObject* gameSelect = BuildGameSelect(canvas);
    SceneObject* packSelect = BuildPackSelect(canvas, define, colors, audio);
    SceneObject* levelSelect = BuildLevelSelect(canvas);
    GW_GAME_PLAY* play = BuildPlay(canvas, colors, board);
    PopupWin* next = BuildNextPuzzle(canvas, play);
    // Connects each WindowName to its root object. A window missing here could not be opened by
    // name, as the board does with GW_NEXT_PUZZLE after a win.
    windows->listWindows = {{WindowName::GW_GAME_SELECT, gameSelect},
                            {WindowName::GW_LEVEL_PACK, packSelect},
                            {WindowName::GW_LEVEL_SELECT, levelSelect},
                            {WindowName::GW_GAME_PLAY, play->gameObject()},
                            {WindowName::GW_NEXT_PUZZLE, next->gameObject()}};
    // By now the references between managers, board and windows are in place, so the objects can
    // be activated in any order.
    engine.EndActivationBatch();
}

}  // namespace OnelineGame
