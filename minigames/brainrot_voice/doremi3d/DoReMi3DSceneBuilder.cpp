/*
 * Builds the whole 3D runner scene in code: art, camera, ball, map factories and interface. Build
 * runs the helpers in dependency order: BuildLooks fills the shared materials, BuildBall draws
 * with them, and the interface helpers then link their widgets to the manager and the ball. Maps
 * and chunks are not built up front; the manager and the random layout receive functions that
 * build one under a given parent. The layout data comes from DoReMi3DMaps, and each piece kind has
 * its own helper here.
 */
#include "minigames/brainrot_voice/doremi3d/DoReMi3DSceneBuilder.h"

#include <memory>
#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/MicrophoneInput.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/brainrot_voice/doremi3d/DoReMi3DMaps.h"
#include "minigames/brainrot_voice/doremi3d/DoReMiManager3D.h"
#include "minigames/brainrot_voice/doremi3d/MapRandom3D.h"
#include "minigames/brainrot_voice/doremi3d/RunnerMovers3D.h"
#include "minigames/brainrot_voice/doremi3d/SkinManager3D.h"
#include "minigames/brainrot_voice/doremi3d/SkinMap3D.h"
#include "minigames/brainrot_voice/doremi3d/SquereMovement3D.h"
#include "minigames/brainrot_voice/doremi3d/UIChooseModeDoReMi3D.h"
#include "minigames/brainrot_voice/doremi3d/UIChooseSkinDoReMi3D.h"
#include "minigames/brainrot_voice/doremi_kit/DoReMiScreens.h"
#include "minigames/brainrot_voice/doremi_kit/DoReMiThemes.h"
#include "minigames/brainrot_voice/doremi_kit/ObjCheckVoice.h"
#include "minigames/brainrot_voice/doremi_kit/PowerBar.h"
#include "minigames/brainrot_voice/doremi_kit/TutDoreMi3D.h"

