/*
 * Builds the DoReMi 2D scene in code and wires its parts into one DoReMiManager. The art is
 * registered first, because the later helpers fetch sprites by name. The fixed maps and the random
 * chunks are not built here but handed over as factories, which share the same gate, ground and
 * finish helpers. The screens come last, since they need the ball, the start point and the list of
 * ball sprites. A sprite name is a stem plus a skin name or a number, so the registration and the
 * lookups must spell the stems alike.
 */
#include "minigames/brainrot_voice/doremi/DoReMi2DSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/CameraFollow.h"
#include "core/kits/LabelBackdrop.h"
#include "core/kits/MapMove.h"
#include "core/kits/MicrophoneInput.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILeftMove.h"
#include "core/utilities/menu/MenuPopup.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/ItemChoose.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/brainrot_voice/doremi/DoReMi2DScreens.h"
#include "minigames/brainrot_voice/doremi/DoReMiManager.h"
#include "minigames/brainrot_voice/doremi/MapDoReMi.h"
#include "minigames/brainrot_voice/doremi/MapRandom.h"
#include "minigames/brainrot_voice/doremi/SkinMap.h"
#include "minigames/brainrot_voice/doremi/SquereMovement.h"
#include "minigames/brainrot_voice/doremi/UIBarFill.h"
#include "minigames/brainrot_voice/doremi_kit/ObjCheckVoice.h"

namespace TobiRK::Minigame::DoReMi {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Transform;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using engine::Vector3;

// The ground's upper edge and the foot of the low poles. The high poles end at kTopY, and an
// opening is twice kHoleHalf, so 2 units tall.
constexpr float kGroundY = -0.5f;
constexpr float kTopY = 14.0f;
constexpr float kHoleHalf = 1.0f;

// A gate at x asking for a wall level.
struct Gate {
    float x;
    int level;
};
// One hand-made map: gates from left to right, and the x of the finish.
struct Map2D {
    std::string name;
    std::vector<Gate> gates;
    float end;
};

const std::vector<Map2D>& FixedMaps() {
    // Gates stand 14 units apart and the finish lies 14 past the last one, as in Map0 with 14, 28,
    // 42 and 56. A gate's wall stands 8 units before it, so closer spacing would push it towards
    // or past the previous gate.
    static const std::vector<Map2D> maps = {
        {"Map0", {{14, 4}, {28, 2}, {42, 6}}, 56},
        {"Map1", {{14, 3}, {28, 6}, {42, 2}, {56, 5}}, 70},
        {"Map2", {{14, 5}, {28, 2}, {42, 7}, {56, 3}, {70, 6}}, 84},
    };
    return maps;
}
// Each entry becomes one chunk factory for the random map, with a single gate of that level.
const std::vector<int>& ChunkLevels() {
    static const std::vector<int> levels = {2, 4, 6, 3};
    return levels;
}

// The skin tables go by the same index, which is also cast to MapSkinType in Build. The loops over
// them run to a fixed 4, so a new skin needs an entry in each table and a change to those loops.
const char* const kSkinNames[] = {"Classic", "Devil", "Poison", "Angel"};
const Color kSkinColors[] = {Color(0.35f, 0.6f, 0.95f, 1), Color(0.85f, 0.2f, 0.2f, 1),
                             Color(0.45f, 0.85f, 0.25f, 1), Color(0.95f, 0.9f, 0.6f, 1)};
const Color kSkinSky[] = {Color(0.55f, 0.8f, 0.95f, 1), Color(0.25f, 0.05f, 0.08f, 1),
                          Color(0.12f, 0.22f, 0.1f, 1), Color(0.85f, 0.9f, 1.0f, 1)};
const Color kTextColors[] = {Color(1, 1, 1, 1), Color(1, 0.85f, 0.2f, 1), Color(0.8f, 1, 0.4f, 1),
                             Color(0.3f, 0.3f, 0.6f, 1)};
// Indexed by level minus one, so level 1 is DO and level 7 is SI.
const char* const kNotes[] = {"DO", "RE", "MI", "FA", "SOL", "LA", "SI"};

std::string Named(const std::string& stem, const std::string& tail) {
    std::string s = stem;
    s.append(tail);
    return s;
}

void RegisterArt(engine::Engine& e) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(e);
    auto sprite = [&library](const std::string& name, Vector2 px, Color color) {
        // A name already registered keeps its sprite, so building the scene again does not replace
        // the art.
        if (library.Contains(name)) return;
        engine::Sprite s(name, px);
        s.color = color;
        library.Register(s);
    };
    for (int i = 0; i < 4; ++i) {
        std::string skin = kSkinNames[i];
        sprite(Named("DoReMi2D_Bg_", skin), {1200, 2200}, kSkinSky[i]);
        sprite(Named("DoReMi2D_PoleL_", skin), {100, 100}, kSkinColors[i]);
        const Color c = kSkinColors[i];
        // The upper pole takes the skin colour with each channel at 80 percent, so Devil's red of
        // 0.85 becomes 0.68. The hole below uses the full colour at a quarter of the opacity.
        sprite(Named("DoReMi2D_PoleR_", skin), {100, 100}, Color(c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1));
        sprite(Named("DoReMi2D_Hole_", skin), {100, 100},
               Color(kSkinColors[i].r, kSkinColors[i].g, kSkinColors[i].b, 0.25f));
        sprite(Named("DoReMi2D_Look_", skin), {300, 300}, kSkinColors[i]);
    }
    sprite("DoReMi2D_Ground", {100, 100}, Color(0.3f, 0.28f, 0.35f, 1));
    sprite("DoReMi2D_Finish", {100, 100}, Color(1, 0.3f, 0.45f, 1));
    const Color balls[] = {Color(1, 0.85f, 0.2f, 1), Color(1, 0.45f, 0.7f, 1), Color(0.4f, 0.9f, 1, 1),
                           Color(0.6f, 1, 0.5f, 1)};
    for (int i = 0; i < 4; ++i) sprite(Named("DoReMi2D_Ball_Round", std::to_string(i)), {100, 100}, balls[i]);
    sprite("DoReMi2D_Bar", {800, 40}, Color(0.1f, 0.1f, 0.15f, 0.7f));
    sprite("DoReMi2D_Fill", {800, 40}, Color(0.3f, 1.0f, 0.6f, 1));
}

