/*
 * Builds the scene in code from plain coloured boxes, in two stages. Build registers the sprites,
 * then creates the camera, the canvas with the menu, and the manager, and links them inside one
 * activation batch. It also hands BuildPlayScreen to the manager as a callback, so a theme's
 * characters, panels and palette are created later, under the holder. The helpers each build one
 * piece and return its component, which BuildPlayScreen collects in the theme's MBThemeCompCtrl.
 * Sprites are tied to their users by name alone, so a name must match in both places.
 */
#include "minigames/pets_music/music_box/MusicBoxSceneBuilder.h"

#include <set>
#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "minigames/pets_music/music_box/FadeAnim.h"
#include "minigames/pets_music/music_box/FadeHandPointer.h"
#include "minigames/pets_music/music_box/MBEntityInstrument.h"
#include "minigames/pets_music/music_box/MBThemeCompCtrl.h"
#include "minigames/pets_music/music_box/MusicBoxCtrlPanel.h"
#include "minigames/pets_music/music_box/MusicBoxEntity.h"
#include "minigames/pets_music/music_box/MusicBoxInstElement.h"
#include "minigames/pets_music/music_box/MusicBoxManager.h"
#include "minigames/pets_music/music_box/MusicBoxMenuUI.h"
#include "minigames/pets_music/music_box/UIToggle.h"

