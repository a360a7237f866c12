/*
 * Puts together the whole puzzle scene in code: camera, manager, classic faces, photo face, camera
 * view, HUD and screens. Face tables drive both the sprites and the objects, tied together by the
 * names Key forms, so sprites are registered before a face that loads them is built. Classic faces
 * are stored as builders that the manager runs later, while the photo face is built at once and
 * kept hidden. Build fills in the references between manager, camera input and UI, which the
 * manager relies on from Start onwards.
 */
#include "minigames/pets_music/face_puzzle/FacePuzzleSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/pets_music/face_puzzle/FaceControl.h"
#include "minigames/pets_music/face_puzzle/FaceElement.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleCamInput.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleManager.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleModeSelect.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleUIControl.h"
#include "minigames/pets_music/face_puzzle/FaceSelectUI.h"

namespace Minigame::KirPA {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using engine::Vector3;

// One part of a face. Its home is measured from the face's centre and its size is in the same
// units, in which the head is 6.6 across.
struct PartLook {
    const char* name;
    Vector3 home;
    Vector2 size;
    Color color;
    bool blinks;  // has a second look
};

// A face as data. The order of parts becomes the order of the face's elements, and the name goes
// into the sprite keys, so it must be unique among faces.
struct FaceLook {
    const char* name;
    Color head;
    std::vector<PartLook> parts;
};

const Color kDark{0.15f, 0.12f, 0.12f, 1};

// The order counts: a face's position is the level index kept in the preferences and also picks
// its entry in kDifficulties. Moving a face changes what a saved index opens.
std::vector<FaceLook> Faces() {
    const Color pink{0.95f, 0.45f, 0.5f, 1}, red{0.85f, 0.2f, 0.25f, 1};
    return {
        {"Bear",
         {0.7f, 0.5f, 0.3f, 1},
         {{"EyeLeft", {-1.2f, 1.0f, 0}, {0.9f, 0.6f}, kDark, true},
          {"EyeRight", {1.2f, 1.0f, 0}, {0.9f, 0.6f}, kDark, true},
          {"Nose", {0, -0.2f, 0}, {0.8f, 0.6f}, kDark, false},
          {"Mouth", {0, -1.5f, 0}, {1.6f, 0.5f}, red, false}}},
        {"Cat",
         {0.95f, 0.65f, 0.3f, 1},
         {{"EyeLeft", {-1.1f, 0.9f, 0}, {0.8f, 0.7f}, {0.3f, 0.7f, 0.3f, 1}, true},
          {"EyeRight", {1.1f, 0.9f, 0}, {0.8f, 0.7f}, {0.3f, 0.7f, 0.3f, 1}, true},
          {"Nose", {0, -0.1f, 0}, {0.5f, 0.4f}, pink, false},
          {"Mouth", {0, -1.1f, 0}, {1.2f, 0.4f}, kDark, false},
          {"Whiskers", {0, -0.6f, 0}, {2.6f, 0.25f}, kDark, false}}},
        {"Frog",
         {0.45f, 0.8f, 0.4f, 1},
         {{"EyeLeft", {-1.3f, 1.6f, 0}, {1.0f, 1.0f}, {0.95f, 0.95f, 0.9f, 1}, true},
          {"EyeRight", {1.3f, 1.6f, 0}, {1.0f, 1.0f}, {0.95f, 0.95f, 0.9f, 1}, true},
          {"Mouth", {0, -1.0f, 0}, {2.4f, 0.5f}, red, false},
          {"Cheeks", {0, -0.1f, 0}, {2.8f, 0.35f}, pink, false}}},
        {"Robot",
         {0.7f, 0.75f, 0.8f, 1},
         {{"Antenna", {0, 2.6f, 0}, {0.3f, 0.9f}, red, false},
          {"EyeLeft", {-1.1f, 0.8f, 0}, {0.8f, 0.8f}, {0.3f, 0.7f, 0.95f, 1}, true},
          {"EyeRight", {1.1f, 0.8f, 0}, {0.8f, 0.8f}, {0.3f, 0.7f, 0.95f, 1}, true},
          {"Grill", {0, -1.3f, 0}, {1.8f, 0.6f}, kDark, false}}},
        {"Clown",
         {0.98f, 0.9f, 0.85f, 1},
         {{"EyeLeft", {-1.1f, 1.0f, 0}, {0.7f, 0.7f}, {0.3f, 0.4f, 0.9f, 1}, true},
          {"EyeRight", {1.1f, 1.0f, 0}, {0.7f, 0.7f}, {0.3f, 0.4f, 0.9f, 1}, true},
          {"Nose", {0, 0, 0}, {0.8f, 0.8f}, red, false},
          {"Mouth", {0, -1.4f, 0}, {2.0f, 0.6f}, red, false},
          {"Hat", {0, 2.7f, 0}, {1.4f, 0.8f}, {0.6f, 0.3f, 0.8f, 1}, false}}},
        {"Alien",
         {0.6f, 0.9f, 0.7f, 1},
         {{"Eye", {0, 1.1f, 0}, {1.6f, 0.9f}, kDark, true},
          {"Mouth", {0, -1.2f, 0}, {1.0f, 0.35f}, kDark, false},
          {"AntennaLeft", {-1.3f, 2.6f, 0}, {0.35f, 0.9f}, {0.95f, 0.85f, 0.3f, 1}, false},
          {"AntennaRight", {1.3f, 2.6f, 0}, {0.35f, 0.9f}, {0.95f, 0.85f, 0.3f, 1}, false}}},
    };
}

// One entry for each face in Faces(), in the same order; Build indexes it by face, so a new face
// needs a new entry here.
const int kDifficulties[] = {0, 0, 1, 1, 2, 2};

// Key("Bear", "EyeLeft", "Alt") gives "FP_Bear_EyeLeftAlt": the last piece is joined without an
// underscore.
std::string Key(const char* a, const char* b, const char* c = "") {
    return std::string("FP_").append(a).append("_").append(b).append(c);
}

void RegisterFacePuzzleSprites(engine::Engine& engine) {
    for (const FaceLook& face : Faces()) {
        SceneKit::UnitSprite(engine, Key(face.name, "Head"), {6.6f, 6.6f}, face.head);
        for (const PartLook& part : face.parts) {
            SceneKit::UnitSprite(engine, Key(face.name, part.name), part.size, part.color);
            // The second look is a flat bar of the same width and 30 percent of the height: a Bear
            // eye 0.6 tall becomes 0.18. It is registered for each part, though only blinking ones
            // load it.
            SceneKit::UnitSprite(engine, Key(face.name, part.name, "Alt"), {part.size.x, part.size.y * 0.3f},
                                 part.color);
            // The mark for the part's place has the part's full size in black at 18 percent
            // opacity, so the head shows through.
            SceneKit::UnitSprite(engine, Key(face.name, part.name, "Place"), part.size, {0, 0, 0, 0.18f});
        }
    }
    SceneKit::UnitSprite(engine, "FP_Photo_Head", {6.6f, 6.6f}, {0.85f, 0.8f, 0.75f, 1});
    SceneKit::UnitSprite(engine, "FP_Star", {0.6f, 0.6f}, {1, 0.9f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "FP_heart", {1, 1}, {0.95f, 0.25f, 0.35f, 1});
}

// Adds a child with a sprite at a position local to the parent. The sorting orders used are 1 for
// heads, 2 for places, 4 for parts and 8 for the star, so a part passes in front of its place.
engine::SpriteRenderer* Renderer(SceneObject* parent, const std::string& name, const std::string& sprite,
                                 Vector3 at, int order) {
    SceneObject* o = parent->CreateChild(name);
    o->transform()->setLocalPosition(at);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Load(sprite);
    r->sortingOrder = order;
    return r;
}

engine::BoxCollider2D* Box(SceneObject* o, Vector2 size) {
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    // A trigger reports overlap without pushing the other object away.
    box->setIsTrigger(true);
    return box;
}

// A face: its head, a faint place and a target area for each part, and the parts themselves.
FaceControl* BuildFace(engine::Transform* parent, const FaceLook& look, bool photo) {
    SceneObject* root = parent->gameObject()->CreateChild(std::string("Face_").append(look.name));
    auto* face = root->AddComponent<FaceControl>();
    Renderer(root, "Head", photo ? "FP_Photo_Head" : Key(look.name, "Head"), {0, 0, 0}, 1);
    for (const PartLook& part : look.parts) {
        SceneObject* place = Renderer(root, std::string("Place").append(part.name),
                                      Key(look.name, part.name, "Place"), part.home, 2)
                                 ->gameObject();
        // The box covers the middle 60 percent in each direction. For a Bear eye of 0.9 by 0.6
        // that is 0.54 by 0.36, and as the part gets a box of equal size, the two overlap only
        // while the centres are less than 0.54 apart across and 0.36 apart in height.
        Box(place, {part.size.x * 0.6f, part.size.y * 0.6f});
        engine::SpriteRenderer* r = Renderer(root, part.name, Key(look.name, part.name), part.home, 4);
        auto* element = r->gameObject()->AddComponent<FaceElement>();
        element->spriteRender = r;
        // Keeps the normal look at hand beside altSprite, which stays unset for parts that do not
        // blink and for the photo face.
        element->originSprite = r->sprite;
        if (part.blinks && !photo)
            element->altSprite = engine::SpriteLibrary::Load(Key(look.name, part.name, "Alt"));
        // The same local position as the place built above, so a part at home covers its mark
        // exactly.
        element->homePosition = part.home;
        element->targetCol = Box(r->gameObject(), {part.size.x * 0.6f, part.size.y * 0.6f});
        face->elements.push_back(element);
    }
    return face;
}

void BuildHud(SceneObject* canvas, FacePuzzleUIControl* ui) {
    ui->levelDisplay =
        UiFactory::AddLabel(canvas, "TextLevel", UiPlacement::At({0.5f, 1}, {0, -130}, {700, 90}), "", 66);
    ui->difficultyDisplay = UiFactory::AddLabel(canvas, "TextDifficulty",
                                                UiPlacement::At({0.5f, 1}, {0, -215}, {700, 70}), "", 48);
    // Holds a caption and colour for each of the three difficulties; a new enum value needs an
    // entry here too.
    ui->difficultyDisplayData = {{FacePuzzleManager::Difficulty::EASY, {"EASY", {0.4f, 0.9f, 0.5f, 1}}},
                                 {FacePuzzleManager::Difficulty::NORMAL, {"NORMAL", {0.98f, 0.8f, 0.3f, 1}}},
                                 {FacePuzzleManager::Difficulty::HARD, {"HARD", {0.95f, 0.35f, 0.35f, 1}}}};
    ui->backBtn = UiFactory::AddButton(canvas, "BtnModes", UiPlacement::At({1, 1}, {-40, -280}, {240, 100}),
                                       "MODES", {}, Color(0.95f, 0.95f, 0.98f, 1));
    ui->playBtn = UiFactory::AddButton(canvas, "BtnPlay", UiPlacement::At({0.5f, 0}, {0, 200}, {560, 150}),
                                       "PLAY", {}, Color(0.35f, 0.8f, 0.5f, 1));
    // The number of hearts follows kLives, so display and rules cannot drift apart. They run from
    // the left at x = 90, 200, 310 and so on.
    for (int i = 0; i < FaceControl::kLives; ++i) {
        engine::Image* heart = UiFactory::AddImage(
            canvas, std::string("Heart").append(std::to_string(i)),
            UiPlacement::At({0, 1}, {90.0f + 110.0f * static_cast<float>(i), -300}, {90, 90}), "FP_heart");
        // Hearts are for show and let taps through to what lies beneath.
        heart->raycastTarget = false;
        ui->heartDisplay.push_back(heart->gameObject());
    }
    ui->tutorialPanel =
        UiFactory::AddLabel(canvas, "TutorialPanel", UiPlacement::At({0.5f, 0}, {0, 420}, {900, 100}),
                            "TAP TO PUT IT IN PLACE!", 56)
            ->gameObject();
    ui->tutorialPanel->GetComponent<engine::Text>()->color = Color(1, 0.9f, 0.3f, 1);
    // The panel and the camera warning below start hidden and are shown when needed.
    ui->tutorialPanel->SetActive(false);
    ui->camWarning =
        UiFactory::AddLabel(canvas, "CamWarning", UiPlacement::At({0.5f, 0.5f}, {0, 0}, {900, 160}),
                            "Allow the camera to take your selfie.", 50);
    ui->camWarning->color = Color(0.95f, 0.3f, 0.3f, 1);
    ui->camWarning->gameObject()->SetActive(false);
}

// The height at the top of the screen the shared in-game bar's buttons take.
constexpr float kBarBand = 292.0f;

FacePuzzleModeSelect* BuildModeSelect(SceneObject* screens) {
    SceneObject* o = UiFactory::AddPanel(screens, "ModeSelect");
    // The backdrop leaves the top band to the shared in-game bar, whose HOME leads back to the hub.
    UiPlacement below;
    below.anchorMin = {0, 0};
    below.anchorMax = {1, 1};
    below.pivot = {0.5f, 0};
    // With the anchors stretched over the parent and the pivot at the bottom, a negative height is
    // taken off the top: a parent 1920 tall gets a backdrop of 1628.
    below.size = {0, -kBarBand};
    UiFactory::AddImage(o, "Back", below, Color(0.2f, 0.16f, 0.3f, 1));
    auto* select = o->AddComponent<FacePuzzleModeSelect>();
    UiFactory::AddLabel(o, "Title", UiPlacement::Center({0, 500}, {900, 120}), "FACE PUZZLE", 84);
    select->easyBtn = UiFactory::AddButton(o, "BtnClassic", UiPlacement::Center({0, 120}, {600, 200}),
                                           "CLASSIC", {}, Color(0.45f, 0.75f, 0.95f, 1));
    select->normalBtn = UiFactory::AddButton(o, "BtnSelfie", UiPlacement::Center({0, -160}, {600, 200}),
                                             "SELFIE", {}, Color(0.95f, 0.6f, 0.4f, 1));
    // Bind attaches listeners only to buttons that exist, so it comes after both are created.
    select->Bind();
    // The chooser starts hidden; the manager's Start shows it when no mode is set.
    o->SetActive(false);
    return select;
}

FaceSelectUI* BuildFaceSelect(SceneObject* screens, engine::Scene& scene) {
    SceneObject* o = UiFactory::AddPanel(screens, "FaceSelect");
    auto* select = o->AddComponent<FaceSelectUI>();
    // The band darkens the background without catching taps.
    UiFactory::AddImage(o, "Band", UiPlacement::At({0.5f, 0}, {0, 400}, {1080, 640}), Color(0, 0, 0, 0.55f))
        ->raycastTarget = false;
    UiFactory::AddLabel(o, "Title", UiPlacement::At({0.5f, 0}, {0, 940}, {900, 80}), "PLAY ANOTHER FACE?",
                        56);
    for (int i = 0; i < 2; ++i) {
        float x = i == 0 ? -270.0f : 270.0f;
        // The preview holders are scene objects in world space, not children of the canvas,
        // because faces are drawn with sprite renderers. The buttons are laid over them.
        SceneObject* hold = scene.CreateObject(std::string("FacePreview").append(std::to_string(i)));
        // Converts canvas units to world units at 120 to 1, so a button at x = -270 gets its
        // preview at -2.25.
        hold->transform()->setPosition({x / 120.0f, -3.0f, 0});
        // At 0.42 a head 6.6 wide shrinks to about 2.77 units, or 333 canvas units at the same
        // ratio, close to the 330 of the button.
        hold->transform()->setLocalScale({0.42f, 0.42f, 1});
        // The button is almost transparent, so the preview face stays visible through it.
        engine::Button* b = UiFactory::AddButton(o, std::string("Face").append(std::to_string(i)),
                                                 UiPlacement::At({0.5f, 0}, {x, 435}, {330, 330}), "", {},
                                                 Color(1, 1, 1, 0.08f));
        auto* element = b->gameObject()->AddComponent<FaceSelectElement>();
        element->button = b;
        element->displayHold = hold;
        engine::Image* badge =
            UiFactory::AddImage(b->gameObject(), "Video", UiPlacement::At({1, 1}, {-30, -30}, {70, 70}),
                                Color(0.9f, 0.25f, 0.3f, 1));
        // The badge sits on the button and must not take the tap meant for it.
        badge->raycastTarget = false;
        element->adsIcon = badge->gameObject();
        select->elements.push_back(element);
    }
    select->backBtn = UiFactory::AddButton(o, "BtnKeep", UiPlacement::At({0.5f, 0}, {0, 820}, {420, 100}),
                                           "KEEP THIS ONE", {}, Color(0.85f, 0.85f, 0.9f, 1));
    select->Bind();
    o->SetActive(false);
    return select;
}

}  // namespace

void FacePuzzleSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // Has to come first: Renderer looks sprites up by key while the objects are being built.
    RegisterFacePuzzleSprites(engine);
    // The batch is closed at the end of Build, once the references are set. A return added in
    // between must close it as well.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    SceneObject* cam = scene.CreateObject("FacePuzzleCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    // Half the height of the view: 16 world units from top to bottom, or 120 canvas units for each
    // on a canvas 1920 tall.
    camera->orthographicSize = 8.0f;
    camera->backgroundColor = {0.25f, 0.2f, 0.35f, 1};