// Places a sprite with its centre at `at`, in the parent's space. The size becomes the local
// scale, so it is a size in units only for a sprite one unit across, and children of the block
// would be stretched too.
engine::SpriteRenderer* Block(engine::Engine& e, Transform* parent, const std::string& name,
                              const std::string& sprite, Vector3 at, Vector2 size, int order) {
    SceneObject* o = e.CreateObject(name, parent);
    o->transform()->setLocalPosition(at);
    o->transform()->setLocalScale({size.x, size.y, 1});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Of(e).Get(sprite);
    r->sortingOrder = order;
    return r;
}

// The size is in the object's own space and grows with its scale, so a scaled block needs only {1,
// 1}.
void Trigger(SceneObject* o, Vector2 size) {
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    box->setIsTrigger(true);
}

engine::TextMeshWorld* Note(engine::Engine& e, Transform* parent, const char* name, Vector3 at, int level) {
    SceneObject* o = e.CreateObject(name, parent);
    o->transform()->setLocalPosition(at);
    auto* t = o->AddComponent<engine::TextMeshWorld>();
    // The level is clamped to 1 to 7 before indexing: 0 reads DO and 9 reads SI.
    t->text = kNotes[(level < 1 ? 1 : level > 7 ? 7 : level) - 1];
    t->fontSize = 36;
    t->sortingOrder = 6;
    return t;
}