namespace Minigame::KirPA {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;

std::string Name(const char* stem, int i) {
    return std::string(stem).append(std::to_string(i));
}

void BoxSprite(engine::Engine& engine, const std::string& name, Color color, Vector2 size = {200, 200}) {
    SceneKit::Sprite(engine, name, size, color);
}

// Covers the themes of the default list only. A theme from elsewhere would need its sprites
// registered separately, because the tiles and toggles look them up by name.
void RegisterMusicBoxSprites(engine::Engine& engine) {
    for (const ThemeData& t : DefaultThemeList().themes) {
        BoxSprite(engine, t.selectionSprite, t.data.character);
        for (const InstrumentOption& slot : t.data.instrumentOptions)
            for (const MBInstrumentData& d : slot.option) {
                BoxSprite(engine, d.onSprite, d.color);
                // The off look is the same colour at 55 percent brightness with alpha held at 1: a
                // red of 0.8 becomes 0.44.
                BoxSprite(engine, d.offSprite,
                          Color(d.color.r * 0.55f, d.color.g * 0.55f, d.color.b * 0.55f, 1));
            }
    }
    BoxSprite(engine, MusicBoxInstElement::kRandomSprite, {0.6f, 0.6f, 0.65f, 1});
    BoxSprite(engine, "MB_Lock", {1, 1, 1, 1}, {64, 64});
    BoxSprite(engine, "MB_HandArrow", {1, 1, 1, 1}, {90, 90});
}

// The fade works through the group added here, so both sit on the same object and the link is made
// before the caller gets the fade.
FadeAnim* AddFade(SceneObject* o) {
    auto* group = o->AddComponent<engine::CanvasGroup>();
    auto* fade = o->AddComponent<FadeAnim>();
    fade->group = group;
    return fade;
}

// Makes a toggle that shows its state by swapping whole sprites instead of by a check mark. The
// UIToggle gets no references here: its Setup takes the Toggle from the same object and the image
// from that toggle's targetGraphic. An empty label leaves the text out.
UIToggle* AddSpriteToggle(SceneObject* parent, const std::string& name, const UiPlacement& placement,
                          const std::string& label, const std::string& on, const std::string& off) {
    engine::Toggle* toggle = UiFactory::AddToggle(parent, name, placement, false);
    if (SceneObject* check = toggle->gameObject()->transform()->Find("Checkmark")
                                 ? toggle->gameObject()->transform()->Find("Checkmark")->gameObject()
                                 : nullptr)
        check->SetActive(false);
    // With its check mark hidden, the toggle must not keep a graphic to switch, or two state
    // displays would compete.
    toggle->graphic = nullptr;
    if (!label.empty())
        UiFactory::AddLabel(toggle->gameObject(), "Text", UiPlacement::Stretch(), label, 30)->color =
            Color(0.1f, 0.1f, 0.1f, 1);
    auto* ui = toggle->gameObject()->AddComponent<UIToggle>();
    ui->SetSprite(on, off);
    return ui;
}

// Builds one character with every look it can wear already in place but hidden. The types set must
// hold each instrument type the theme's palette can offer, since a type left out has no look on
// this character.
MusicBoxEntity* BuildCharacter(SceneObject* row, const MusicBoxTheme& theme, int index, float x,
                               const std::set<InstrumentType>& types) {
    SceneObject* o =
        UiFactory::AddPanel(row, Name("Character", index), UiPlacement::Center({x, 0}, {180, 300}));
    auto* entity = o->AddComponent<MusicBoxEntity>();
    entity->selection =
        UiFactory::AddImage(o, "Selection", UiPlacement::Stretch(-10), Color(1, 0.95f, 0.4f, 1));
    // The frame is decoration, so it is kept from catching taps meant for the select button.
    entity->selection->raycastTarget = false;
    entity->selection->gameObject()->SetActive(false);
    entity->defaultForm = UiFactory::AddImage(o, "Default", UiPlacement::Stretch(), theme.character);
    UiFactory::AddLabel(entity->defaultForm->gameObject(), "Face", UiPlacement::Stretch(), "o  o\n\n-", 44)
        ->color = Color(0.1f, 0.1f, 0.1f, 1);
    // The bare character pops when its instrument comes off.
    auto* strip = entity->defaultForm->gameObject()->AddComponent<engine::TweenAnimation>();
    strip->animationType = engine::TweenAnimationType::PunchScale;
    strip->endValueV3 = {0.2f, 0.2f, 0};
    strip->duration = 0.35f;
    // Plays on request only; otherwise the character would also pop when the screen first appears.
    strip->autoPlay = false;
    entity->stripAnimation = strip;
    for (InstrumentType type : types) {
        SceneObject* v = UiFactory::AddPanel(o, std::string("Inst_").append(ToString(type)));
        auto* visual = v->AddComponent<MBEntityInstrument>();
        visual->type = type;
        visual->entityAnimator = UiFactory::AddImage(v, "Body", UiPlacement::Stretch(), theme.character);
        visual->entityAnimator->raycastTarget = false;
        visual->poseLabel = UiFactory::AddLabel(v, "Pose", UiPlacement::Stretch(), ToString(type), 30);
        visual->poseLabel->color = Color(0.1f, 0.1f, 0.1f, 1);
        // Looks start hidden, so a new character shows its bare form until an instrument is put
        // on.
        v->SetActive(false);
        entity->instrumentReferences.push_back(visual);
    }
    // The whole character is its own select button.
    auto* hit = UiFactory::AddButton(o, "BtnSelect", UiPlacement::Stretch(), "", {}, Color(1, 1, 1, 0));
    engine::Ref<MusicBoxEntity> self = entity;
    hit->onClick.AddListener([self] {
        if (self) self->Select();
    });
    entity->selectBtn = hit;
    auto* source = o->AddComponent<engine::AudioSource>();
    // The source stays silent at first because the start moment matters: a loop begun on its own
    // would be out of step with the conductor. Looping then keeps it repeating without further
    // calls.
    source->playOnAwake = false;
    source->loop = true;
    entity->audioSource = source;
    return entity;
}

// Builds the mute, solo and strip controls for one character. The panel is a child of a separate
// row, not of the character, so targetEntity is its link to the character it controls.
MusicBoxCtrlPanel* BuildPanel(SceneObject* row, int index, float x, MusicBoxEntity* target) {
    SceneObject* o = UiFactory::AddPanel(row, Name("Panel", index), UiPlacement::Center({x, 0}, {190, 70}));
    auto* panel = o->AddComponent<MusicBoxCtrlPanel>();
    panel->fadeAnim = AddFade(o);
    panel->targetEntity = target;
    // The three controls are 60 wide and 62 apart, which leaves gaps of 2 and spans -92 to 92
    // inside the 190 wide panel.
    panel->muteToggle =
        AddSpriteToggle(o, "Mute", UiPlacement::Center({-62, 0}, {60, 60}), "M", "MB_PanelOn", "MB_PanelOff");
    panel->soloToggle =
        AddSpriteToggle(o, "Solo", UiPlacement::Center({0, 0}, {60, 60}), "S", "MB_PanelOn", "MB_PanelOff");
    panel->stripToggle = UiFactory::AddButton(o, "Strip", UiPlacement::Center({62, 0}, {60, 60}), "X", {},
                                              Color(0.95f, 0.5f, 0.45f, 1));
    // Bind comes last, once the target, both toggles and the button are assigned.
    panel->Bind();
    return panel;
}

// Builds an empty palette slot: the name is blank and no on or off sprites are set, so both must
// be supplied before the slot shows an instrument. Picture and name sit under Icon, which is
// handed over as displayElement, while the lock hangs on the slot itself and so does not move with
// the icon.
MusicBoxInstElement* BuildPaletteElement(SceneObject* palette, int index, Vector2 at) {
    SceneObject* o = UiFactory::AddPanel(palette, Name("Inst", index), UiPlacement::Center(at, {220, 140}));
    engine::Toggle* toggle = o->AddComponent<engine::Toggle>();
    SceneObject* icon = UiFactory::AddPanel(o, "Icon");
    engine::Image* image = UiFactory::AddImage(icon, "Image", UiPlacement::Stretch(), Color::white());
    // This toggle is added by hand rather than through the factory, so its target graphic has to
    // be set here.
    toggle->targetGraphic = image;
    auto* element = o->AddComponent<MusicBoxInstElement>();
    element->displayElement = icon->GetComponent<engine::RectTransform>();
    element->nameLabel = UiFactory::AddLabel(icon, "Name", UiPlacement::Stretch(), "", 30);
    element->nameLabel->color = Color(0.1f, 0.1f, 0.1f, 1);
    element->lockedIcon =
        UiFactory::AddImage(o, "Lock", UiPlacement::At({1, 1}, {14, 14}, {56, 56}), "MB_Lock")->gameObject();
    element->lockedIcon->GetComponent<engine::Image>()->raycastTarget = false;
    // The lock is off by default and has to be switched on for an instrument that is still locked.
    element->lockedIcon->SetActive(false);
    auto* ui = o->AddComponent<UIToggle>();
    ui->toggle = toggle;
    ui->image = image;
    // Runs after toggle and image are assigned, so it uses these instead of searching. A repeated
    // call from Awake is harmless, since the listener is added only once.
    ui->Setup();
    element->toggle = ui;
    element->rectTransform = o->GetComponent<engine::RectTransform>();
    return element;
}

}  // namespace