namespace {

namespace DoReMiScreens = TobiRK::Minigame::DoReMi::DoReMiScreens;
using DoReMi3DMaps::Layout;
using DoReMi3DMaps::Piece;
using DoReMi3DMaps::PieceKind;
using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Transform;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector3;

// The road's surface. The ball is 1 across, so with its centre at y = 0 it just touches the road,
// and a height level equals the y of the ball's centre.
constexpr float kRoadY = -0.5f;
constexpr float kRoadWidth = 4.0f;
// Upper end of a gate's high pillar, measured from the road. The highest level in the maps, 7,
// starts that pillar at 8.4, so 1.6 units of it remain.
constexpr float kTopOfGate = 10.0f;

std::string Numbered(const char* stem, int i) {
    std::string s = stem;
    s.append(std::to_string(i));
    return s;
}

// The themed materials every map piece draws with.
struct Looks {
    // These are shared pointers, so copying a Looks copies no material: pieces built later still
    // draw with the same three materials the skin manager holds.
    engine::MaterialRef ball, road, pillar;
};

// Position and scale are local to the parent. Without a material the primitive keeps the one it
// was created with, in the given colour; with one, it shares that material with the other pieces.
SceneObject* Prim(engine::Engine& e, PrimitiveType type, const std::string& name, Transform* parent,
                  Vector3 at, Vector3 scale, Color color, const engine::MaterialRef& material = nullptr) {
    SceneObject* o = engine::MeshRenderer::CreatePrimitive(e, type, name, color, parent);
    o->transform()->setLocalPosition(at);
    o->transform()->setLocalScale(scale);
    if (material) o->GetComponent<engine::MeshRenderer>()->sharedMaterial = material;
    return o;
}

void Trigger(SceneObject* o, Vector3 size) {
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(true);
}

// An obstacle part from y0 to y1: a holder (destroyed once it scrolls past) and its collider.
void Pillar(engine::Engine& e, Transform* parent, const char* name, float y0, float y1, const Looks& looks) {
    // A part thinner than 0.05 is left out altogether, which also covers a gate so low that y1
    // would fall below y0.
    if (y1 - y0 < 0.05f) return;
    SceneObject* holder = e.CreateObject(name, parent);
    // Heights count from the road, so the cube's centre is kRoadY plus their mean. The low part of
    // a level 2 gate runs from 0 to 1.6: centre y = 0.3, spanning -0.5 to 1.1.
    SceneObject* box =
        Prim(e, PrimitiveType::Cube, "Box", holder->transform(), {0, kRoadY + (y0 + y1) / 2, 0},
             {kRoadWidth, y1 - y0, 0.6f}, Color::white(), looks.pillar);
    box->setTag("BoxCheckItem");
    box->AddComponent<engine::BoxCollider>()->setIsTrigger(true);
}

// Builds a gate from two pillars or a block from one, plus a hidden sock. A kind other than Gate
// is built as a block, so callers must pass only these two.
SkinNot3D* Obstacle(engine::Engine& e, Transform* parent, const Piece& piece, const Looks& looks) {
    const bool gate = piece.kind == PieceKind::Gate;
    SceneObject* o = e.CreateObject(gate ? "Gate" : "Block", parent);
    o->transform()->setLocalPosition({0, 0, piece.z});
    auto* skin = o->AddComponent<SkinNot3D>();
    if (gate) {
        // The opening is 1.8 high around the asked height (the ball is 1 across).
        Pillar(e, o->transform(), "Low", 0.0f, piece.height - 0.4f, looks);
        // For level 2 the opening runs from 1.6 to 3.4 above the road, which is y = 1.1 to 2.9.
        // Its middle is y = 2, the level itself, leaving the ball 0.4 of room above and below.
        Pillar(e, o->transform(), "High", piece.height + 1.4f, kTopOfGate, looks);
    } else {
        Pillar(e, o->transform(), "Low", 0.0f, piece.height, looks);
    }
    float top = gate ? kTopOfGate : piece.height;
    SceneObject* sock = e.CreateObject("Sock", o->transform());
    // The sock's lowest point is 0.35 below its origin, so this offset stands it exactly on the
    // obstacle's top, near the right edge.
    sock->transform()->setLocalPosition({kRoadWidth / 2 - 0.3f, kRoadY + top + 0.35f, 0});
    Prim(e, PrimitiveType::Cube, "Top", sock->transform(), {0, 0.15f, 0}, {0.35f, 0.2f, 0.35f},
         Color(1, 1, 1, 1));
    Prim(e, PrimitiveType::Cube, "Body", sock->transform(), {0, -0.15f, 0}, {0.3f, 0.4f, 0.3f},
         Color(0.85f, 0.1f, 0.15f, 1));
    sock->SetActive(false);
    skin->objSock = sock;
    return skin;
}

// Builds the trigger that carries the height to sing, with no solid part: the spheres and the line
// are only drawn.
void Wall(engine::Engine& e, Transform* parent, const Piece& piece) {
    SceneObject* o = e.CreateObject("Wall", parent);
    o->setTag("Wall");
    o->transform()->setLocalPosition({0, 0, piece.z});
    // The trigger is 30 high around y = 0, from -15 to 15, and wider than the road, so the ball
    // crosses it at whatever height it flies.
    Trigger(o, {kRoadWidth + 2, 30, 0.3f});
    o->AddComponent<TobiRK::Minigame::DoReMi::ObjCheckVoice>()->numVoice = piece.voice;
    // Markers at the road's sides show the height the next gate opens at.
    float y = kRoadY + static_cast<float>(piece.voice) + 0.5f;
    for (float x : {-kRoadWidth / 2 - 0.3f, kRoadWidth / 2 + 0.3f})
        Prim(e, PrimitiveType::Sphere, "Note", o->transform(), {x, y, 0}, {0.35f, 0.35f, 0.35f},
             Color(0.3f, 1.0f, 0.9f, 1));
    Prim(e, PrimitiveType::Cube, "Line", o->transform(), {0, kRoadY + 0.12f, 0}, {kRoadWidth, 0.04f, 0.25f},
         Color(0.3f, 1.0f, 0.9f, 1));
}

void Shape(engine::Engine& e, Transform* parent, const Piece& piece) {
    // The height is used as y without kRoadY, because the ball's centre is at y = level when it
    // holds that level. A note at 4 therefore lies on the path of a ball singing level 4.
    SceneObject* o = Prim(e, PrimitiveType::Cube, "Shape", parent, {0, piece.height, piece.z},
                          {0.5f, 0.5f, 0.5f}, Color(1.0f, 0.9f, 0.2f, 1));
    o->transform()->setLocalEulerAngles({45, 45, 0});
    o->setTag("Shape");
    o->AddComponent<engine::BoxCollider>()->setIsTrigger(true);
}

// Returns the finish object so that the random layout can keep it as its end point; fixed maps
// ignore the result.
SceneObject* FinishLine(engine::Engine& e, Transform* parent, Vector3 at) {
    SceneObject* o = e.CreateObject("Finish", parent);
    o->setTag("Finish");
    o->transform()->setLocalPosition(at);
    Trigger(o, {kRoadWidth + 2, 30, 0.5f});
    // The finish's origin floats above the road, so its parts are shifted back down. At y = 4.17
    // the base is -4.67, which puts the parts at road level again.
    const float base = kRoadY - at.y;
    // Eight tiles of 0.5 cover the road's width of 4, with centres from -1.75 to 1.75 and
    // alternating colours.
    for (int i = 0; i < 8; ++i)
        Prim(e, PrimitiveType::Cube, Numbered("Check", i), o->transform(),
             {-kRoadWidth / 2 + 0.25f + 0.5f * static_cast<float>(i), base + 0.12f, 0}, {0.5f, 0.05f, 0.5f},
             i % 2 == 0 ? Color(0.1f, 0.1f, 0.1f, 1) : Color(1, 1, 1, 1));
    for (float x : {-kRoadWidth / 2 - 0.2f, kRoadWidth / 2 + 0.2f})
        Prim(e, PrimitiveType::Cylinder, "Post", o->transform(), {x, base + 1.5f, 0}, {0.2f, 1.5f, 0.2f},
             Color(1, 1, 1, 1));
    Prim(e, PrimitiveType::Cube, "Banner", o->transform(), {0, base + 3.0f, 0},
         {kRoadWidth + 0.6f, 0.5f, 0.1f}, Color(1.0f, 0.3f, 0.4f, 1));
    return o;
}

// z0 and z1 are the ends along the parent's z. The slab is 0.2 thick and centred 0.1 below kRoadY,
// so its top is the surface other heights count from. From -14 to 6 it is 20 long, centred at -4.
SceneObject* Road(engine::Engine& e, Transform* parent, float z0, float z1, const Looks& looks) {
    SceneObject* road = Prim(e, PrimitiveType::Cube, "Road", parent, {0, kRoadY - 0.1f, (z0 + z1) / 2},
                             {kRoadWidth, 0.2f, z1 - z0}, Color::white(), looks.road);
    road->AddComponent<TobiRK::Minigame::DoReMi::MatChange>();
    return road;
}

// Builds the pieces of a layout under one parent. Gates and blocks also add their SkinNot3D to
// skins, if given, so the caller can reach their decorations.
void Pieces(engine::Engine& e, Transform* parent, const Layout& layout, const Looks& looks,
            std::vector<engine::Ref<SkinNot3D>>* skins) {
    for (const Piece& piece : layout.pieces) {
        switch (piece.kind) {
            case PieceKind::Wall:
                Wall(e, parent, piece);
                break;
            case PieceKind::Shape:
                Shape(e, parent, piece);
                break;
            case PieceKind::Finish:
                // For the finish, height is the y of its origin, not an opening.
                FinishLine(e, parent, {0, piece.height, piece.z});
                break;
            // Gate and Block both come here, and so would a new piece kind until it gets its own
            // case.
            default: {
                SkinNot3D* skin = Obstacle(e, parent, piece, looks);
                if (skins) skins->emplace_back(skin);
            }
        }
    }
}

SkinMap3D* BuildMap(engine::Engine& e, Transform* parent, const Layout& layout, const Looks& looks) {
    SceneObject* o = e.CreateObject(layout.name, parent);
    auto* map = o->AddComponent<SkinMap3D>();
    // The road starts 14 units before the origin, so there is ground under and behind the ball at
    // the start, and runs 20 past the layout's length. A map of length 82 gets a road from -14 to
    // 102.
    Road(e, o->transform(), -14.0f, layout.length + 20.0f, looks);
    Pieces(e, o->transform(), layout, looks, &map->skinNot);
    return map;
}

// Builds a chunk around its own centre: a length of 8 gives a road from -4 to 4, so chunks placed
// 8 apart join without a gap. The chunk's own SkinNot3D holds one group of socks in place of the
// separate ones.
SkinNot3D* BuildChunk(engine::Engine& e, Transform* parent, const Layout& layout, const Looks& looks) {
    SceneObject* o = e.CreateObject(layout.name, parent);
    auto* chunk = o->AddComponent<SkinNot3D>();
    Road(e, o->transform(), -layout.length / 2, layout.length / 2, looks);
    // Used only while building, to find the socks; the chunk does not keep this list.
    std::vector<engine::Ref<SkinNot3D>> parts;
    Pieces(e, o->transform(), layout, looks, &parts);
    // The chunk's decoration: the socks of its obstacles, shown and hidden together.
    SceneObject* socks = e.CreateObject("Socks", o->transform());
    // Each sock was placed relative to its obstacle, so it has to keep its world placement when
    // its parent changes, which is what the true flag asks for.
    for (auto& part : parts)
        if (part && part->objSock) part->objSock->transform()->SetParent(socks->transform(), true);
    // The group is switched off before its socks are switched on. From then on the group alone
    // decides whether they show, and none appears in between.
    socks->SetActive(false);
    for (auto& part : parts)
        if (part && part->objSock) part->objSock->SetActive(true);
    chunk->objSock = socks;
    return chunk;
}

void RegisterArt(engine::Engine& e) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(e);
    auto sprite = [&library](const std::string& name, engine::Vector2 px, Color color) {
        // A name already in the library is left as it is, so building the scene again does not
        // replace a registered picture.
        if (library.Contains(name)) return;
        engine::Sprite s(name, px);
        s.color = color;
        library.Register(s);
    };
    DoReMiScreens::RegisterThemePictures(e);
    sprite("DoReMi_Ball_Round", {120, 120}, Color(1.0f, 0.85f, 0.2f, 1));
    sprite("DoReMi_Hand", {120, 150}, Color(1.0f, 0.85f, 0.7f, 1));
    sprite("DoReMi_Bar", {60, 600}, Color(0.15f, 0.15f, 0.2f, 0.8f));
    sprite("DoReMi_Fill", {60, 600}, Color(0.3f, 1.0f, 0.6f, 1));
}

