/*
 * Builds the task levels in code: a table of rows pairs a name, a base time and unlock terms with
 * a function that fills a scene. RegisterLevelScenes defines the icon and hint art and registers
 * one builder per scene name; when such a scene is built, BuildLevel runs the row's function. Each
 * function defines its sprites, places scenery, tools and receivers, links them, and ends by
 * giving the level manager its task list, whose order is the order of play. All turns the same
 * table into level data, so a row's position ties id, scene, icon and hints together.
 */
#include "minigames/satisfying/task_collection/MoravindLevels.h"

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Transform.h"
#include "minigames/satisfying/task_collection/DiscardTask.h"
#include "minigames/satisfying/task_collection/LevelKit.h"
#include "minigames/satisfying/task_collection/MoravellLevelManager.h"
#include "minigames/satisfying/task_collection/OrganizeItemSlot.h"
#include "minigames/satisfying/task_collection/PaintTask.h"
#include "minigames/satisfying/task_collection/PaperPaintSound.h"
#include "minigames/satisfying/task_collection/S_MakeupTask.h"
#include "minigames/satisfying/task_collection/SequentialTask.h"

namespace Quillo::Moravind {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using ::Minigame::Moravinth::MoravinthSoundType;
using ::Minigame::Prediction::TypeUnlock;

constexpr int kBinFrontOrder = 24;  // above the items (20) that fall into a bin

void Define(engine::Engine& e, const char* name, Vector2 size, Color color) {
    LevelKit::DefineSprite(e, name, size, color);
}

// Puts a task on a scene object of its own. The order of play comes from the manager's list, not
// from the order of these calls.
template <typename T>
T* Task(LevelKit& kit, const char* name) {
    return kit.scene().CreateObject(name)->AddComponent<T>();
}

void LoopSound(PaintCanvasControl* canvas, MoravinthSoundType sound) {
    auto* s = canvas->gameObject()->AddComponent<::Minigame::Moravinth::PaperPaintSound>();
    s->loopSound = sound;
}

// Callers must keep three choices in step. For wiping, isPaint is false, the pen's last argument
// is true and the canvas's is false; for painting, each is the opposite, as the two fences show.
PaintTask* Paint(LevelKit& kit, const char* name, PenInteractSender* pen,
                 std::vector<PaintCanvasControl*> canvases, bool isPaint) {
    auto* task = Task<PaintTask>(kit, name);
    task->pen = pen;
    for (PaintCanvasControl* c : canvases) task->targetCanvases.push_back(engine::Ref<PaintCanvasControl>(c));
    task->isPaint = isPaint;
    // Start deactivates the task unless the level has activated it by then, which matters for a
    // first task: the manager may reach it before its own Start.
    task->deactivateOnStart = true;
    task->limitSender = true;
    return task;
}

OrganizeItem* Item(LevelKit& kit, const char* name, const char* sprite, Vector2 at) {
    // Order 20 keeps items over the slots at 5 and under a bin's front at 24.
    SceneObject* obj = kit.Solid(name, sprite, at, 20);
    auto* item = obj->AddComponent<OrganizeItem>();
    item->returnOnFinish = true;
    item->returnToLayer = true;
    item->moveByHitPos = true;
    item->playSound = true;
    item->completeSound = MoravinthSoundType::XepDo;
    item->SetUp({0, 0, 0}, 1.1f);
    return item;
}

// A slot is a task itself: callers put it into a CompoundTask, which activates it with the others,
// so it is told to deactivate at start.
OrganizeItemSlot* Slot(LevelKit& kit, const char* name, const char* sprite, Vector2 at, OrganizeItem* target,
                       SceneObject* parent = nullptr) {
    SceneObject* obj = kit.Solid(name, sprite, at, 5, parent);
    auto* slot = obj->AddComponent<OrganizeItemSlot>();
    slot->targetItem = target;
    slot->lockOnComplete = true;
    slot->deactivateOnStart = true;
    return slot;
}

VEffectInteractSender* Rubbish(LevelKit& kit, const char* name, const char* sprite, Vector2 at) {
    SceneObject* obj = kit.Solid(name, sprite, at, 20);
    auto* s = obj->AddComponent<VEffectInteractSender>();
    s->returnOnFinish = true;
    s->returnToLayer = true;
    s->moveByHitPos = true;
    s->playSound = true;
    return s;
}

// A bin: its open back, a drop area over its mouth, and its front drawn over whatever falls in, so a flung
// item stays where the fling put it and is seen going into the bin.
DiscardRelayReceiver* Bin(LevelKit& kit, Vector2 at) {
    engine::Engine& e = kit.scene().engine();
    Define(e, "Moravind_Bin", {2.6f, 3.6f}, {0.18f, 0.2f, 0.24f, 1});
    Define(e, "Moravind_Casing", {2.6f, 2.8f}, {0.42f, 0.66f, 0.76f, 1});
    // The drop area is 2.6 by 1.8 and is moved up 0.9, so it covers the upper half of the 3.6 high
    // bin: at y -5 it spans -5 to -3.2.
    SceneObject* obj = kit.Solid("Bin", "Moravind_Bin", at, 8, nullptr, {2.6f, 1.8f});
    obj->GetComponent<engine::BoxCollider2D>()->setOffset({0, 0.9f});
    // The front is 2.8 high and sits 0.4 lower than the back, so their lower edges meet: at y -5
    // both end at -6.8, the front reaches -4 and the back -3.2, which leaves 0.8 of the inside
    // open.
    kit.Sprite("Front", "Moravind_Casing", {at.x, at.y - 0.4f}, kBinFrontOrder, obj);
    auto* bin = obj->AddComponent<DiscardRelayReceiver>();
    bin->discardForce = {0, -1.2f, 0};
    bin->deactivateOnStart = true;
    return bin;
}

// Wipe the dirt off the window with the sponge.
void CleanTheWindow(LevelKit& kit) {
    // The scenery goes up in layers: wall -20, frame -6, glass -5, dirt -4. Dirt and glass have
    // the same size and centre, so erasing dirt uncovers glass, while the frame, 0.6 wider, keeps
    // a border of 0.3 that the dirt does not cover.
    engine::Engine& e = kit.scene().engine();
    Define(e, "Moravind_Wall", {10.8f, 19.2f}, {0.86f, 0.8f, 0.7f, 1});
    Define(e, "Moravind_WindowFrame", {6.6f, 6.6f}, {0.55f, 0.36f, 0.2f, 1});
    Define(e, "Moravind_WindowGlass", {6.0f, 6.0f}, {0.62f, 0.85f, 0.98f, 1});
    Define(e, "Moravind_Dirt", {6.0f, 6.0f}, {0.45f, 0.38f, 0.28f, 1});
    Define(e, "Moravind_Sponge", {1.6f, 1.2f}, {0.98f, 0.85f, 0.25f, 1});
    kit.Sprite("Wall", "Moravind_Wall", {0, 0}, -20);
    kit.Sprite("Frame", "Moravind_WindowFrame", {0, 2}, -6);
    kit.Sprite("Glass", "Moravind_WindowGlass", {0, 2}, -5);
    PaintCanvasControl* dirt = kit.Canvas("Dirt", "Moravind_Dirt", {0, 2}, -4, false);
    LoopSound(dirt, MoravinthSoundType::LauBuiBan);
    PenInteractSender* sponge = kit.Pen("Sponge", "Moravind_Sponge", {0, -5.5f}, 180.0f, true);
    kit.manager()->tasks = {engine::Ref<MoravellTask>(Paint(kit, "TaskWipeWindow", sponge, {dirt}, false))};
}

// Open the drawer and put the pencil and the book in it.
void TidyTheDesk(LevelKit& kit) {
    engine::Engine& e = kit.scene().engine();
    Define(e, "Moravind_Floor", {10.8f, 19.2f}, {0.8f, 0.72f, 0.6f, 1});
    Define(e, "Moravind_Desk", {9.0f, 7.0f}, {0.62f, 0.42f, 0.26f, 1});
    Define(e, "Moravind_DrawerClosed", {7.0f, 3.0f}, {0.5f, 0.32f, 0.18f, 1});
    Define(e, "Moravind_DrawerOpen", {7.0f, 3.0f}, {0.3f, 0.2f, 0.12f, 1});
    Define(e, "Moravind_Pencil", {0.6f, 2.4f}, {0.98f, 0.75f, 0.15f, 1});
    Define(e, "Moravind_Book", {1.8f, 2.2f}, {0.25f, 0.45f, 0.85f, 1});
    Define(e, "Moravind_SlotMark", {2.0f, 2.4f}, {0.2f, 0.14f, 0.1f, 0.0f});
    kit.Sprite("Floor", "Moravind_Floor", {0, 0}, -20);
    kit.Sprite("Desk", "Moravind_Desk", {0, -1}, -10);
    SceneObject* drawerObj = kit.Solid("Drawer", "Moravind_DrawerClosed", {0, -6}, -8);
    auto* drawer = drawerObj->AddComponent<DrawerCoverToggler>();
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(e);
    drawer->visual = drawerObj->GetComponent<engine::SpriteRenderer>();
    // Open comes first, closed second; the renderer starts with the closed sprite, which Solid was
    // given above.
    drawer->arrSprites = {sprites.Get("Moravind_DrawerOpen"), sprites.Get("Moravind_DrawerClosed")};
    drawer->isCompleteWhileOpen = true;
    drawer->playSound = true;
    OrganizeItem* pencil = Item(kit, "Pencil", "Moravind_Pencil", {-2.5f, 4.5f});
    OrganizeItem* book = Item(kit, "Book", "Moravind_Book", {2.5f, 4.5f});
    // The slots lie above the drawer in the hierarchy so that a drop reaches them first.
    OrganizeItemSlot* pencilSlot = Slot(kit, "SlotPencil", "Moravind_SlotMark", {-1.6f, -6}, pencil);
    OrganizeItemSlot* bookSlot = Slot(kit, "SlotBook", "Moravind_SlotMark", {1.6f, -6}, book);
    // Both lists name the pencil slot first and the book slot second; keep them parallel when
    // adding an item. A new item's slot also needs an entry in the compound below, or the level
    // would finish without it.
    drawer->arrSlots = {engine::Ref<OrganizeItemSlot>(pencilSlot), engine::Ref<OrganizeItemSlot>(bookSlot)};
    drawer->arrSlotColliders = {
        engine::Ref<engine::Collider2D>(pencilSlot->gameObject()->GetComponent<engine::BoxCollider2D>()),
        engine::Ref<engine::Collider2D>(bookSlot->gameObject()->GetComponent<engine::BoxCollider2D>())};
    // Either item may go in first; the drawer comes before both, since its task precedes this one
    // in the manager's list.
    auto* store = Task<CompoundTask>(kit, "TaskStore");
    store->tasks = {engine::Ref<MoravellTask>(pencilSlot), engine::Ref<MoravellTask>(bookSlot)};
    kit.manager()->tasks = {engine::Ref<MoravellTask>(drawer), engine::Ref<MoravellTask>(store)};
}

// Brush the leaves off the table, then throw the rubbish in the bin.
void TakeOutTheRubbish(LevelKit& kit) {
    engine::Engine& e = kit.scene().engine();
    Define(e, "Moravind_Garden", {10.8f, 19.2f}, {0.55f, 0.78f, 0.5f, 1});
    Define(e, "Moravind_Table", {8.0f, 4.0f}, {0.7f, 0.55f, 0.35f, 1});
    Define(e, "Moravind_Leaf", {1.0f, 0.8f}, {0.85f, 0.5f, 0.15f, 1});
    Define(e, "Moravind_Can", {0.8f, 1.2f}, {0.8f, 0.2f, 0.25f, 1});
    Define(e, "Moravind_Paper", {1.1f, 1.1f}, {0.95f, 0.95f, 0.9f, 1});
    kit.Sprite("Garden", "Moravind_Garden", {0, 0}, -20);
    kit.Sprite("Table", "Moravind_Table", {0, 3}, -10);
    // The leaves task is not told to deactivate at start, being first in the list; the rubbish
    // task is, and waits for its turn.
    auto* leaves = Task<S_DiscardCheckerTask>(kit, "TaskLeaves");
    const Vector2 leafAt[] = {{-2.5f, 3.5f}, {0.0f, 2.5f}, {2.5f, 3.5f}};
    for (int i = 0; i < 3; ++i) {
        SceneObject* obj =
            kit.Solid(std::string("Leaf").append(std::to_string(i)), "Moravind_Leaf", leafAt[i], 20);
        auto* leaf = obj->AddComponent<S_DiscardItem>();
        leaf->minDistanceToDiscard = 1.5f;
        leaf->returnOnFinish = true;
        leaf->moveByHitPos = true;
        leaves->arrItems.push_back(engine::Ref<S_DiscardItem>(leaf));
    }
    auto* rubbish = Task<DiscardTask>(kit, "TaskRubbish");
    rubbish->deactivateOnStart = true;
    rubbish->targetSenders = {
        engine::Ref<InteractSender>(Rubbish(kit, "Can", "Moravind_Can", {-3.0f, -3.0f})),
        engine::Ref<InteractSender>(Rubbish(kit, "Paper", "Moravind_Paper", {-0.5f, -3.5f})),
        engine::Ref<InteractSender>(Rubbish(kit, "Can2", "Moravind_Can", {-3.5f, -5.5f}))};
    // The bin spans x 1.7 to 4.3, clear of the rubbish, whose rightmost edge is at 0.05, so
    // nothing starts inside the drop area.
    rubbish->targetReceivers = {engine::Ref<DiscardRelayReceiver>(Bin(kit, {3.0f, -5.0f}))};
    kit.manager()->tasks = {engine::Ref<MoravellTask>(leaves), engine::Ref<MoravellTask>(rubbish)};
}

// Paint the left fence red and the right one blue; the wrong brush over a fence upsets the owner.
void PaintTheFence(LevelKit& kit) {
    engine::Engine& e = kit.scene().engine();
    Define(e, "Moravind_Yard", {10.8f, 19.2f}, {0.7f, 0.85f, 0.95f, 1});
    Define(e, "Moravind_FenceWood", {4.0f, 5.0f}, {0.75f, 0.65f, 0.5f, 1});
    Define(e, "Moravind_FenceRed", {4.0f, 5.0f}, {0.85f, 0.2f, 0.2f, 1});
    Define(e, "Moravind_FenceBlue", {4.0f, 5.0f}, {0.2f, 0.4f, 0.9f, 1});
    Define(e, "Moravind_BrushRed", {0.8f, 2.0f}, {0.85f, 0.2f, 0.2f, 1});
    Define(e, "Moravind_BrushBlue", {0.8f, 2.0f}, {0.2f, 0.4f, 0.9f, 1});
    kit.Sprite("Yard", "Moravind_Yard", {0, 0}, -20);
    kit.Sprite("WoodLeft", "Moravind_FenceWood", {-2.5f, 2}, -6);
    kit.Sprite("WoodRight", "Moravind_FenceWood", {2.5f, 2}, -6);
    // Each coloured canvas lies exactly over its wooden fence, one order higher. The red and blue
    // of these sprites repeat the brush colours in the definitions above, so change them in pairs.
    PaintCanvasControl* left = kit.Canvas("FenceLeft", "Moravind_FenceRed", {-2.5f, 2}, -5, true);
    PaintCanvasControl* right = kit.Canvas("FenceRight", "Moravind_FenceBlue", {2.5f, 2}, -5, true);
    LoopSound(left, MoravinthSoundType::LauBuiBan);
    LoopSound(right, MoravinthSoundType::LauBuiBan);
    PenInteractSender* red = kit.Pen("BrushRed", "Moravind_BrushRed", {-2.0f, -5.5f}, 150.0f, false);
    PenInteractSender* blue = kit.Pen("BrushBlue", "Moravind_BrushBlue", {2.0f, -5.5f}, 150.0f, false);
    kit.Emotions({0, 6.8f});
    // The fences watch for a brush that is not the one the step asks for.
    SceneObject* guard = kit.Solid("FenceGuard", "Moravind_FenceWood", {0, 2}, -30, nullptr, {9.0f, 5.0f});
    guard->GetComponent<engine::SpriteRenderer>()->setEnabled(false);
    guard->AddComponent<SenderChecker>();
    // Paint leaves limitSender on for both tasks. When the manager moves from the left fence to
    // the right, it clears the valid senders before the next task's DoLimitSender runs, so no
    // limit carries over.
    kit.manager()->tasks = {engine::Ref<MoravellTask>(Paint(kit, "TaskPaintLeft", red, {left}, true)),
                            engine::Ref<MoravellTask>(Paint(kit, "TaskPaintRight", blue, {right}, true))};
}

// Lay the plates on the table mats, then pour the sauce into the bowl.
void SetTheTable(LevelKit& kit) {
    engine::Engine& e = kit.scene().engine();
    Define(e, "Moravind_Kitchen", {10.8f, 19.2f}, {0.95f, 0.88f, 0.78f, 1});
    Define(e, "Moravind_TableTop", {9.4f, 6.0f}, {0.6f, 0.4f, 0.28f, 1});
    Define(e, "Moravind_Mat", {2.4f, 2.4f}, {0.9f, 0.75f, 0.55f, 1});
    Define(e, "Moravind_Plate", {2.0f, 2.0f}, {0.98f, 0.98f, 1.0f, 1});
    Define(e, "Moravind_Bowl", {2.2f, 1.4f}, {0.9f, 0.9f, 0.8f, 1});
    Define(e, "Moravind_Sauce", {0.8f, 1.8f}, {0.65f, 0.2f, 0.1f, 1});
    kit.Sprite("Kitchen", "Moravind_Kitchen", {0, 0}, -20);
    kit.Sprite("TableTop", "Moravind_TableTop", {0, 2}, -10);
    auto* group = kit.scene().CreateObject("Mats")->AddComponent<OrganizeSlotGroup>();
    group->shareValidItem = true;
    group->allowTargetValidItem = true;
    auto* plates = Task<CompoundTask>(kit, "TaskPlates");
    for (int i = 0; i < 3; ++i) {
        // Gives x -3, 0 and 3. Plates are 2 wide and mats 2.4, so neighbours keep a gap of 1 and
        // 0.6, and each mat stands straight above its plate.
        float x = -3.0f + 3.0f * static_cast<float>(i);
        // The name's temporary string lives until the call ends, so Item and Solid must not keep
        // the pointer.
        OrganizeItem* plate =
            Item(kit, std::string("Plate").append(std::to_string(i)).c_str(), "Moravind_Plate", {x, -5.5f});
        OrganizeItemSlot* mat =
            Slot(kit, std::string("Mat").append(std::to_string(i)).c_str(), "Moravind_Mat", {x, 3.0f}, plate);
        group->slots.push_back(engine::Ref<OrganizeItemSlot>(mat));
        plates->tasks.push_back(engine::Ref<MoravellTask>(mat));
    }
    SceneObject* bowlObj = kit.Solid("Bowl", "Moravind_Bowl", {0, 0.2f}, -5);
    auto* bowl = bowlObj->AddComponent<TargetedReceiver>();
    bowl->playSound = true;
    bowl->deactivateOnStart = true;
    // Order 25 draws the sauce over plates at 20, and it starts between the table's edge at y -1
    // and the plate row, whose top is at -4.5.
    SceneObject* sauceObj = kit.Solid("Sauce", "Moravind_Sauce", {3.8f, -2.5f}, 25);
    auto* sauce = sauceObj->AddComponent<VEffectInteractSender>();
    sauce->returnOnFinish = true;
    sauce->returnToLayer = true;
    sauce->moveByHitPos = true;
    bowl->target = sauce;
    kit.manager()->tasks = {engine::Ref<MoravellTask>(plates), engine::Ref<MoravellTask>(bowl)};
}

// Wipe the dust off the shelf while throwing the old cans away, in any order.
void SpringClean(LevelKit& kit) {
    engine::Engine& e = kit.scene().engine();
    Define(e, "Moravind_Attic", {10.8f, 19.2f}, {0.78f, 0.74f, 0.7f, 1});
    Define(e, "Moravind_Shelf", {8.0f, 3.0f}, {0.55f, 0.4f, 0.3f, 1});
    Define(e, "Moravind_Dust", {8.0f, 3.0f}, {0.6f, 0.58f, 0.55f, 1});
    Define(e, "Moravind_Duster", {1.4f, 1.4f}, {0.95f, 0.55f, 0.7f, 1});
    // TakeOutTheRubbish defines the same sprite name with the same size and colour; keep the two
    // alike, for both go to the one engine.
    Define(e, "Moravind_Can", {0.8f, 1.2f}, {0.8f, 0.2f, 0.25f, 1});
    kit.Sprite("Attic", "Moravind_Attic", {0, 0}, -20);
    kit.Sprite("Shelf", "Moravind_Shelf", {0, 4}, -10);
    PaintCanvasControl* dust = kit.Canvas("Dust", "Moravind_Dust", {0, 4}, -9, false);
    LoopSound(dust, MoravinthSoundType::LauBuiBan);
    PenInteractSender* duster = kit.Pen("Duster", "Moravind_Duster", {-3.5f, -2.0f}, 170.0f, true);
    auto* wipe = Paint(kit, "TaskDust", duster, {dust}, false);
    // Two tasks run at once here. The valid senders belong to the level and are cleared when the
    // manager moves on, not per sub-task, so a limit set for the duster would also apply to the
    // cans.
    wipe->limitSender = false;
    auto* cans = Task<DiscardTask>(kit, "TaskCans");
    cans->deactivateOnStart = true;
    cans->targetSenders = {engine::Ref<InteractSender>(Rubbish(kit, "Can", "Moravind_Can", {-1.0f, -4.0f})),
                           engine::Ref<InteractSender>(Rubbish(kit, "Can2", "Moravind_Can", {0.5f, -6.0f}))};
    cans->targetReceivers = {engine::Ref<DiscardRelayReceiver>(Bin(kit, {3.3f, -5.0f}))};
    auto* both = Task<CompoundTask>(kit, "TaskSpringClean");
    both->tasks = {engine::Ref<MoravellTask>(wipe), engine::Ref<MoravellTask>(cans)};
    kit.manager()->tasks = {engine::Ref<MoravellTask>(both)};
}

// A step tool: a draggable that slides in from below for its steps and paints through its tip.
template <typename Tool>
Tool* StepTool(LevelKit& kit, SequentialTask* task, const char* name, const char* sprite, Vector2 rest,
               float brushSize, bool erase) {
    // Starts at y -14, well under the 19.2 high background, whose lower edge is at -9.6; the
    // resting place is stored further down in defaultPos.
    SceneObject* obj = kit.Solid(name, sprite, {rest.x, -14.0f}, 30);
    auto* drag = obj->AddComponent<Draggable>();
    // Locked for now, and the pointer below is disabled as well: a tool whose step has not come
    // must neither move nor paint.
    drag->isDraggable = false;
    drag->playSound = true;
    SceneObject* tip = obj->CreateChild("Tip");
    auto* target = obj->AddComponent<PenTarget>();
    target->targetPos = tip->transform();
    auto* pointer = tip->AddComponent<PaintPointerFromTransform>();
    pointer->targetPos = tip->transform();
    pointer->brush.size = brushSize;
    pointer->brush.erase = erase;
    pointer->setEnabled(false);
    target->arrPointers.push_back(engine::Ref<engine::PaintPointer>(pointer));
    auto* tool = obj->AddComponent<Tool>();
    tool->task = task;
    tool->draggable = drag;
    tool->penTarget = target;
    tool->defaultPos = {rest.x, rest.y, 0};
    // Switched off last, when the parts are linked; the tool shows up when its enter step comes.
    obj->SetActive(false);
    return tool;
}

PaintChecker* Checker(SequentialTask* task, PaintCanvasControl* canvas) {
    auto* checker = canvas->gameObject()->AddComponent<PaintChecker>();
    checker->task = task;
    checker->changeCounter = canvas->gameObject()->GetComponent<engine::ChangeCounter>();
    return checker;
}

// Spray the car clean, dry it with the towel, hang the air freshener on the mirror.
void WashTheCar(LevelKit& kit) {
    engine::Engine& e = kit.scene().engine();
    Define(e, "Moravind_Garage", {10.8f, 19.2f}, {0.75f, 0.8f, 0.85f, 1});
    Define(e, "Moravind_Car", {8.0f, 4.4f}, {0.2f, 0.55f, 0.85f, 1});
    Define(e, "Moravind_CarMud", {8.0f, 4.4f}, {0.45f, 0.35f, 0.22f, 1});
    Define(e, "Moravind_CarWater", {8.0f, 4.4f}, {0.75f, 0.9f, 1.0f, 1});
    Define(e, "Moravind_Washer", {1.4f, 2.2f}, {0.95f, 0.8f, 0.1f, 1});
    Define(e, "Moravind_Towel", {1.8f, 1.4f}, {0.95f, 0.5f, 0.6f, 1});
    Define(e, "Moravind_Mirror", {1.4f, 1.2f}, {0.3f, 0.3f, 0.35f, 1});
    Define(e, "Moravind_Freshener", {0.9f, 1.3f}, {0.3f, 0.8f, 0.35f, 1});
    kit.Sprite("Garage", "Moravind_Garage", {0, 0}, -20);
    kit.Sprite("Car", "Moravind_Car", {0, 2}, -10);
    auto* task = Task<SequentialTask>(kit, "TaskWash");
    // Steps are numbered from 0: 0 sprays the mud off, 1 dries the water, 2 hangs the freshener.
    // The enter, activate, deactivate and exit lists below use these numbers, so a new step means
    // changing the total and the lists together.
    task->totalStep = 3;
    task->isDelayOnComplete = true;
    PaintCanvasControl* mud = kit.Canvas("Mud", "Moravind_CarMud", {0, 2}, -8, false);
    mud->setUpOnStart = 0;
    LoopSound(mud, MoravinthSoundType::XaNuoc);
    // The water lies over the mud, -7 against -8, with the same size and place, so it has to stay
    // inactive until step 1 or it would hide the mud.
    PaintCanvasControl* water = kit.Canvas("Water", "Moravind_CarWater", {0, 2}, -7, false);
    water->setUpOnStart = 0;
    LoopSound(water, MoravinthSoundType::LauXaPhong);
    auto* waterStep = water->gameObject()->AddComponent<GenericSequentialObject>();
    waterStep->task = task;
    waterStep->enterStep = {1};
    waterStep->exitStep = {1};
    water->gameObject()->SetActive(false);

    // The washer is bound to the mud canvas and step 0, the towel to the water and step 1: tool,
    // checker and step number have to agree.
    auto* washer =
        StepTool<PressureWasher>(kit, task, "Washer", "Moravind_Washer", {-3.5f, -5.0f}, 180.0f, true);
    washer->checker = Checker(task, mud);
    washer->enterStep = {0};
    washer->exitStep = {0};
    auto* towel =
        StepTool<SequentialCleanTool>(kit, task, "Towel", "Moravind_Towel", {3.5f, -5.0f}, 180.0f, true);
    towel->checker = Checker(task, water);
    towel->enterStep = {1};
    towel->activateStep = {1};
    towel->deactivateStep = {1};
    towel->exitStep = {1};

    SceneObject* mirror = kit.Solid("Mirror", "Moravind_Mirror", {0, 6.0f}, -6);
    auto* hook = mirror->AddComponent<SequentialDiscardReceiver>();
    hook->target = mirror->transform();
    SceneObject* fresh = kit.Solid("Freshener", "Moravind_Freshener", {0, -5.5f}, 30);
    auto* freshener = fresh->AddComponent<SequentialDiscardItem>();
    freshener->returnOnFinish = true;
    freshener->moveByHitPos = true;
    hook->validItem = freshener;
    auto* discardChecker = mirror->AddComponent<DiscardChecker>();
    // The links run in both directions: the hook knows the checker, and the checker knows the hook
    // and the task, so that a hung freshener can finish step 2.
    discardChecker->task = task;
    discardChecker->sequentialDiscardReceiver = hook;
    hook->discardChecker = discardChecker;
    auto* freshStep = fresh->AddComponent<SequentialDiscardObject>();
    freshStep->task = task;
    freshStep->sequentialDiscardItem = freshener;
    freshStep->discardChecker = discardChecker;
    freshStep->enterStep = {2};
    freshStep->activateStep = {2};
    fresh->SetActive(false);
    task->arrSequentialObjects = {engine::Ref<SequentialObject>(waterStep),
                                  engine::Ref<SequentialObject>(washer), engine::Ref<SequentialObject>(towel),
                                  engine::Ref<SequentialObject>(freshStep)};
    kit.manager()->tasks = {engine::Ref<MoravellTask>(task)};
}

S_MakeupTool* FaceTool(LevelKit& kit, S_CheckToolReceiver* checker, const char* name, const char* sprite,
                       Vector2 at) {
    SceneObject* obj = kit.Solid(name, sprite, at, 30);
    auto* tool = obj->AddComponent<S_MakeupTool>();
    tool->returnOnFinish = true;
    tool->returnToLayer = true;
    tool->moveByHitPos = true;
    tool->playSound = true;
    // The same checker is handed to the tools here and to the tasks in FaceStep; it is the one
    // object that both sides know.
    tool->checkToolReceiver = checker;
    tool->SetUp({0, 0, -12.0f}, 1.1f);
    return tool;
}

S_MakeupTask* FaceStep(LevelKit& kit, const char* name, S_CheckToolReceiver* checker, S_MakeupTool* tool) {
    auto* task = Task<S_MakeupTask>(kit, name);
    task->toolChecker = checker;
    task->taskTool = tool;
    return task;
}

// Wipe off the make-up, needle and cream the pimples, lay the sheet mask on.
void FaceCare(LevelKit& kit) {
    engine::Engine& e = kit.scene().engine();
    Define(e, "Moravind_Spa", {10.8f, 19.2f}, {0.92f, 0.85f, 0.9f, 1});
    Define(e, "Moravind_Face", {6.0f, 7.5f}, {0.98f, 0.82f, 0.7f, 1});
    Define(e, "Moravind_MakeUp", {4.4f, 1.6f}, {0.55f, 0.2f, 0.45f, 1});
    Define(e, "Moravind_Pimple", {0.7f, 0.7f}, {0.9f, 0.3f, 0.3f, 1});
    Define(e, "Moravind_PimpleNeedled", {0.7f, 0.7f}, {0.95f, 0.6f, 0.55f, 1});
    Define(e, "Moravind_PimpleCreamed", {0.7f, 0.7f}, {1.0f, 1.0f, 0.95f, 1});
    Define(e, "Moravind_Cotton", {1.3f, 1.3f}, {1.0f, 1.0f, 1.0f, 1});
    Define(e, "Moravind_Needle", {0.4f, 1.8f}, {0.7f, 0.7f, 0.75f, 1});
    Define(e, "Moravind_Cream", {0.9f, 1.6f}, {0.6f, 0.85f, 0.95f, 1});
    Define(e, "Moravind_Mask", {4.6f, 5.4f}, {0.85f, 0.95f, 0.9f, 0.9f});
    Define(e, "Moravind_MaskIcon", {1.4f, 1.6f}, {0.85f, 0.95f, 0.9f, 1});
    kit.Sprite("Spa", "Moravind_Spa", {0, 0}, -20);
    kit.Sprite("Face", "Moravind_Face", {0, 3}, -10);
    PaintCanvasControl* makeup = kit.Canvas("MakeUp", "Moravind_MakeUp", {0, 4.3f}, -8, false);
    makeup->setUpOnStart = 0;
    LoopSound(makeup, MoravinthSoundType::LauDoTrangDiem);
    S_EmotionController* emotions = kit.Emotions({3.6f, 7.2f});
    auto* checker = kit.scene().CreateObject("ToolChecker")->AddComponent<S_CheckToolReceiver>();
    checker->emotionController = emotions;

    S_MakeupTool* cotton = FaceTool(kit, checker, "Cotton", "Moravind_Cotton", {-3.6f, -5.5f});
    // The cotton paints, so it gets the same tip, target and disabled pointer as StepTool builds;
    // the other three tools have no pen.
    cotton->isPainter = true;
    SceneObject* tip = cotton->gameObject()->CreateChild("Tip");
    auto* pen = cotton->gameObject()->AddComponent<PenTarget>();
    pen->targetPos = tip->transform();
    auto* pointer = tip->AddComponent<PaintPointerFromTransform>();
    pointer->targetPos = tip->transform();
    pointer->brush.size = 140.0f;
    pointer->brush.erase = true;
    pointer->setEnabled(false);
    pen->arrPointers.push_back(engine::Ref<engine::PaintPointer>(pointer));
    cotton->penTarget = pen;
    S_MakeupTool* needle = FaceTool(kit, checker, "Needle", "Moravind_Needle", {-1.2f, -5.5f});
    S_MakeupTool* cream = FaceTool(kit, checker, "Cream", "Moravind_Cream", {1.2f, -5.5f});
    S_MakeupTool* mask = FaceTool(kit, checker, "Mask", "Moravind_MaskIcon", {3.6f, -5.5f});
    for (S_MakeupTool* t : {needle, cream}) t->isAcne = true;

    std::vector<engine::Ref<S_AcneReceiver>> pimples;
    const Vector2 pimpleAt[] = {{-1.5f, 2.0f}, {1.5f, 2.0f}};
    for (int i = 0; i < 2; ++i) {
        SceneObject* obj = kit.scene().CreateObject(std::string("Pimple").append(std::to_string(i)));
        obj->transform()->setPosition({pimpleAt[i].x, pimpleAt[i].y, 0});
        auto* circle = obj->AddComponent<engine::CircleCollider2D>();
        // The radius of 0.45 exceeds the sprite's half width of 0.35, so the touch area reaches
        // slightly past the picture.
        circle->setRadius(0.45f);
        circle->setIsTrigger(true);
        auto* acne = obj->AddComponent<S_AcneReceiver>();
        acne->needle = needle;
        acne->cream = cream;
        // The order matters: the index is the place in arrStatusVisual, so plain is 0, needled 1
        // and creamed 2. The three are stacked at orders -5, -4 and -3, and only the first starts
        // visible; the others are transparent.
        const char* looks[] = {"Moravind_Pimple", "Moravind_PimpleNeedled", "Moravind_PimpleCreamed"};
        for (int k = 0; k < 3; ++k) {
            SceneObject* look = kit.Sprite(looks[k], looks[k], pimpleAt[i], -5 + k, obj);
            auto* r = look->GetComponent<engine::SpriteRenderer>();
            if (k > 0) r->color.a = 0.0f;
            acne->arrStatusVisual[static_cast<size_t>(k)] = r;
        }
        pimples.push_back(engine::Ref<S_AcneReceiver>(acne));
    }
    // Order -2 puts the mask over the pimples, whose top look is at -3. The renderer starts
    // switched off: the player drags the small icon tool, not this full-size picture.
    SceneObject* maskSpot = kit.Solid("MaskSlot", "Moravind_Mask", {0, 3.0f}, -2);
    maskSpot->GetComponent<engine::SpriteRenderer>()->setEnabled(false);
    auto* slot = maskSpot->AddComponent<S_MaskSlot>();
    slot->targetMask = mask;
    slot->targetSlot = maskSpot->transform();

    S_MakeupTask* wipe = FaceStep(kit, "TaskWipe", checker, cotton);
    wipe->changeCounter = makeup->gameObject()->GetComponent<engine::ChangeCounter>();
    S_MakeupTask* needling = FaceStep(kit, "TaskNeedle", checker, needle);
    needling->isAcne = true;
    needling->statusToCheck = AcneStatus::NEEDLED;
    // The needle and cream steps watch the same pimples and differ in the tool and the status they
    // look for; the list below puts needling first.
    needling->arrAcnes = pimples;
    S_MakeupTask* creaming = FaceStep(kit, "TaskCream", checker, cream);
    creaming->isAcne = true;
    creaming->statusToCheck = AcneStatus::CREAMED;
    creaming->arrAcnes = pimples;
    S_MakeupTask* masking = FaceStep(kit, "TaskMask", checker, mask);
    masking->checkCompleteOnUpdate = false;
    masking->isSlot = true;
    masking->maskSlot = slot;
    kit.manager()->tasks = {engine::Ref<MoravellTask>(wipe), engine::Ref<MoravellTask>(needling),
                            engine::Ref<MoravellTask>(creaming), engine::Ref<MoravellTask>(masking)};
}

using Builder = void (*)(LevelKit&);

// The values of hintThresholds become indexSpriteTut, and its length sets how many hint sprites
// exist, one per entry.
struct Authored {
    const char* name;
    const char* look;  // what the task's icon shows
    float baseTime;
    Builder build;
    bool isLock;
    TypeUnlock unlock;
    int price;
    std::vector<int> hintThresholds;
};

// The row's position is the level's identity: star results are stored under it and scene names
// contain it. Add new rows at the end; inserting one would hand saved stars to another level. Base
// times also decide the mid-level break: rows of 180 s or more qualify, so Paint the Fence at 180
// does and Set the Table at 150 does not.
const std::vector<Authored>& Table() {
    static const std::vector<Authored> table = {
        {"Clean the Window", "Window", 120.0f, CleanTheWindow, false, TypeUnlock::Video, 0, {1}},
        {"Tidy the Desk", "Desk", 150.0f, TidyTheDesk, false, TypeUnlock::Video, 0, {1, 2}},
        {"Take out the Rubbish", "Rubbish", 120.0f, TakeOutTheRubbish, false, TypeUnlock::Video, 0, {1, 2}},
        {"Paint the Fence", "Paint", 180.0f, PaintTheFence, false, TypeUnlock::Video, 0, {1, 2}},
        {"Wash the Car", "Car", 200.0f, WashTheCar, false, TypeUnlock::Video, 0, {1}},
        {"Face Care", "Spa", 240.0f, FaceCare, false, TypeUnlock::Video, 0, {1, 3, 4}},
        {"Set the Table", "Plate", 150.0f, SetTheTable, true, TypeUnlock::Video, 0, {1, 2}},
        {"Spring Clean", "Broom", 200.0f, SpringClean, true, TypeUnlock::Ticket, 5, {1}},
    };
    return table;
}

// The icon's sprite, named after what it shows ("Moravind_Icon0_Window").
std::string IconName(size_t index, const Authored& a) {
    return std::string("Moravind_Icon").append(std::to_string(index)).append("_").append(a.look);
}

void DefineLevelArt(engine::Engine& e, size_t index, const Authored& a) {
    const Color tones[] = {{0.62f, 0.85f, 0.98f, 1}, {0.62f, 0.42f, 0.26f, 1}, {0.55f, 0.78f, 0.5f, 1},
                           {0.85f, 0.2f, 0.2f, 1},   {0.95f, 0.88f, 0.78f, 1}, {0.78f, 0.74f, 0.7f, 1},
                           {0.4f, 0.7f, 0.9f, 1},    {0.98f, 0.8f, 0.75f, 1}};
    // Eight tones for eight rows; a ninth level, index 8, would take the first tone again.
    Color tone = tones[index % std::size(tones)];
    LevelKit::DefineSprite(e, IconName(index, a), {3.0f, 3.0f}, tone);
    // These names are spelled out again in All and have to match it. Row 5 has three thresholds
    // and so gets Moravind_Tut5_0, Moravind_Tut5_1 and Moravind_Tut5_2.
    for (size_t k = 0; k < a.hintThresholds.size(); ++k)
        LevelKit::DefineSprite(
            e,
            std::string("Moravind_Tut").append(std::to_string(index)).append("_").append(std::to_string(k)),
            {6.0f, 4.0f}, tone);
}

}  // namespace