    // The manager's object carries the selfie label: the running minigame's name and "_SELFIE".
    SceneObject* managerObject = scene.CreateObject(std::string(FacePuzzleManager::kWord).append("_SELFIE"));
    // InitSelfieMode sends this object's name as the label of the start event, so renaming the
    // object changes what is reported.
    auto* manager = managerObject->AddComponent<FacePuzzleManager>();
    SceneObject* holder = scene.CreateObject("FaceHolder");
    holder->transform()->setPosition({0, 0.5f, 0});
    manager->faceHolder = holder;
    std::vector<FaceLook> faces = Faces();
    for (size_t i = 0; i < faces.size(); ++i) {
        // The lambda takes its own copy of the look, since the manager calls it after this list is
        // gone. No classic face is built here; each is made when its level asks for it.
        FaceLook look = faces[i];
        manager->levels.push_back({[look](engine::Transform* parent) -> FaceControl* {
                                       return parent ? BuildFace(parent, look, false) : nullptr;
                                   },
                                   kDifficulties[i]});
    }
    // The manager gets the star itself, not its parent: ShowEffect moves and switches this child.
    manager->placeEffect =
        Renderer(scene.CreateObject("PlaceEffect"), "Star", "FP_Star", {0, 0, 0}, 8)->gameObject();
    manager->placeEffect->SetActive(false);
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(engine);
    manager->heartBreakSound = clips.Find("FacePuzzle_HeartBreak");
    // The clip is registered only when the library has none under this name, so building the scene
    // again reuses the first one.
    if (!manager->heartBreakSound) manager->heartBreakSound = clips.Register("FacePuzzle_HeartBreak", 0.4f);