// A wall trigger, then 8 units on the gate: two poles with the hole between them at the level's height.
SkinNot* BuildGate(engine::Engine& e, Transform* parent, float x, int level, MapDoReMi* map) {
    SceneObject* wall = e.CreateObject("Wall", parent);
    wall->setTag("Wall");
    wall->transform()->setLocalPosition({x - 8.0f, 6, 0});
    // Thin but 30 tall around y 6, so it spans -9 to 21 and is crossed at any height between the
    // ground and the top of the poles.
    Trigger(wall, {0.3f, 30});
    wall->AddComponent<ObjCheckVoice>()->numVoice = level;

    SceneObject* o = e.CreateObject("Gate", parent);
    o->transform()->setLocalPosition({x, 0, 0});
    auto* skin = o->AddComponent<SkinNot>();
    skin->map = map;
    const float hole = SquereMovement::HeightOf(static_cast<float>(level));
    // Pole lengths are what remains below and above the opening. With the hole's centre at 5, the
    // low pole is 4.5 long, from -0.5 to 4, and the high one is 8 long, from 6 to 14.
    const float low = hole - kHoleHalf - kGroundY, high = kTopY - (hole + kHoleHalf);
    // y0 is the pole's lower end, so its centre lies half the height above it. The holder stays
    // unscaled, while the tag and the trigger go on the scaled child, where the trigger stretches
    // to the pole's full height.
    auto pole = [&](const char* name, const std::string& sprite, float y0, float height) {
        SceneObject* holder = e.CreateObject(name, o->transform());
        engine::SpriteRenderer* r =
            Block(e, holder->transform(), "Pole", sprite, {0, y0 + height / 2, 0}, {1, height}, 3);
        r->gameObject()->setTag("BoxCheckItem");
        Trigger(r->gameObject(), {1, 1});
        return r;
    };
    // Left means the low pole and right the high one in this layout.
    skin->poleLeftRenderer = pole("Low", "DoReMi2D_PoleL_Classic", kGroundY, low);
    skin->poleRightRenderer = pole("High", "DoReMi2D_PoleR_Classic", hole + kHoleHalf, high);
    skin->hole =
        Block(e, o->transform(), "Hole", "DoReMi2D_Hole_Classic", {0, hole, 0}, {1, 2 * kHoleHalf}, 2);
    // The note is shown twice, half a unit outside each edge of the opening: at 3.5 and 6.5 for a
    // hole centred at 5.
    skin->text1 = Note(e, o->transform(), "Text1", {0, hole - kHoleHalf - 0.5f, 0}, level);
    skin->text2 = Note(e, o->transform(), "Text2", {0, hole + kHoleHalf + 0.5f, 0}, level);
    return skin;
}

// Lays a slab one unit thick from x0 to x1. Its centre is half a unit under kGroundY, so its upper
// face lies exactly there, where the low poles start.
void Ground(engine::Engine& e, Transform* parent, float x0, float x1) {
    Block(e, parent, "Ground", "DoReMi2D_Ground", {(x0 + x1) / 2, kGroundY - 0.5f, 0}, {x1 - x0, 1}, 1);
}

SceneObject* FinishAt(engine::Engine& e, Transform* parent, float x) {
    SceneObject* o = e.CreateObject("Finish", parent);
    o->setTag("Finish");
    o->transform()->setLocalPosition({x, 0, 0});
    // Reaches 20 units up and down from y 0, so the finish is crossed at any flying height. The
    // flag is only for show: 14 tall around 6.5, it stands on the ground at -0.5.
    Trigger(o, {1, 40});
    Block(e, o->transform(), "Flag", "DoReMi2D_Finish", {0, 6.5f, 0}, {0.4f, 14}, 2);
    return o;
}

SkinMap* BuildMap(engine::Engine& e, Transform* parent, const Map2D& data, MapDoReMi* map) {
    SceneObject* o = e.CreateObject(data.name, parent);
    auto* skin = o->AddComponent<SkinMap>();
    // The ground begins before x 0 and runs 20 units past the finish: Map0 gets -12 to 76.
    Ground(e, o->transform(), -12, data.end + 20);
    for (const Gate& g : data.gates)
        skin->skinNot.emplace_back(BuildGate(e, o->transform(), g.x, g.level, map));
    skin->endPoint = FinishAt(e, o->transform(), data.end);
    return skin;
}

// Builds a 12-unit piece of the random map, from -6 to 6 around its own origin. The gate at 2 puts
// its wall at -6, right on the left edge, so the chunk carries its own wall.
SkinNot* BuildChunk(engine::Engine& e, Transform* parent, int level, MapDoReMi* map) {
    SceneObject* chunk = e.CreateObject("Chunk", parent);
    Ground(e, chunk->transform(), -6, 6);
    SkinNot* gate = BuildGate(e, chunk->transform(), 2, level, map);
    // The wall belongs to the chunk's own span.
    gate->transform()->SetParent(chunk->transform(), true);
    // The caller gets a component on the chunk's root rather than on the gate, so acting on its
    // object takes the ground and the wall along. The renderers and texts still belong to the
    // gate; only the references are copied.
    auto* skin = chunk->AddComponent<SkinNot>();
    skin->map = map;
    skin->poleLeftRenderer = gate->poleLeftRenderer;
    skin->poleRightRenderer = gate->poleRightRenderer;
    skin->hole = gate->hole;
    skin->text1 = gate->text1;
    skin->text2 = gate->text2;
    return skin;
}