// Fills looks for the caller, so it has to run before anything that draws with those materials or
// copies them into a map factory.
SkinManager3D* BuildLooks(engine::Scene& scene, engine::Camera* camera, Looks& looks) {
    engine::Engine& e = scene.engine();
    auto* skins = scene.CreateObject("SkinManager3D")->AddComponent<SkinManager3D>();
    looks.ball = std::make_shared<engine::Material>("Lit");
    looks.road = std::make_shared<engine::Material>("Lit");
    looks.pillar = std::make_shared<engine::Material>("Lit");
    // The skin manager and the map pieces hold the same material objects, so a change made through
    // the manager reaches the ball, roads and pillars together, including maps built later.
    skins->matBall = looks.ball;
    skins->matRoad = looks.road;
    skins->matPillar = looks.pillar;
    // The six lists grow in step, so one index means the same theme in all of them. An entry added
    // to one list only would shift the themes after it.
    for (const auto& theme : TobiRK::Minigame::DoReMi::Themes()) {
        skins->texBall.push_back("DoReMi_Ball_" + theme.name);
        skins->texRoad.push_back("DoReMi_Road_" + theme.name);
        skins->texPillar.push_back("DoReMi_Pillar_" + theme.name);
        skins->tintBall.push_back(theme.ball);
        skins->tintRoad.push_back(theme.road);
        skins->tintPillar.push_back(theme.pillar);
    }
    // The order matters, as skies are reached by index: 0 is the light blue one, 1 the dark purple
    // one.
    const Color skyColors[] = {Color(0.55f, 0.78f, 0.95f, 1), Color(0.16f, 0.08f, 0.22f, 1)};
    for (Color c : skyColors) {
        auto sky = std::make_shared<engine::Material>("Skybox");
        sky->SetColor("_Tint", c);
        skins->skyboxs.push_back(sky);
    }
    skins->skyCamera = camera;
    // Scenery beside the road, in the Halloween and the Christmas look.
    SceneObject* halloween = scene.CreateObject("Halloween");
    SceneObject* christmas = scene.CreateObject("Christmas");
    // Four rows at z = 4, 13, 22 and 31. The pumpkin's side alternates and the tree takes x with
    // the opposite sign, so in a row the two stand on different sides.
    for (int i = 0; i < 4; ++i) {
        float z = 4.0f + 9.0f * static_cast<float>(i);
        float x = i % 2 == 0 ? -4.2f : 4.2f;
        SceneObject* pumpkin = Prim(e, PrimitiveType::Sphere, Numbered("Pumpkin", i), halloween->transform(),
                                    {x, kRoadY + 0.6f, z}, {1.4f, 1.1f, 1.4f}, Color(1.0f, 0.5f, 0.05f, 1));
        // The stem is a child of the stretched sphere and is scaled with it: its offset of 0.55
        // becomes about 0.6. The tree parts hang from an unscaled holder instead, so their numbers
        // are plain units.
        Prim(e, PrimitiveType::Cylinder, "Stem", pumpkin->transform(), {0, 0.55f, 0}, {0.12f, 0.2f, 0.12f},
             Color(0.3f, 0.5f, 0.15f, 1));
        SceneObject* tree = e.CreateObject(Numbered("Tree", i), christmas->transform());
        tree->transform()->setLocalPosition({-x, kRoadY, z});
        Prim(e, PrimitiveType::Cylinder, "Trunk", tree->transform(), {0, 0.4f, 0}, {0.3f, 0.4f, 0.3f},
             Color(0.45f, 0.3f, 0.15f, 1));
        // The crown narrows upwards: the spheres are scaled by 1, 0.75 and 0.5 at heights 1.2, 1.9
        // and 2.6.
        for (int k = 0; k < 3; ++k)
            Prim(e, PrimitiveType::Sphere, Numbered("Leaves", k), tree->transform(),
                 {0, 1.2f + 0.7f * static_cast<float>(k), 0},
                 Vector3{1.6f, 0.9f, 1.6f} * (1.0f - 0.25f * static_cast<float>(k)),
                 Color(0.1f, 0.55f, 0.25f, 1));
        Prim(e, PrimitiveType::Sphere, "Star", tree->transform(), {0, 3.0f, 0}, {0.35f, 0.35f, 0.35f},
             Color(1.0f, 0.9f, 0.2f, 1));
    }
    // This assignment replaces the list, so BuildBall, which appends the ball's pumpkin look to
    // it, has to run afterwards.
    skins->objMapHallowen = {halloween};
    skins->objChristmas = {christmas};
    halloween->SetActive(false);
    christmas->SetActive(false);
    return skins;
}