// Used by All for the level data and by RegisterLevelScenes for the builder, so a level's sceneRef
// matches its scene; index 3 gives Moravind_Level_3.
std::string MoravindLevels::SceneName(int index) {
    return std::string("Moravind_Level_").append(std::to_string(index));
}

const D_LevelInfo& MoravindLevels::All() {
    // Built on the first call and kept; later calls return the same data, so the reference stays
    // valid.
    static const D_LevelInfo data = [] {
        D_LevelInfo d;
        const auto& table = Table();
        for (size_t i = 0; i < table.size(); ++i) {
            const Authored& a = table[i];
            LevelInfo level;
            level.levelId = std::to_string(i);
            level.levelBaseTime = a.baseTime;
            level.levelName = a.name;
            level.sceneRef = SceneName(static_cast<int>(i));
            level.icon = IconName(i, a);
            for (size_t k = 0; k < a.hintThresholds.size(); ++k)
                level.tut.push_back(std::string("Moravind_Tut")
                                        .append(std::to_string(i))
                                        .append("_")
                                        .append(std::to_string(k)));
            level.indexSpriteTut = a.hintThresholds;
            level.scaleTut = 1.0f;
            level.isLock = a.isLock;
            level.typeUnlock = a.unlock;
            level.ticketCost = a.price;
            d.arrAllLevels.push_back(level);
        }
        return d;
    }();
    return data;
}

void MoravindLevels::RegisterLevelScenes(engine::Engine& engine) {
    const auto& table = Table();
    for (size_t i = 0; i < table.size(); ++i) {
        DefineLevelArt(engine, i, table[i]);
        std::string name = SceneName(static_cast<int>(i));
        // A second call skips scenes already known; the art above is defined again each time.
        if (engine.sceneBuilders().Find(name)) continue;
        // Copied into the lambda, which can run after the loop variable is gone.
        int index = static_cast<int>(i);
        engine.sceneBuilders().Register(name, [index](engine::Scene& s) { BuildLevel(s, index); });
    }
}

void MoravindLevels::BuildLevel(engine::Scene& scene, int index) {
    const auto& table = Table();
    // An index outside the table leaves the scene empty.
    if (index < 0 || index >= static_cast<int>(table.size())) return;
    engine::Engine& engine = scene.engine();
    // Builders add components first and fill in their fields afterwards, and some links wait for a
    // later object. The batch has to enclose the whole build, so keep Begin and End paired with no
    // return between them.
    engine.BeginActivationBatch();
    LevelKit kit(scene);
    table[static_cast<size_t>(index)].build(kit);
    engine.EndActivationBatch();
}

}  // namespace Quillo::Moravind