    // The photo face: its parts show regions of the selfie.
    SceneObject* photoHolder = scene.CreateObject("PhotoHolder");
    // Same position as FaceHolder, so photo and classic faces appear in the same spot.
    photoHolder->transform()->setPosition({0, 0.5f, 0});
    FaceLook photoLook{"Photo",
                       {0.85f, 0.8f, 0.75f, 1},
                       {{"EyeLeft", {-1.2f, 1.0f, 0}, {1.4f, 0.9f}, kDark, false},
                        {"EyeRight", {1.2f, 1.0f, 0}, {1.4f, 0.9f}, kDark, false},
                        {"Nose", {0, -0.2f, 0}, {1.0f, 1.1f}, kDark, false},
                        {"Mouth", {0, -1.5f, 0}, {2.0f, 0.9f}, kDark, false}}};
    // The photo look is not in Faces(), so its part sprites are registered here, before BuildFace
    // loads them. These plain ones stand in until a picture is taken, and their widths are read
    // further down.
    for (PartLook& part : photoLook.parts)
        SceneKit::UnitSprite(engine, Key("Photo", part.name), part.size, {0.6f, 0.55f, 0.5f, 1});
    for (PartLook& part : photoLook.parts)
        SceneKit::UnitSprite(engine, Key("Photo", part.name, "Place"), part.size, {0, 0, 0, 0.18f});
    manager->realFace = BuildFace(photoHolder->transform(), photoLook, true);
    // Hidden until InitSelfieMode switches it on.
    manager->realFace->gameObject()->SetActive(false);
    manager->realMultiplier = 1.0f;

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "FacePuzzleCanvas", -1);
    // At 120 canvas units to a world unit, the offset of 60 equals the photo face's height of 0.5,
    // and the head's 6.6 comes to 792, so the live view covers about the same square as the head.
    SceneObject* box = UiFactory::AddPanel(canvas, "CamBox", UiPlacement::Center({0, 60}, {800, 800}));
    SceneObject* camObject = UiFactory::AddPanel(box, "CamInput");
    auto* camInput = camObject->AddComponent<FacePuzzleCamInput>();
    auto* view = camObject->AddComponent<engine::RawImage>();
    view->raycastTarget = false;
    camInput->imgCam = view;
    camInput->displayBox = box->GetComponent<engine::RectTransform>();
    // Each photo part shows the matching region of the picture (x from the left, y from the bottom).
    for (auto& element : manager->realFace->elements) {
        Vector3 home = element->homePosition;
        float w = 0.22f, h = 0.16f;
        // Turns a home position into a fraction of the picture by treating the head, 6.6 wide, as
        // the whole picture. EyeLeft at (-1.2, 1.0) gives a centre of about (0.318, 0.652), so its
        // region starts at (0.208, 0.572). A part too near the head's edge would reach outside 0
        // to 1.
        float cx = 0.5f + home.x / 6.6f, cy = 0.5f + home.y / 6.6f;
        // The width of the plain sprite goes along as worldWidth, which gives the capture the size
        // the part had before; 1 is used if no sprite was loaded.
        camInput->captureImages.push_back(
            {element->spriteRender, engine::Rect(cx - w / 2, cy - h / 2, w, h),
             element->spriteRender->sprite ? element->spriteRender->sprite->worldSize().x : 1.0f});
    }
    // The camera object stays off until InitSelfieMode activates it and then calls Init, so the
    // classic mode never opens the camera from there.
    camObject->SetActive(false);
    manager->camInput = camInput;

    auto* ui = canvas->AddComponent<FacePuzzleUIControl>();
    BuildHud(canvas, ui);
    // The full screens share a canvas of their own, ordered above the HUD.
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    ui->faceSelectUI = BuildFaceSelect(screens, scene);
    ui->modeSelect = BuildModeSelect(screens);
    ui->uiWin = Pelican::BuildUIGameWin(screens);
    ui->uiLose = Pelican::BuildUILoseNormal(screens);
    // Called after the HUD and the screens are in place, so that the fields are filled by then.
    ui->Bind();
    // The manager skips UI steps while this is null; without it, Start could not show the chooser.
    manager->UIControl = ui;
    engine.EndActivationBatch();
}

}  // namespace Minigame::KirPA
