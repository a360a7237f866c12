/*
 * Assembles the common parts of a level scene in code, so that a level only has to place its own
 * objects. The constructor sets up the camera, the level manager and the play area with its sender
 * holder, and the other methods build on these. Solid, Canvas and Emotions start from Sprite, and
 * Pen starts from Solid, each adding the components its kind of object needs. Sprites are looked
 * up by name in the engine's library, so a name must be registered, for instance through
 * DefineSprite, before an object is built with it.
 */
#include "minigames/satisfying/task_collection/LevelKit.h"

#include "engine/core/Engine.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableSprite.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "minigames/satisfying/task_collection/InteractManager.h"
#include "minigames/satisfying/task_collection/MoravellLevelManager.h"
#include "minigames/satisfying/task_collection/PaintTask.h"

namespace Quillo::Moravind {

using engine::SceneObject;

LevelKit::LevelKit(engine::Scene& scene) : scene_(scene) {
    engine::Engine& e = scene.engine();
    DefineSprite(e, "Moravind_Angry", {1.6f, 1.6f}, {0.9f, 0.25f, 0.2f, 1});
    DefineSprite(e, "Moravind_Love", {1.6f, 1.6f}, {0.95f, 0.45f, 0.65f, 1});

    SceneObject* cam = scene.CreateObject("LevelCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    // The orthographic size is half the view's height: 9.6 gives the 19.2 units that Backdrop
    // fills.
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = {0.95f, 0.92f, 0.85f, 1};

    SceneObject* managerObj = scene.CreateObject("LevelManager");
    manager_ = managerObj->AddComponent<MoravellLevelManager>();
    manager_->levelCamera = camera;

    // The play area lies under the collection's screens and takes the pointer for the level.
    SceneObject* canvas = engine::UiFactory::CreateCanvas(scene, "MoravindPlayArea", -5);
    // Alpha 0 keeps the stretched image invisible; it is there to carry the InteractManager over
    // the whole canvas.
    engine::Image* area = engine::UiFactory::AddImage(canvas, "PlayArea", engine::UiPlacement::Stretch(),
                                                      engine::Color(1, 1, 1, 0));
    auto* interact = area->gameObject()->AddComponent<InteractManager>();
    SceneObject* holder = scene.CreateObject("SenderHolder");
    holder_ = holder->transform();
    interact->senderHolder = holder_;
}

void LevelKit::DefineSprite(engine::Engine& engine, const std::string& name, engine::Vector2 size,
                            engine::Color color) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    // The first definition of a name wins: a later call with another size or colour changes
    // nothing, so level scenes can be built again without registering twice.
    if (library.Contains(name)) return;
    // World units become pixels at 100 to the unit, so a 1.6 x 1.6 face is a 160 x 160 sprite.
    engine::Sprite sprite(name, {size.x * 100.0f, size.y * 100.0f});
    sprite.color = color;
    library.Register(sprite);
}

SceneObject* LevelKit::Sprite(const std::string& name, const std::string& sprite, engine::Vector2 at,
                              int order, SceneObject* parent) {
    SceneObject* obj = parent ? parent->CreateChild(name) : scene_.CreateObject(name);
    obj->transform()->setPosition({at.x, at.y, 0});
    auto* r = obj->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Of(scene_.engine()).Get(sprite);
    r->sortingOrder = order;
    return obj;
}

SceneObject* LevelKit::Solid(const std::string& name, const std::string& sprite, engine::Vector2 at,
                             int order, SceneObject* parent, engine::Vector2 boxSize) {
    SceneObject* obj = Sprite(name, sprite, at, order, parent);
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->setIsTrigger(true);
    // Only the width decides: the default {} falls through to the sprite's world size, while a
    // given size needs a positive x and is then used whole. Without a sprite the box keeps the
    // size it was created with.
    if (boxSize.x > 0) {
        box->setSize(boxSize);
    } else if (auto* r = obj->GetComponent<engine::SpriteRenderer>(); r && r->sprite) {
        box->setSize(r->sprite->worldSize());
    }
    return obj;
}

PaintCanvasControl* LevelKit::Canvas(const std::string& name, const std::string& sprite, engine::Vector2 at,
                                     int order, bool initAsPaint) {
    SceneObject* obj = Sprite(name, sprite, at, order);
    // The paintable copy of the sprite is white; the renderer keeps the surface's colour.
    if (auto* r = obj->GetComponent<engine::SpriteRenderer>(); r && r->sprite) r->color = r->sprite->color;
    obj->AddComponent<engine::PaintableSprite>();
    obj->AddComponent<engine::ChangeCounter>();
    auto* canvas = obj->AddComponent<PaintCanvasControl>();
    canvas->initAsPaint = initAsPaint;
    return canvas;
}

PenInteractSender* LevelKit::Pen(const std::string& name, const std::string& sprite, engine::Vector2 at,
                                 float brushSize, bool erase) {
    // Order 30 draws the pen over canvases of a lower order and under the emotion faces at 60.
    SceneObject* obj = Solid(name, sprite, at, 30);
    auto* pen = obj->AddComponent<PenInteractSender>();
    pen->returnOnFinish = true;
    pen->moveByHitPos = true;
    pen->playSound = true;
    // The look while selected: tilted by -15 degrees around z and enlarged to 1.1.
    pen->SetUp({0, 0, -15.0f}, 1.1f);
    SceneObject* tip = obj->CreateChild("Tip");
    auto* target = obj->AddComponent<PenTarget>();
    target->targetPos = tip->transform();
    auto* pointer = tip->AddComponent<PaintPointerFromTransform>();
    pointer->targetPos = tip->transform();
    pointer->brush.size = brushSize;
    pointer->brush.erase = erase;
    // The pointer starts disabled, so holding a place in the scene does not make the pen paint.
    // PenTarget keeps it in arrPointers, and the pen reaches it through its pen field.
    pointer->setEnabled(false);
    target->arrPointers.push_back(engine::Ref<engine::PaintPointer>(pointer));
    pen->pen = target;
    return pen;
}

S_EmotionController* LevelKit::Emotions(engine::Vector2 at) {
    SceneObject* obj = scene_.CreateObject("Emotion");
    auto* emotions = obj->AddComponent<S_EmotionController>();
    SceneObject* angry = Sprite("Angry", "Moravind_Angry", at, 60, obj);
    SceneObject* love = Sprite("Love", "Moravind_Love", at, 60, obj);
    // Both faces start hidden and stay so until a reaction is shown.
    angry->SetActive(false);
    love->SetActive(false);
    emotions->angryReaction = angry;
    emotions->loveReaction = love;
    manager_->emotionCtrl = emotions;
    // Building the faces also turns on the manager's useHeart, so a level that never calls
    // Emotions leaves that setting as it was.
    manager_->useHeart = true;
    return emotions;
}

void LevelKit::Backdrop(const std::string& sprite) {
    // The suffix gives the fill its own library name: "Room" is registered as "Room_Fill", apart
    // from any sprite called "Room".
    DefineSprite(scene_.engine(), sprite + "_Fill", {10.8f, 19.2f}, {0.93f, 0.9f, 0.82f, 1});
    Sprite("Backdrop", sprite + "_Fill", {0, 0}, -20);
}

}  // namespace Quillo::Moravind