engine::Text* Label(SceneObject* parent, const std::string& name, const UiPlacement& at,
                    const std::string& text, int size) {
    engine::Text* t = UiFactory::AddLabel(parent, name, at, text, size);
    // Labels take no part in hit tests, so one lying over a button does not swallow the tap.
    t->raycastTarget = false;
    return t;
}

// Builds the sliding panel of balls and returns its row; the slider itself goes out through
// `slide`. The manager's ballSprites must be filled beforehand, as they set the number of items
// and the panel's height.
Pelican::UIChooseItem* BallRow(SceneObject* canvas, DoReMiManager* gm, UILeftMove*& slide) {
    const size_t n = gm->ballSprites.size();
    SceneObject* side = UiFactory::AddPanel(canvas, "UILeftMove",
                                            UiPlacement::At({1, 0.5f}, {-130, 0}, {260, 230.0f * n + 80}));
    SceneObject* move = UiFactory::AddPanel(side, "PointMove", UiPlacement::Stretch());
    UiFactory::AddImage(move, "Background", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.6f));
    SceneObject* rowObj = UiFactory::AddPanel(move, "UIChooseItem", UiPlacement::Stretch(10));
    auto* row = rowObj->AddComponent<Pelican::UIChooseItem>();
    row->isVertical = true;
    row->spriteItem = gm->ballSprites;
    // One flag per ball by index, so the list must grow along with ballSprites; here the last two
    // are marked.
    row->isVideo = {false, false, true, true};
    row->stringDataVideo = "DoReMi_Ball_Video";
    // Centres the column with 230 units between items. Four balls give 345, so they sit at -345,
    // -115, 115 and 345, the first one lowest. The count is turned into a float before
    // subtracting, because an unsigned zero would wrap.
    float top = 115.0f * (static_cast<float>(n) - 1.0f);
    for (size_t i = 0; i < n; ++i) {
        row->AddItem(Named("Item", std::to_string(i)),
                     UiPlacement::Center({0, -top + 230.0f * static_cast<float>(i)}, {200, 200}));
    }
    slide = side->AddComponent<UILeftMove>();
    slide->pointMove = move;
    slide->isMoveLeft = false;
    slide->btnMove = UiFactory::AddButton(move, "BtnMove", UiPlacement::At({0, 0.5f}, {-50, 0}, {90, 160}),
                                          "<>", {}, Color(0.25f, 0.5f, 0.95f, 1));
    // Called by hand once the panel, the side and the button are set, so that it finds them filled
    // in.
    slide->Awake();
    return row;
}