// Nests Ball, Anim, Spin and the visible spheres, so that the bobbing and the rolling each have a
// transform of their own and do not disturb the position of the ball itself.
SquereMovement3D* BuildBall(engine::Scene& scene, DoReMiManager3D* gm, Looks& looks, SkinManager3D* skins) {
    engine::Engine& e = scene.engine();
    SceneObject* ball = scene.CreateObject("Ball");
    auto* body = ball->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity: the physics engine does not push or drop the ball, so its
    // position is left to the movement code.
    body->setIsKinematic(true);
    body->setUseGravity(false);
    auto* sphere = ball->AddComponent<engine::SphereCollider>();
    // Slightly smaller than the visible radius of 0.5, so a ball that barely grazes a pillar is
    // not yet touching it.
    sphere->setRadius(0.45f);
    sphere->setIsTrigger(true);
    auto* move = ball->AddComponent<SquereMovement3D>();
    SceneObject* anim = e.CreateObject("Anim", ball->transform());
    SceneObject* spin = e.CreateObject("Spin", anim->transform());
    SceneObject* normal = Prim(e, PrimitiveType::Sphere, "BallNormal", spin->transform(), {0, 0, 0},
                               {1, 1, 1}, Color::white(), looks.ball);
    // Rolling would hardly show on an even sphere. The stripe is 1.02 long and sticks out a little
    // at both ends; as a child of the normal ball it is hidden along with it.
    Prim(e, PrimitiveType::Cube, "Stripe", normal->transform(), {0, 0, 0}, {1.02f, 0.2f, 0.2f},
         Color(1, 1, 1, 1));
    SceneObject* pumpkin = Prim(e, PrimitiveType::Sphere, "BallPumpkin", spin->transform(), {0, 0, 0},
                                {1.05f, 0.9f, 1.05f}, Color(1.0f, 0.5f, 0.05f, 1));
    pumpkin->SetActive(false);
    skins->objBallNormal = normal;
    // The pumpkin ball joins the Halloween scenery list, so whatever switches that list switches
    // the ball's look too.
    skins->objMapHallowen.emplace_back(pumpkin);
    move->animChild = anim;
    // Bobs the Anim object up by 0.3 and back without end. It is created paused, and is kept in
    // the component so it can be started and stopped again.
    move->dotweenAnim = engine::Tweens::DOLocalMoveY(anim->transform(), 0.3f, 0.25f)
                            .SetLoops(-1, engine::LoopType::Yoyo)
                            .SetAutoKill(false);
    move->dotweenAnim.Pause();
    // Each loop adds another full turn, and linear easing keeps the speed even across the joins:
    // one turn takes 0.8 seconds.
    gm->doRotateBall = engine::Tweens::DOLocalRotate(spin->transform(), {360, 0, 0}, 0.8f)
                           .SetLoops(-1, engine::LoopType::Incremental)
                           .SetEase(engine::Ease::Linear)
                           .SetAutoKill(false);
    gm->doRotateBall.Pause();
    move->numMoc = DoReMi3DMaps::NoteHeights();
    auto* sounds = ball->AddComponent<SoundAll>();
    auto* source = ball->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    // The source loops, so a note keeps sounding for as long as it is held.
    source->loop = true;
    sounds->fxSound = source;
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(e);
    // One clip per note height, in the same order: clip 0 belongs to height 1 and clip 6 to height
    // 7. A height added to NoteHeights needs a clip with the next number.
    for (size_t i = 0; i < move->numMoc.size(); ++i)
        sounds->audioClips.push_back(clips.Get(Numbered("DoReMi_Note", static_cast<int>(i))));
    move->soundAll = sounds;
    move->microInput = ball->AddComponent<MicrophoneInput>();
    return move;
}