// Returns the root of the new screen, which carries the MBThemeCompCtrl. That component receives
// the theme's settings first and then a reference to each working part as it is created, so code
// holding the root can reach everything from there.
SceneObject* MusicBoxSceneBuilder::BuildPlayScreen(const MusicBoxTheme& theme, engine::Transform* holder) {
    SceneObject* root =
        UiFactory::AddPanel(holder->gameObject(), std::string("Play_").append(theme.themeName));
    UiFactory::AddImage(root, "Background", UiPlacement::Stretch(), theme.background)->raycastTarget = false;
    auto* ctrl = root->AddComponent<MBThemeCompCtrl>();
    ctrl->partCount = theme.partCount;
    ctrl->randomizeInstrument = theme.randomizeInstrument;
    ctrl->instrumentOptions = theme.instrumentOptions;
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1}, {0, -150}, {800, 90}), theme.themeName, 64);
    SceneObject* bg = UiFactory::AddPanel(root, "Dance", UiPlacement::At({0.5f, 0.5f}, {0, 480}, {800, 80}));
    ctrl->animatedBackground = bg->AddComponent<MBAnimatedBackground>();
    ctrl->animatedBackground->label = UiFactory::AddLabel(bg, "Text", UiPlacement::Stretch(), "", 50);
    ctrl->animatedBackground->label->color = Color(1, 0.85f, 0.3f, 1);

    // The loop ring: one mark per visible step.
    SceneObject* ring = UiFactory::AddPanel(root, "Ring", UiPlacement::At({0.5f, 1}, {0, -260}, {800, 50}));
    ctrl->cycleImage = UiFactory::AddImage(ring, "Track", UiPlacement::Stretch(), Color(0, 0, 0, 0.35f));
    // At least two parts are assumed, so the division below never meets zero. The ring has one
    // mark fewer than there are parts.
    int parts = theme.partCount < 2 ? 2 : theme.partCount;
    // The marks share 780 of the track's 800 units, leaving 10 free at each end. With 5 parts the
    // step is 195, giving four marks centred at -292.5, -97.5, 97.5 and 292.5, each 187 wide with
    // a gap of 8.
    float step = 780.0f / static_cast<float>(parts - 1);
    for (int i = 0; i < parts - 1; ++i) {
        engine::Image* mark = UiFactory::AddImage(
            ring, Name("Part", i),
            UiPlacement::Center({-390.0f + step * (static_cast<float>(i) + 0.5f), 0}, {step - 8.0f, 36}),
            Color(1, 0.85f, 0.3f, 1));
        // Marks start hidden and are stored from left to right, so their index follows the
        // direction of the loop.
        mark->gameObject()->SetActive(false);
        ctrl->cycleParts.push_back(mark);
    }

    // A set, so a type offered in several slots still gives each character just one look for it.
    std::set<InstrumentType> types;
    for (const InstrumentOption& slot : theme.instrumentOptions)
        for (const MBInstrumentData& d : slot.option) types.insert(d.type);
    SceneObject* row = UiFactory::AddPanel(root, "Characters", UiPlacement::Center({0, 150}, {1000, 300}));
    SceneObject* panels = UiFactory::AddPanel(root, "Panels", UiPlacement::Center({0, 360}, {1000, 80}));
    int count = theme.characters;
    for (int i = 0; i < count; ++i) {
        // Centres the row around zero with 200 units between characters: three stand at -200, 0
        // and 200, four at -300, -100, 100 and 300. Characters are 180 wide, so 20 units stay free
        // between them.
        float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * 200.0f;
        MusicBoxEntity* entity = BuildCharacter(row, theme, i, x, types);
        ctrl->entities.push_back(entity);
        // Each panel shares its character's x and is pushed in the same pass, so the same index in
        // entities and controlPanels means the same character.
        ctrl->controlPanels.push_back(BuildPanel(panels, i, x, entity));
    }

    SceneObject* palette = UiFactory::AddPanel(root, "Palette", UiPlacement::Center({0, -480}, {1000, 340}));
    int slots = static_cast<int>(theme.instrumentOptions.size());
    for (int j = 0; j < slots; ++j) {
        // Up to four slots stay in one row; more are split over two, with the extra one on top
        // when the count is odd. Seven slots give a row of 4 and a row of 3.
        int perRow = slots > 4 ? (slots + 1) / 2 : slots;
        int r = j / perRow, c = j % perRow;
        int inRow = r == 0 ? perRow : slots - perRow;
        // Each row is centred by its own length. With seven slots the top row sits at -360, -120,
        // 120 and 360 with y 80, the lower one at -240, 0 and 240 with y -90.
        float x = (static_cast<float>(c) - static_cast<float>(inRow - 1) * 0.5f) * 240.0f;
        ctrl->instElements.push_back(
            BuildPaletteElement(palette, j, {x, 80.0f - 170.0f * static_cast<float>(r)}));
    }

    ctrl->resetButton =
        UiFactory::AddButton(root, "BtnReset", UiPlacement::At({1, 0}, {-170, 240}, {260, 110}), "RESET", {},
                             Color(0.95f, 0.75f, 0.3f, 1));
    ctrl->returnButton =
        UiFactory::AddButton(root, "BtnBack", UiPlacement::At({0, 0}, {170, 240}, {260, 110}), "THEMES", {},
                             Color(0.45f, 0.75f, 0.95f, 1));

    engine::Image* hand =
        UiFactory::AddImage(root, "Hand", UiPlacement::Center({0, 0}, {90, 90}), "MB_HandArrow");
    // The hand points at things the player should tap, so it must let the tap through.
    hand->raycastTarget = false;
    auto* pointer = hand->gameObject()->AddComponent<FadeHandPointer>();
    // The pointer component sits on the hand itself, so the rect and the fade it is given are the
    // hand's own.
    pointer->pointer = hand->gameObject()->GetComponent<engine::RectTransform>();
    pointer->fadeAnim = AddFade(hand->gameObject());
    ctrl->handPointer = pointer;
    return root;
}

void MusicBoxSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterMusicBoxSprites(engine);
    // These two names are the ones BuildPanel passes to its mute and solo toggles.
    BoxSprite(engine, "MB_PanelOn", {0.98f, 0.85f, 0.3f, 1}, {60, 60});
    BoxSprite(engine, "MB_PanelOff", {0.85f, 0.85f, 0.85f, 1}, {60, 60});
    // References between the objects are filled in while the batch is open; the manager's come
    // last, just before it ends. Code added here should keep its wiring inside the batch too.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    SceneObject* cam = scene.CreateObject("MusicBoxCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 8.0f;
    camera->backgroundColor = {0.14f, 0.12f, 0.22f, 1};

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "MusicBoxCanvas");
    // The holder is created before the menu, so a play screen lies beneath the menu on the canvas
    // whenever both are visible.
    SceneObject* holder = UiFactory::AddPanel(canvas, "Holder");
    SceneObject* menuObject = UiFactory::AddPanel(canvas, "Menu");
    UiFactory::AddImage(menuObject, "Background", UiPlacement::Stretch(), Color(0.2f, 0.16f, 0.3f, 1))
        ->raycastTarget = false;
    UiFactory::AddLabel(menuObject, "Title", UiPlacement::At({0.5f, 1}, {0, -330}, {900, 110}), "MUSIC BOX",
                        84);
    UiFactory::AddLabel(menuObject, "Hint", UiPlacement::At({0.5f, 1}, {0, -450}, {900, 80}), "Pick a theme",
                        44);
    SceneObject* tiles = UiFactory::AddPanel(menuObject, "Tiles", UiPlacement::Center({0, -80}, {900, 900}));
    auto* menu = menuObject->AddComponent<MusicBoxMenuUI>();
    menu->holder = tiles;
    menu->themeList = DefaultThemeList();
    // Builds the tile frame only; the menu fills in the sprite and the click action through SetUp.
    // The index must be valid in the default theme list, because the name is read from there. It
    // also sets the height: 0, 1 and 2 give y 300, 0 and -300, with 60 units between tiles 240
    // high.
    menu->pfElement = [](engine::Transform* parent, int index) -> MBThemeElementUI* {
        SceneObject* o = UiFactory::AddPanel(
            parent->gameObject(), Name("Theme", index),
            UiPlacement::Center({0, 300.0f - 300.0f * static_cast<float>(index)}, {700, 240}));
        auto* tile = o->AddComponent<MBThemeElementUI>();
        tile->button = UiFactory::AddButton(o, "Button", UiPlacement::Stretch(), "", {}, Color(1, 1, 1, 1));
        // The icon is the button's own image, so the theme's sprite becomes the face of the
        // button.
        tile->iconDisplay = tile->button->gameObject()->GetComponent<engine::Image>();
        tile->disk = UiFactory::AddImage(o, "Disk", UiPlacement::At({0, 0.5f}, {120, 0}, {150, 150}),
                                         Color(0.15f, 0.15f, 0.2f, 1))
                         ->gameObject();
        // The disk covers part of the button and would otherwise swallow taps there.
        tile->disk->GetComponent<engine::Image>()->raycastTarget = false;
        UiFactory::AddLabel(o, "Name", UiPlacement::Center({80, 0}, {460, 120}),
                            DefaultThemeList().themes[static_cast<size_t>(index)].data.themeName, 60)
            ->color = Color(0.1f, 0.1f, 0.1f, 1);
        return tile;
    };
    engine::Image* hand =
        UiFactory::AddImage(menuObject, "Hand", UiPlacement::Center({0, 0}, {90, 90}), "MB_HandArrow");
    hand->raycastTarget = false;
    // Hidden until the menu's Start moves it to the first tile, which happens only while the
    // tutorial is due.
    hand->gameObject()->SetActive(false);
    menu->pointer = hand->gameObject();

    SceneObject* managerObject = scene.CreateObject("MusicBoxManager");
    auto* manager = managerObject->AddComponent<MusicBoxManager>();
    manager->mainCam = camera;
    manager->menuUI = menu;
    manager->holder = holder;
    // Stored as a callback, so the manager can create a play screen without depending on this
    // builder.
    manager->playData = &MusicBoxSceneBuilder::BuildPlayScreen;
    engine.EndActivationBatch();
}

}  // namespace Minigame::KirPA