// Creates the canvas and hands each widget to the manager. The level label, the play sign, the
// microphone warning and the menu are left inactive, so they stay hidden until something switches
// them on.
void BuildUi(engine::Scene& scene, DoReMiManager* gm, SquereMovement* ball, SceneObject* start) {
    SceneObject* canvas = UiFactory::CreateCanvas(scene, "DoReMi2DCanvas", -1);
    SceneObject* root = UiFactory::AddPanel(canvas, "InGame");
    gm->txtLevelNum =
        Label(root, "TxtLevel", UiPlacement::At({0.5f, 1}, {0, -330}, {900, 110}), "LEVEL 1", 80);
    SceneObject* sign = UiFactory::AddPanel(root, "TapToPlay", UiPlacement::Center({0, -520}, {900, 140}));
    gm->txtToPlay = Label(sign, "TxtToPlay", UiPlacement::Stretch(), "SING TO PLAY", 72);
    LabelBackdrop::Add(gm->txtLevelNum.get());
    LabelBackdrop::Add(gm->txtToPlay.get());
    gm->objTapToPlay = sign;
    sign->SetActive(false);
    gm->txtLevelNum->gameObject()->SetActive(false);
    gm->textWarning =
        Label(root, "TextWarning", UiPlacement::Center({0, -700}, {1000, 90}), "NO MICROPHONE FOUND", 48);
    gm->textWarning->color = Color(1, 0.35f, 0.35f, 1);
    gm->textWarning->gameObject()->SetActive(false);
    gm->objPowerVoice =
        Label(root, "Voice", UiPlacement::At({0.5f, 1}, {0, -200}, {600, 60}), "SING!", 44)->gameObject();
    LabelBackdrop::Add(gm->objPowerVoice->GetComponent<engine::Text>());
    SceneObject* bar =
        UiFactory::AddPanel(root, "UIBarFill", UiPlacement::At({0.5f, 1}, {0, -260}, {800, 40}));
    UiFactory::AddImage(bar, "Back", UiPlacement::Stretch(), "DoReMi2D_Bar");
    engine::Image* fill = UiFactory::AddImage(bar, "Fill", UiPlacement::Stretch(), "DoReMi2D_Fill");
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    // The fill type and method are set first, so that the amount cuts the image horizontally; the
    // bar starts empty.
    fill->setFillAmount(0.0f);
    auto* progress = bar->AddComponent<UIBarFill>();
    progress->uiImageBar = fill;
    progress->ballTransform = ball->gameObject();
    progress->startPoint = start;
    gm->uIBarFill = progress;

    UILeftMove* slide = nullptr;
    gm->uIChooseItem = BallRow(canvas, gm, slide);
    gm->uILeftMove = slide;

    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(canvas);
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(scene.engine());
    // Pushed in the order of kSkinNames, so a position in the chooser matches the skin's index in
    // the map's database.
    for (const char* skin : kSkinNames)
        chooser->spriteSkin.push_back(library.Get(Named("DoReMi2D_Look_", skin)));
    chooser->textVideo = "video_skin_doremi";
    chooser->textNameLvl = "doremi";
    gm->UIChooseSkinDoReMi = chooser;

    SceneObject* menuRoot = UiFactory::CreateSubCanvas(canvas, "MenuPopup", 2);
    UiFactory::AddImage(menuRoot, "Shade", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.15f, 0.7f));
    auto* menu = menuRoot->AddComponent<MenuPopup>();
    Label(menuRoot, "Title", UiPlacement::Center({0, 420}, {1000, 150}), "DO RE MI", 110)->color =
        Color(1, 0.9f, 0.4f, 1);
    Label(menuRoot, "Hint", UiPlacement::Center({0, 260}, {1000, 120}),
          "SING TO LIFT THE BALL\nSHOUT TO FLY HIGH", 48);
    menu->startButton = UiFactory::AddButton(menuRoot, "BtnStart", UiPlacement::Center({0, -60}, {560, 170}),
                                             "PLAY", {}, Color(0.3f, 0.75f, 0.45f, 1));
    engine::Text* warning = Label(menuRoot, "TextWarningNoMic", UiPlacement::Center({0, -260}, {1000, 90}),
                                  "ALLOW THE MICROPHONE TO PLAY", 46);
    warning->color = Color(1, 0.45f, 0.45f, 1);
    menu->textWarningNoMic = warning->gameObject();
    menuRoot->SetActive(false);
    gm->uIMenu = menu;

    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 10);
    DoReMi2DScreens::Build(screens);
    gm->uIWin = Pelican::BuildUIGameWin(screens);
}

}  // namespace