engine::Text* Label(SceneObject* parent, const std::string& name, const UiPlacement& at,
                    const std::string& text, int size, Color color = Color::white()) {
    engine::Text* t = UiFactory::AddLabel(parent, name, at, text, size);
    // Labels let touches through, so a text lying over a button or the play area does not catch
    // the tap.
    t->raycastTarget = false;
    t->color = color;
    return t;
}

// Creates the widgets seen during a run and hands them to the manager and the ball. It needs a
// finished ball, because the power bar follows it and the ball drives the tutorial hand and its
// text.
void BuildInGame(SceneObject* canvas, DoReMiManager3D* gm, SquereMovement3D* ball) {
    SceneObject* root = UiFactory::AddPanel(canvas, "InGame");
    gm->txtLevelNum =
        Label(root, "TxtLevel", UiPlacement::At({0.5f, 1}, {0, -260}, {900, 110}), "LEVEL 1", 80);
    SceneObject* sign = UiFactory::AddPanel(root, "TapToPlay", UiPlacement::Center({0, -520}, {900, 140}));
    gm->txtToPlay =
        Label(sign, "TxtToPlay", UiPlacement::Stretch(), "SING TO PLAY", 72, Color(1, 1, 0.6f, 1));
    gm->objTapToPlay = sign;
    sign->SetActive(false);
    gm->txtLevelNum->gameObject()->SetActive(false);
    gm->textWarning = Label(root, "TextWarning", UiPlacement::Center({0, -700}, {1000, 90}),
                            "NO MICROPHONE FOUND", 48, Color(1, 0.4f, 0.4f, 1));
    gm->textWarning->gameObject()->SetActive(false);

    SceneObject* power =
        UiFactory::AddPanel(root, "PowerBar", UiPlacement::At({1, 0.5f}, {-80, 0}, {60, 600}));
    UiFactory::AddImage(power, "Back", UiPlacement::Stretch(), "DoReMi_Bar");
    engine::Image* fill = UiFactory::AddImage(power, "Fill", UiPlacement::Stretch(), "DoReMi_Fill");
    // A vertical fill lets the bar show its level by revealing part of the image, without resizing
    // it.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Vertical;
    auto* bar = power->AddComponent<TobiRK::Minigame::DoReMi::PowerBar>();
    bar->powerBar = fill;
    bar->pointSquere = ball->gameObject();
    gm->objPowerBar = power;
    // The two labels share one place under the bar, so only one of them can be shown at a time.
    gm->objPowerVoice =
        Label(power, "Voice", UiPlacement::At({0.5f, 0}, {-20, -50}, {160, 60}), "VOICE", 36)->gameObject();
    gm->objPowerTap =
        Label(power, "Tap", UiPlacement::At({0.5f, 0}, {-20, -50}, {160, 60}), "TAP", 36)->gameObject();

    SceneObject* tut = UiFactory::AddPanel(root, "TutTap", UiPlacement::Center({0, -330}, {500, 320}));
    engine::Image* hand =
        UiFactory::AddImage(tut, "Hand", UiPlacement::Center({0, 60}, {120, 150}), "DoReMi_Hand");
    hand->raycastTarget = false;
    ball->aniHand = hand->gameObject()->AddComponent<engine::Animator>();
    // The controller gets two flags and no states here; they exist so that the ball's code can set
    // them by name, and the names have to match.
    auto controller = std::make_shared<engine::AnimatorController>("DoReMiHand");
    controller->AddParameter("isTap", engine::AnimatorControllerParameterType::Bool);
    controller->AddParameter("isHold", engine::AnimatorControllerParameterType::Bool);
    ball->aniHand->setRuntimeAnimatorController(controller);
    ball->txtTut = Label(tut, "Text", UiPlacement::Center({0, -100}, {500, 90}), "TAP TAP", 60);
    tut->SetActive(false);
    gm->objTutTap = tut;

    gm->btnBackChoose =
        UiFactory::AddButton(root, "BtnBackChoose", UiPlacement::At({0, 1}, {110, -80}, {170, 120}), "MODE",
                             {}, Color(0.35f, 0.4f, 0.9f, 1));
    gm->btnOpenTut =
        UiFactory::AddButton(root, "BtnOpenTut", UiPlacement::At({1, 1}, {-100, -80}, {130, 120}), "?", {},
                             Color(0.35f, 0.4f, 0.9f, 1));
    // The parts of the run's interface that are switched as a group; a new one has to be added
    // here to follow the others.
    gm->listObjPlayInGame = {power, gm->btnBackChoose->gameObject(), gm->btnOpenTut->gameObject()};
}

void BuildModeChooser(SceneObject* canvas, DoReMiManager3D* gm) {
    gm->UIChooseModeDoReMi =
        DoReMiScreens::ModeChooser<UIChooseModeDoReMi3D>(canvas, Color(0.05f, 0.05f, 0.15f, 0.6f));
}

void BuildThemeChooser(SceneObject* canvas, DoReMiManager3D* gm) {
    SceneObject* root = DoReMiScreens::ThemeChooserPanel(canvas, Color(0.05f, 0.05f, 0.15f, 0.6f));
    auto* chooser = root->AddComponent<UIChooseSkinDoReMi3D>();
    // The two offers mirror each other at 235 units left and right of the centre. Each call also
    // fills in the chooser's picture and video badge for its button.
    chooser->btnSkinOne =
        DoReMiScreens::ThemeOffer(root, "BtnSkinOne", -235, chooser->imgSkinOne, &chooser->objVideo1);
    chooser->btnSkinTwo =
        DoReMiScreens::ThemeOffer(root, "BtnSkinTwo", 235, chooser->imgSkinTwo, &chooser->objVideo2);
    DoReMiScreens::FinishThemeChooser(root, chooser, -420);
    root->SetActive(false);
    gm->UIChooseSkinDoReMi = chooser;
}

void BuildTutorial(SceneObject* canvas, DoReMiManager3D* gm) {
    auto* tut = DoReMiScreens::TutorialPanel<TutDoreMi3D>(canvas, "DoReMi_Ball_Round");
    SceneObject* root = tut->gameObject();
    // The close button belongs to the manager, not to the panel, so the tutorial class itself
    // needs no knowledge of it.
    gm->btnCloseTut = UiFactory::AddButton(root, "BtnCloseTut", UiPlacement::Center({0, -690}, {480, 140}),
                                           "GOT IT", {}, Color(0.3f, 0.75f, 0.45f, 1));
    root->SetActive(false);
    gm->objTut = tut;
}

}  // namespace