void DoReMi2DSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterArt(engine);
    // The objects below refer to one another and get their references step by step, so the whole
    // construction sits between this call and EndActivationBatch.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* cam = scene.CreateObject("DoReMi2DCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({3.5f, 6.0f, -10.0f});
    auto* camera = cam->AddComponent<engine::Camera>();
    // Half the height of the view: around y 6 it shows -2.5 to 14.5, which takes in the ground and
    // the tops of the poles.
    camera->orthographicSize = 8.5f;
    camera->backgroundColor = kSkinSky[0];
    // A child of the camera, so the sky moves with the view. At 20 units ahead it sits at z 10,
    // behind the play field at z 0.
    SceneObject* bg = engine.CreateObject("Background", cam->transform());
    bg->transform()->setLocalPosition({0, 0, 20});
    auto* bgRenderer = bg->AddComponent<engine::SpriteRenderer>();
    bgRenderer->sprite = engine::SpriteLibrary::Of(engine).Get("DoReMi2D_Bg_Classic");
    bgRenderer->sortingOrder = -10;

    auto* gm = scene.CreateObject("DoReMiManager")->AddComponent<DoReMiManager>();
    // Must come before BuildUi, which sizes the ball row from this list, and before the ball takes
    // its first sprite from it.
    for (int i = 0; i < 4; ++i) gm->ballSprites.push_back(Named("DoReMi2D_Ball_Round", std::to_string(i)));
    SceneObject* mapObj = scene.CreateObject("MapDoReMi");
    auto* map = mapObj->AddComponent<MapDoReMi>();
    for (int i = 0; i < 4; ++i) {
        std::string skin = kSkinNames[i];
        // The names must match those made in RegisterArt; the skin's index doubles as its
        // MapSkinType.
        map->skinDatabase.skins.push_back({static_cast<MapSkinType>(i), Named("DoReMi2D_Bg_", skin),
                                           Named("DoReMi2D_Hole_", skin), Named("DoReMi2D_PoleL_", skin),
                                           Named("DoReMi2D_PoleR_", skin), kTextColors[i]});
    }
    map->backgroundRenderer = bgRenderer;
    gm->mapDoReMi = map;

    // The parent of the start point and the random map, and the manager's mapRoot, so moving it
    // carries them along.
    SceneObject* mover = scene.CreateObject("MapMove");
    auto* mapMove = mover->AddComponent<MapMove>();
    gm->mapRoot = mover;
    SceneObject* start = engine.CreateObject("StartPoint", mover->transform());

    SceneObject* ballObj = scene.CreateObject("Ball");
    // A body without gravity that the ball's code moves: triggers need a dynamic body on one side.
    auto* body = ballObj->AddComponent<engine::Rigidbody2D>();
    body->setGravityScale(0.0f);
    auto* circle = ballObj->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(0.45f);
    circle->setIsTrigger(true);
    auto* ball = ballObj->AddComponent<SquereMovement>();
    // The picture is a separate child so that the bobbing below shifts only what is seen; the
    // body, the collider and the height set by the ball's code stay untouched.
    SceneObject* anim = engine.CreateObject("Anim", ballObj->transform());
    auto* look = anim->AddComponent<engine::SpriteRenderer>();
    look->sprite = engine::SpriteLibrary::Of(engine).Get(gm->ballSprites[0]);
    look->sortingOrder = 8;
    map->ballRenderer = look;
    ball->animChild = anim;
    // Bobs 0.3 units up and back without end. It is kept alive for reuse and paused at once, so
    // the ball rests until the tween is played.
    ball->dotweenAnim = engine::Tweens::DOLocalMoveY(anim->transform(), 0.3f, 0.25f)
                            .SetLoops(-1, engine::LoopType::Yoyo)
                            .SetAutoKill(false);
    ball->dotweenAnim.Pause();
    ball->mapMove = mapMove;
    ball->microInput = ballObj->AddComponent<MicrophoneInput>();
    auto* follow = cam->AddComponent<CameraFollow>();
    follow->target = ballObj;
    // Has the same size as the camera's starting x of 3.5, with the ball created at the origin.
    follow->distance = -3.5f;
    ball->cameraFollow = follow;
    gm->squereMove = ball;

    // An upright strip 5 units left of the origin, reaching from y -14 to 26. It has its own body
    // without gravity, so it does not fall.
    SceneObject* destroy = scene.CreateObject("DestroyBox");
    destroy->transform()->setPosition({-5, 6, 0});
    destroy->AddComponent<engine::Rigidbody2D>()->setGravityScale(0.0f);
    Trigger(destroy, {1, 40});
    destroy->AddComponent<DestroyBox>();

    engine::Engine* e = &engine;
    for (const Map2D& data : FixedMaps())
        gm->objMap.push_back([e, data, map](Transform* parent) { return BuildMap(*e, parent, data, map); });
    SceneObject* randomObj = engine.CreateObject("MapRandom", mover->transform());
    auto* random = randomObj->AddComponent<MapRandom>();
    for (int level : ChunkLevels())
        random->objMap.push_back(
            [e, level, map](Transform* parent) { return BuildChunk(*e, parent, level, map); });
    // The random map's fixed ends: opening ground from -12 to 6 and a finish at 84, whose own
    // ground is relative to it and so covers 78 to 104. The 72 units between equal six chunks of
    // 12.
    Ground(engine, randomObj->transform(), -12, 6);
    random->pointEnd = FinishAt(engine, randomObj->transform(), 84);
    Ground(engine, random->pointEnd->transform(), -6, 20);
    // Switched off after its parts are in place, so the random map does not show until it is
    // activated.
    randomObj->SetActive(false);
    gm->mapRandom = random;

    BuildUi(scene, gm, ball, start);
    engine.EndActivationBatch();
}

}  // namespace TobiRK::Minigame::DoReMi