void DoReMi3DSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterArt(engine);
    // Components below are added first and linked afterwards, so the batch spans all of the
    // wiring. It is closed on the last line, and an early return in between would leave it open.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* cam = scene.CreateObject("DoReMiCamera");
    cam->setTag("MainCamera");
    // The camera stands 10 units behind the ball and 4.5 up, tilted down by 14 degrees to look
    // along the road.
    cam->transform()->setPosition({0, 4.5f, -10.0f});
    cam->transform()->setEulerAngles({14, 0, 0});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 60.0f;

    Looks looks;
    SkinManager3D* skins = BuildLooks(scene, camera, looks);
    auto* gm = scene.CreateObject("DoReMiManager3D")->AddComponent<DoReMiManager3D>();
    gm->skinManager = skins;

    // The root that scrolls: the manager puts maps under it, and the random layout below is its
    // child, while the ball and the scenery stay outside.
    SceneObject* mapMove = scene.CreateObject("MapMove");
    auto* mover = mapMove->AddComponent<MapMove3D>();
    gm->mapRoot = mapMove;
    SquereMovement3D* ball = BuildBall(scene, gm, looks, skins);
    gm->squereMove = ball;
    ball->mapMove = mover;
    auto* follow = cam->AddComponent<CameraFollow3D>();
    follow->target = ball->gameObject();
    ball->cameraFollow = follow;

    // Passed obstacles are cleared behind the ball.
    SceneObject* destroy = scene.CreateObject("DestroyBox");
    // The trigger reaches from z = -5.5 to -4.5, behind the ball at z = 0 but in front of the
    // camera at -10. A pillar 0.6 deep touches it once its centre is at about -4.2, well clear of
    // the ball.
    destroy->transform()->setPosition({0, 4, -5});
    auto* destroyBody = destroy->AddComponent<engine::Rigidbody>();
    destroyBody->setIsKinematic(true);
    destroyBody->setUseGravity(false);
    Trigger(destroy, {20, 30, 1});
    destroy->AddComponent<DestroyBox3D>();

    engine::Engine* e = &engine;
    // The functions run after Build has returned, so they hold copies of layout and looks, and a
    // pointer to the engine, which has to outlive them. The list's order is the order of the
    // levels.
    for (const Layout& layout : DoReMi3DMaps::FixedMaps())
        gm->objMap.push_back(
            [e, layout, looks](Transform* parent) { return BuildMap(*e, parent, layout, looks); });
    for (const Layout& layout : DoReMi3DMaps::KaraokeMaps())
        gm->objMapKaraoke.push_back(
            [e, layout, looks](Transform* parent) { return BuildMap(*e, parent, layout, looks); });
    SceneObject* random = engine.CreateObject("MapRandom", mapMove->transform());
    auto* layoutRandom = random->AddComponent<MapRandom3D>();
    for (const Layout& layout : DoReMi3DMaps::ChunkTemplates())
        layoutRandom->objMap.push_back(
            [e, layout, looks](Transform* parent) { return BuildChunk(*e, parent, layout, looks); });
    Road(engine, random->transform(), -14.0f, 6.0f, looks);
    // The opening road ends at 6 and the finish's own road begins at 56 - 2 = 54, which leaves 48
    // units, room for six chunks of 8.
    layoutRandom->pointEnd = FinishLine(engine, random->transform(), {0, 4.17f, 56});
    // The finish's own road runs on past it.
    Road(engine, layoutRandom->pointEnd->transform(), -2.0f, 20.0f, looks)
        ->transform()
        ->setLocalPosition({0, kRoadY - 0.1f - 4.17f, 9.0f});
    // Starts hidden, so the random layout does not lie over a fixed or karaoke map until it is
    // wanted.
    random->SetActive(false);
    gm->mapRandom = layoutRandom;

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "DoReMiCanvas", -1);
    BuildInGame(canvas, gm, ball);
    BuildModeChooser(canvas, gm);
    BuildThemeChooser(canvas, gm);
    BuildTutorial(canvas, gm);
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 10);
    gm->uIWin = Pelican::BuildUIGameWin(screens);
    engine.EndActivationBatch();
}
