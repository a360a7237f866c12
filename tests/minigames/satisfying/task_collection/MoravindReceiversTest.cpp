#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintPointer.h"
#include "engine/paint/PaintableSprite.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/satisfying/task_collection/InteractManager.h"
#include "minigames/satisfying/task_collection/InteractSender.h"
#include "minigames/satisfying/task_collection/MoravellLevelManager.h"
#include "minigames/satisfying/task_collection/OrganizeItemSlot.h"
#include "minigames/satisfying/task_collection/PaintTask.h"
#include "minigames/satisfying/task_collection/S_MakeupTask.h"
#include "minigames/satisfying/task_collection/SequentialTask.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace mv = Quillo::Moravind;

class MoravindReceiversTest : public testsupport::EngineTest {};

TEST_F(MoravindReceiversTest, AnAnimatedReceiverTakesOnlyItsSenderAndCompletesWhenTheAnimationEnds) {
    mv::AnimatedReceiver* receiver = nullptr;
    mv::VEffectInteractSender* right = nullptr;
    mv::VEffectInteractSender* wrong = nullptr;
    LoadScene("Receivers", [&](engine::Scene& s) {
        engine::SceneObject* r = s.CreateObject("Oven");
        auto* anim = r->AddComponent<engine::Animation>();
        anim->playAutomatically = false;
        anim->AddClip({"Bake", 0.5f});
        anim->clip = "Bake";
        receiver = r->AddComponent<mv::AnimatedReceiver>();
        right = s.CreateObject("Tray")->AddComponent<mv::VEffectInteractSender>();
        wrong = s.CreateObject("Cup")->AddComponent<mv::VEffectInteractSender>();
        receiver->targetSender = right;
    });
    RunFrames(2);
    receiver->Activate();
    receiver->Receive(wrong);
    RunSeconds(1.0);
    EXPECT_FALSE(receiver->completed());
    EXPECT_NE(wrong->transform()->parent(), receiver->transform());
    receiver->Receive(right);
    EXPECT_EQ(right->transform()->parent(), receiver->transform());
    RunSeconds(0.2);
    EXPECT_FALSE(receiver->completed());  // the animation still plays
    RunSeconds(0.6);
    EXPECT_TRUE(receiver->completed());
}

TEST_F(MoravindReceiversTest, AStepEndsOnlyWhenItsGoalIsMetAndTheDelayedLastStepCompletesLater) {
    mv::SequentialTask* task = nullptr;
    mv::GenericSequentialObject* shown = nullptr;
    LoadScene("Steps", [&](engine::Scene& s) {
        task = s.CreateObject("Task")->AddComponent<mv::SequentialTask>();
        task->totalStep = 2;
        task->isDelayOnComplete = true;
        task->delayTime = 1.0f;
        shown = s.CreateObject("Hose")->AddComponent<mv::GenericSequentialObject>();
        shown->task = task;
        shown->enterStep = {1};
        shown->exitStep = {1};
        shown->gameObject()->SetActive(false);
        task->arrSequentialObjects = {engine::Ref<mv::SequentialObject>(shown)};
    });
    RunFrames(2);
    task->Activate();
    task->AdvanceStep();  // the goal is not met: the step stays
    EXPECT_EQ(task->currentStep, 0);
    task->IsReadyToAdvance = true;
    task->AdvanceStep();
    EXPECT_EQ(task->currentStep, 1);
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    task->IsReadyToAdvance = true;
    task->AdvanceStep();
    RunSeconds(0.5);
    EXPECT_FALSE(task->completed());
    int exits = 0;
    task->RegisterOnStepExitAction(1, [&exits] { ++exits; });
    task->IsReadyToAdvance = true;  // a release during the pause changes nothing
    task->AdvanceStep();
    RunSeconds(0.7);
    EXPECT_TRUE(task->completed());
    RunSeconds(1.0);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(task->currentStep, 2);
    EXPECT_FALSE(shown->gameObject()->activeSelf());
}

// A discard step ends by itself when its one item reaches the receiver: a wrong item is turned away and
// the step stays; an immediate discard stays visible under the target, a delayed one hides after 0.5 s.
TEST_F(MoravindReceiversTest, ADiscardStepEndsWhenItsItemReachesTheReceiverAndAWrongItemLeavesItOpen) {
    mv::SequentialTask* task = nullptr;
    mv::SequentialDiscardItem *cup = nullptr, *plate = nullptr, *stray = nullptr;
    mv::SequentialDiscardReceiver *sink = nullptr, *rack = nullptr;
    LoadScene("Steps", [&](engine::Scene& s) {
        task = s.CreateObject("Task")->AddComponent<mv::SequentialTask>();
        task->totalStep = 2;
        auto step = [&](int n, const char* name, bool delayed, mv::SequentialDiscardItem*& item,
                        mv::SequentialDiscardReceiver*& receiver) {
            engine::SceneObject* holder = s.CreateObject(std::string(name) + "Step");
            auto* object = holder->AddComponent<mv::SequentialDiscardObject>();
            object->task = task;
            object->enterStep = object->activateStep = object->exitStep = {n};
            item = holder->CreateChild(name)->AddComponent<mv::SequentialDiscardItem>();
            item->isDelayDiscard = delayed;
            auto* checker = holder->AddComponent<mv::DiscardChecker>();
            checker->task = task;
            receiver =
                s.CreateObject(std::string(name) + "Place")->AddComponent<mv::SequentialDiscardReceiver>();
            receiver->validItem = item;
            receiver->discardChecker = checker;
            receiver->target = receiver->transform();
            checker->sequentialDiscardReceiver = receiver;
            object->sequentialDiscardItem = item;
            object->discardChecker = checker;
            task->arrSequentialObjects.emplace_back(object);
        };
        step(0, "Cup", false, cup, sink);
        step(1, "Plate", true, plate, rack);
        stray = s.CreateObject("Stray")->AddComponent<mv::SequentialDiscardItem>();
    });
    RunFrames(2);
    task->Activate();
    int wrong = 0;
    sink->OnWrongItem.Add([&](mv::SequentialDiscardItem* item) { wrong += item == stray; });
    sink->Receive(stray);
    RunFrames(2);
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(task->currentStep, 0);
    sink->transform()->setPosition({3, 0, 0});
    sink->Receive(cup);
    EXPECT_EQ(task->currentStep, 1);
    EXPECT_EQ(cup->transform()->parent(), sink->transform());
    // The immediate discard settles into the receiver in 0.3 s and stays there.
    RunSeconds(0.15);
    EXPECT_LT(cup->transform()->localPosition().x, -0.3f);
    RunSeconds(0.17);
    EXPECT_NEAR(cup->transform()->localPosition().x, 0.0f, 1e-3f);
    RunSeconds(0.5);
    EXPECT_TRUE(cup->gameObject()->activeInHierarchy());
    rack->Receive(plate);
    EXPECT_EQ(plate->transform()->parent(), rack->transform());
    RunSeconds(0.3);
    EXPECT_TRUE(plate->gameObject()->activeSelf());
    EXPECT_EQ(task->currentStep, 1);
    RunSeconds(0.3);
    EXPECT_FALSE(plate->gameObject()->activeSelf());
    EXPECT_TRUE(task->completed());
}

// The standalone step runner enters step 0 when it starts and moves on only while its goal is met.
TEST_F(MoravindReceiversTest, TheStandaloneStepRunnerEntersAndExitsItsStepsInOrder) {
    mv::SequentialController* runner = nullptr;
    LoadScene("Runner", [&](engine::Scene& s) {
        runner = s.CreateObject("Runner")->AddComponent<mv::SequentialController>();
        runner->totalStep = 2;
    });
    std::vector<std::string> heard;
    RunFrames(1);
    EXPECT_EQ(runner->OnStepEnter.size(), 2u);
    for (int step = 0; step < 2; ++step) {
        runner->RegisterOnStepEnterAction(
            step, [&heard, step] { heard.push_back("enter" + std::to_string(step)); });
        runner->RegisterOnStepExitAction(step,
                                         [&heard, step] { heard.push_back("exit" + std::to_string(step)); });
    }
    runner->EnterStep();
    runner->AdvanceStep();  // not ready: nothing
    runner->IsReadyToAdvance = true;
    runner->AdvanceStep();
    runner->AdvanceStep();
    runner->AdvanceStep();
    EXPECT_EQ(heard, (std::vector<std::string>{"enter0", "exit0", "enter1", "exit1"}));
    EXPECT_EQ(runner->CurrentStep(), 3);
}

// A face-care step: a wrong tool upsets the character once per new tool, a pimple goes only forward from
// untouched to needled to creamed, and the step completes at the release after the last pimple is creamed.
// The mask slot takes only its mask.
TEST_F(MoravindReceiversTest,
       AFaceCareStepAngersOncePerWrongToolAndCompletesAtTheReleaseAfterThePimplesAreDone) {
    mv::S_MakeupTask *pimples = nullptr, *masking = nullptr;
    mv::S_MakeupTool *needle = nullptr, *cream = nullptr, *mask = nullptr;
    mv::S_AcneReceiver* pimple = nullptr;
    mv::S_MaskSlot* slot = nullptr;
    mv::S_CheckToolReceiver* checker = nullptr;
    engine::SceneObject *angry = nullptr, *love = nullptr;
    LoadScene("Face", [&](engine::Scene& s) {
        auto* face = s.CreateObject("Face")->AddComponent<mv::S_EmotionController>();
        face->angryReaction = angry = s.CreateObject("Angry");
        face->loveReaction = love = s.CreateObject("Love");
        angry->SetActive(false);
        love->SetActive(false);
        checker = s.CreateObject("Checker")->AddComponent<mv::S_CheckToolReceiver>();
        checker->emotionController = face;
        auto tool = [&](const char* name, engine::Vector3 at) {
            engine::SceneObject* o = s.CreateObject(name);
            o->transform()->setPosition(at);
            o->AddComponent<engine::BoxCollider2D>();
            auto* t = o->AddComponent<mv::S_MakeupTool>();
            t->checkToolReceiver = checker;
            return t;
        };
        needle = tool("Needle", {5, 0, 0});
        needle->isAcne = true;
        needle->acneCheckRadius = 0.3f;
        cream = tool("Cream", {-5, 0, 0});
        mask = tool("Mask", {0, 5, 0});
        engine::SceneObject* spot = s.CreateObject("Pimple");
        spot->AddComponent<engine::BoxCollider2D>()->setSize({0.4f, 0.4f});
        pimple = spot->AddComponent<mv::S_AcneReceiver>();
        pimple->needle = needle;
        pimple->cream = cream;
        for (int i = 0; i < 3; ++i) {
            pimple->arrStatusVisual[static_cast<size_t>(i)] =
                spot->CreateChild("Look" + std::to_string(i))->AddComponent<engine::SpriteRenderer>();
            pimple->arrStatusVisual[static_cast<size_t>(i)]->color.a = i == 0 ? 1.0f : 0.0f;
        }
        pimples = s.CreateObject("Pimples")->AddComponent<mv::S_MakeupTask>();
        pimples->toolChecker = checker;
        pimples->taskTool = cream;
        pimples->checkCompleteOnUpdate = true;
        pimples->isAcne = true;
        pimples->statusToCheck = mv::AcneStatus::CREAMED;
        pimples->arrAcnes = {pimple};
        slot = s.CreateObject("MaskSlot")->AddComponent<mv::S_MaskSlot>();
        slot->targetSlot = s.CreateObject("OnFace")->transform();
        slot->targetMask = mask;
        masking = s.CreateObject("Masking")->AddComponent<mv::S_MakeupTask>();
        masking->toolChecker = checker;
        masking->taskTool = mask;
        masking->isSlot = true;
        masking->maskSlot = slot;
    });
    RunFrames(2);
    pimples->Activate();
    EXPECT_TRUE(pimple->IsActive);
    EXPECT_TRUE(cream->isRightTool);
    checker->Check(needle);
    EXPECT_TRUE(angry->activeSelf());
    angry->SetActive(false);
    checker->Check(needle);  // the same wrong tool again
    EXPECT_FALSE(angry->activeSelf());
    checker->Check(cream);
    EXPECT_FALSE(angry->activeSelf());
    checker->Check(mask);
    EXPECT_TRUE(angry->activeSelf());

    pimple->Overlapped(cream);  // cream on an untouched pimple
    EXPECT_EQ(pimple->status, mv::AcneStatus::ORIGINAL);
    // The needle laid over the pimple acts on it within a tenth of a second.
    needle->transform()->setPosition({0, 0, 0});
    RunSeconds(0.15);
    EXPECT_EQ(pimple->status, mv::AcneStatus::NEEDLED);
    RunSeconds(0.4);
    float untouched = pimple->arrStatusVisual[0]->color.a;
    EXPECT_GT(untouched, 0.05f);  // a one-second fade out
    EXPECT_LT(untouched, 0.6f);
    cream->Deselect();
    EXPECT_FALSE(pimples->completed());
    pimple->Overlapped(cream);
    EXPECT_EQ(pimple->status, mv::AcneStatus::CREAMED);
    pimple->Overlapped(needle);
    EXPECT_EQ(pimple->status, mv::AcneStatus::CREAMED);
    EXPECT_FALSE(pimples->completed());
    cream->Deselect();
    EXPECT_TRUE(pimples->completed());
    EXPECT_FALSE(pimple->IsActive);
    EXPECT_FALSE(cream->isRightTool);
    EXPECT_TRUE(love->activeSelf());
    RunSeconds(0.9);  // the creamed picture fades in over a second, then out over half a second
    EXPECT_GT(pimple->arrStatusVisual[2]->color.a, 0.9f);
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(pimple->arrStatusVisual[2]->color.a, 0.0f);

    checker->Check(needle);
    angry->SetActive(false);
    // The checker remembers the last wrong tool across steps.
    masking->Activate();
    checker->Check(needle);
    EXPECT_FALSE(angry->activeSelf());
    slot->Receive(needle);
    EXPECT_FALSE(slot->isSlotted);
    slot->Receive(mask);
    EXPECT_TRUE(slot->isSlotted);
    EXPECT_TRUE(masking->completed());
    EXPECT_EQ(mask->transform()->parent(), slot->targetSlot);
    RunSeconds(0.35);
    EXPECT_NEAR(mask->transform()->localPosition().magnitude(), 0.0f, 1e-3f);
}

TEST_F(MoravindReceiversTest, APaintPointerHoldsItsFingerDownOnlyWhileItsTargetLiesInFrontOfTheCamera) {
    mv::PaintPointerFromTransform* pointer = nullptr;
    engine::Transform* tip = nullptr;
    LoadScene("Pointer", [&](engine::Scene& s) {
        engine::SceneObject* cam = s.CreateObject("Camera");
        cam->transform()->setLocalPosition({0, 0, -10});
        engine::Camera* camera = cam->AddComponent<engine::Camera>();
        tip = s.CreateObject("Tip")->transform();
        pointer = s.CreateObject("Pen")->AddComponent<mv::PaintPointerFromTransform>();
        pointer->eventCamera = camera;
        pointer->SetTarget(tip);
    });
    RunFrames(2);
    EXPECT_TRUE(pointer->IsPressed(pointer->fingerId));
    tip->setLocalPosition({0, 0, -20});  // behind the camera
    RunFrames(2);
    EXPECT_FALSE(pointer->IsPressed(pointer->fingerId));
    tip->setLocalPosition({0, 0, 0});
    pointer->Press(false);
    RunFrames(2);
    EXPECT_FALSE(pointer->IsPressed(pointer->fingerId));
}

// Covers the first `pixels` pixels of a canvas with opaque white, as strokes would.
void PaintPixels(mv::PaintCanvasControl* canvas, int pixels) {
    uint8_t* data = canvas->paintTexture()->texture()->mutableData();
    for (int i = 0; i < pixels; ++i) data[i * 4 + 3] = 255;
    canvas->paintCounter()->MarkForFreshRead();
}

TEST_F(MoravindReceiversTest, APaintTaskFillsEachFinishedCanvasAtAReleaseAndCompletesWhenAllAreFinished) {
    mv::PaintTask* task = nullptr;
    mv::PenInteractSender *pen = nullptr, *other = nullptr;
    mv::PaintCanvasControl *first = nullptr, *second = nullptr;
    engine::PaintPointer *penPointer = nullptr, *otherPointer = nullptr;
    LoadScene("Paint", [&](engine::Scene& s) {
        auto canvas = [&](const char* name) {
            engine::SceneObject* o = s.CreateObject(name);
            o->AddComponent<engine::SpriteRenderer>()->sprite =
                std::make_shared<engine::Sprite>(name, engine::Vector2{10, 10}, 100.0f);
            o->AddComponent<engine::PaintableSprite>();
            o->AddComponent<engine::ChangeCounter>();
            auto* control = o->AddComponent<mv::PaintCanvasControl>();
            control->initAsPaint = true;
            return control;
        };
        auto tool = [&](const char* name, engine::PaintPointer*& pointer) {
            engine::SceneObject* o = s.CreateObject(name);
            auto* sender = o->AddComponent<mv::PenInteractSender>();
            sender->pen = o->AddComponent<mv::PenTarget>();
            pointer = s.CreateObject(std::string(name) + "Tip")->AddComponent<engine::PaintPointer>();
            sender->pen->arrPointers = {pointer};
            return sender;
        };
        first = canvas("First");
        second = canvas("Second");
        pen = tool("Pen", penPointer);
        other = tool("Other", otherPointer);
        task = s.CreateObject("Task")->AddComponent<mv::PaintTask>();
        task->pen = pen;
        task->targetCanvases = {first, second};
    });
    RunFrames(2);
    task->Activate();
    EXPECT_FLOAT_EQ(first->GetRatio(), 0.0f);  // started empty, now counted as painted
    EXPECT_EQ(mv::PenInteractSender::allowedPen(), pen);
    EXPECT_TRUE(pen->isOn);
    EXPECT_FALSE(other->isOn);
    // Only the allowed pen's pointers paint while it is held.
    other->Select();
    EXPECT_FALSE(otherPointer->enabled());
    other->Deselect();
    pen->Select();
    EXPECT_TRUE(penPointer->enabled());
    PaintPixels(first, 96);
    PaintPixels(second, 50);
    pen->Deselect();
    EXPECT_FALSE(penPointer->enabled());
    EXPECT_FLOAT_EQ(first->GetRatio(), 1.0f);  // finished: filled
    EXPECT_FLOAT_EQ(second->GetRatio(), 0.5f);
    EXPECT_FALSE(task->completed());
    PaintPixels(second, 95);
    pen->Select();
    pen->Deselect();
    EXPECT_TRUE(task->completed());
    EXPECT_FLOAT_EQ(second->GetRatio(), 1.0f);
    // Completion leaves the pen allowed but off.
    EXPECT_EQ(mv::PenInteractSender::allowedPen(), pen);
    EXPECT_FALSE(pen->isOn);
}

TEST_F(MoravindReceiversTest, TheDryHairFollowsItsCounterOnlyAfterItDropsFromFullToNearEmpty) {
    mv::HairFadeController* hair = nullptr;
    mv::PaintCanvasControl* canvas = nullptr;
    LoadScene("Hair", [&](engine::Scene& s) {
        engine::SceneObject* o = s.CreateObject("Wet");
        o->AddComponent<engine::SpriteRenderer>()->sprite =
            std::make_shared<engine::Sprite>("wet", engine::Vector2{10, 10}, 100.0f);
        o->AddComponent<engine::PaintableSprite>();
        auto* counter = o->AddComponent<engine::ChangeCounter>();
        canvas = o->AddComponent<mv::PaintCanvasControl>();
        canvas->initAsPaint = true;
        canvas->setUpOnStart = 1;
        hair = s.CreateObject("Dry")->AddComponent<mv::HairFadeController>();
        hair->changeCounter = counter;
        hair->dryHairVisual = hair->gameObject()->AddComponent<engine::SpriteRenderer>();
    });
    RunFrames(2);
    auto alpha = [&] { return hair->dryHairVisual->color.a; };
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    PaintPixels(canvas, 50);  // an earlier task's strokes: not yet full
    RunFrames(1);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    PaintPixels(canvas, 100);  // full from the earlier task
    RunFrames(1);
    uint8_t* data = canvas->paintTexture()->texture()->mutableData();
    auto wipe = [&](int pixels) {
        for (int i = 0; i < pixels; ++i) data[i * 4 + 3] = 0;
        canvas->paintCounter()->MarkForFreshRead();
        RunFrames(1);
    };
    wipe(50);
    wipe(100);  // an empty counter reached gradually starts nothing
    EXPECT_FALSE(hair->taskStarted);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    PaintPixels(canvas, 100);
    RunFrames(1);
    canvas->SetUp(true);
    canvas->Fill();
    canvas->SetUp(false);  // the drying task resets the counter to empty in one frame
    RunFrames(1);
    EXPECT_TRUE(hair->taskStarted);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    wipe(40);  // dried in part
    EXPECT_NEAR(alpha(), 0.6f, 1e-5);
}

// Items and slots of a tidying task, built by hand; drops are handed to the slots as the interaction
// manager hands them.
class OrganizeTest : public MoravindReceiversTest {
protected:
    mv::OrganizeItem* Item(engine::Scene& s, const std::string& name) {
        engine::SceneObject* o = s.CreateObject(name);
        o->AddComponent<engine::BoxCollider2D>();
        return o->AddComponent<mv::OrganizeItem>();
    }
    mv::OrganizeItemSlot* Slot(engine::Scene& s, const std::string& name, mv::OrganizeItem* target) {
        engine::SceneObject* o = s.CreateObject(name);
        o->AddComponent<engine::BoxCollider2D>();
        auto* slot = o->AddComponent<mv::OrganizeItemSlot>();
        slot->targetItem = target;
        return slot;
    }
    static bool In(const mv::OrganizeItem* item, const mv::OrganizeItemSlot* slot) {
        return item->isSlotted && item->transform()->parent() == slot->transform();
    }
};

// An item slots in over 0.3 s: under the slot, shrunk to nothing when it scales to zero, or kept where it is
// in the hierarchy and moved onto the slot when it keeps its layer.
TEST_F(OrganizeTest, AnItemSlotsInOverThreeTenthsUnderTheSlotOrKeepingItsLayer) {
    mv::OrganizeItem *shrunk = nullptr, *layered = nullptr;
    mv::OrganizeItemSlot *drawer = nullptr, *shelf = nullptr;
    LoadScene("Slotting", [&](engine::Scene& s) {
        shrunk = Item(s, "Ring");
        shrunk->isScaleToZero = true;
        layered = Item(s, "Book");
        layered->keepLayer = true;
        drawer = Slot(s, "Drawer", shrunk);
        shelf = Slot(s, "Shelf", layered);
        drawer->transform()->setPosition({2, 1, 0});
        shelf->transform()->setPosition({-2, 3, 0});
        shelf->transform()->setLocalScale({0.5f, 0.5f, 0.5f});
    });
    RunFrames(2);
    int slotted = 0;
    shrunk->OnSlot.Add([&] { ++slotted; });
    drawer->Receive(shrunk);
    shelf->Receive(layered);
    EXPECT_EQ(slotted, 1);
    EXPECT_TRUE(In(shrunk, drawer));
    EXPECT_NE(layered->transform()->parent(), shelf->transform());
    RunSeconds(0.15);
    EXPECT_GT(shrunk->transform()->localScale().x, 0.05f);
    RunSeconds(0.2);
    EXPECT_NEAR(shrunk->transform()->localScale().x, 0.0f, 1e-4f);
    EXPECT_NEAR((layered->transform()->position() - shelf->transform()->position()).magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR(layered->transform()->localScale().x, 0.5f, 1e-4f);
    EXPECT_TRUE(layered->isSlotted);
}

// A drop on a full or foreign slot of a group lands in the first free slot of the group that accepts it;
// with shared valid items any item of the group completes any of its slots.
TEST_F(OrganizeTest, AGroupPassesAWrongDropOnToItsFirstFreeSlotThatTakesIt) {
    for (bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared" : "own items");
        std::vector<mv::OrganizeItem*> items;
        std::vector<mv::OrganizeItemSlot*> slots;
        LoadScene(shared ? "Shared" : "Own", [&](engine::Scene& s) {
            auto* group = s.CreateObject("Mats")->AddComponent<mv::OrganizeSlotGroup>();
            group->shareValidItem = shared;
            group->allowTargetValidItem = shared;
            for (int i = 0; i < 3; ++i) {
                items.push_back(Item(s, "Plate" + std::to_string(i)));
                slots.push_back(Slot(s, "Mat" + std::to_string(i), items.back()));
                group->slots.emplace_back(slots.back());
            }
        });
        RunFrames(2);
        for (auto* slot : slots) slot->Activate();
        // Plate 2 dropped on mat 0: its own mat without sharing, mat 0 itself with sharing.
        slots[0]->Receive(items[2]);
        RunFrames(1);
        EXPECT_TRUE(In(items[2], shared ? slots[0] : slots[2]));
        EXPECT_TRUE((shared ? slots[0] : slots[2])->completed());
        // Plate 1 on mat 0: without sharing mat 1 takes it; with sharing mat 0 is full and mat 1 is first
        // free.
        slots[0]->Receive(items[1]);
        RunFrames(1);
        EXPECT_TRUE(In(items[1], slots[1]));
        EXPECT_TRUE(slots[1]->completed());
        slots[1]->Receive(items[0]);
        RunFrames(1);
        EXPECT_TRUE(In(items[0], shared ? slots[2] : slots[0]));
        for (auto* slot : slots) EXPECT_TRUE(slot->completed()) << slot->gameObject()->name();
    }
}

// Picking an item up again empties its slot and reverts it, unless the slot locks on completion; a watcher
// slot expects the item its watched slot's item names, and nothing (so it is complete) while that is empty.
TEST_F(OrganizeTest, ATakenItemRevertsItsSlotAndAWatcherFollowsItsWatchedSlot) {
    mv::OrganizeItem *cup = nullptr, *lid = nullptr, *pot = nullptr, *potLid = nullptr, *book = nullptr;
    mv::OrganizeItemSlot *hook = nullptr, *top = nullptr, *shelf = nullptr;
    LoadScene("Shelf", [&](engine::Scene& s) {
        cup = Item(s, "Cup");
        pot = Item(s, "Pot");
        lid = Item(s, "CupLid");
        potLid = Item(s, "PotLid");
        book = Item(s, "Book");
        hook = Slot(s, "Hook", cup);
        hook->validItems = {engine::Ref<mv::OrganizeItem>(pot)};
        top = Slot(s, "Top", nullptr);
        top->isWatcher = true;
        top->watchTarget = hook;
        top->watcherDict = {{cup, engine::Ref<mv::OrganizeItem>(lid)},
                            {pot, engine::Ref<mv::OrganizeItem>(potLid)}};
        shelf = Slot(s, "Shelf", book);
        shelf->lockOnComplete = true;
    });
    RunFrames(2);
    for (auto* slot : {hook, top, shelf}) slot->Activate();
    top->CheckCurrentItem();
    EXPECT_TRUE(top->completed());  // nothing on the hook: nothing expected on top

    hook->Receive(cup);
    EXPECT_TRUE(hook->completed());
    EXPECT_EQ(top->targetItem.get(), lid);
    EXPECT_FALSE(top->completed());
    top->Receive(potLid);  // valid for the watcher, but not what the cup asks for
    EXPECT_FALSE(top->completed());
    potLid->Select();
    EXPECT_EQ(top->currentItem(), nullptr);
    top->Receive(lid);
    EXPECT_TRUE(top->completed());

    // The cup taken off: the hook reverts and the watcher now expects nothing.
    cup->Select();
    EXPECT_EQ(hook->currentItem(), nullptr);
    EXPECT_FALSE(hook->completed());
    EXPECT_EQ(top->targetItem.get(), nullptr);
    EXPECT_FALSE(top->completed());  // the cup's lid is still there
    // The pot is valid on the hook but not its target.
    hook->Receive(pot);
    EXPECT_EQ(hook->currentItem(), pot);
    EXPECT_FALSE(hook->completed());
    EXPECT_EQ(top->targetItem.get(), potLid);

    // A slot that locks on completion keeps its item.
    shelf->Receive(book);
    EXPECT_TRUE(shelf->completed());
    EXPECT_FALSE(book->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(shelf->GetComponent<engine::BoxCollider2D>()->enabled());
    // A wrong item is refused.
    shelf->Receive(cup);
    EXPECT_FALSE(In(cup, shelf));
}

// A cover opens and shuts at a tap; the first tap after an item went in keeps it open until every slot
// under it is done, and then closes it for good.
TEST_F(OrganizeTest, ACoverStaysOpenUntilItsSlotsAreDoneThenClosesForGood) {
    mv::CoverToggler* cover = nullptr;
    std::vector<mv::OrganizeItem*> items;
    std::vector<mv::OrganizeItemSlot*> slots;
    LoadScene("Drawer", [&](engine::Scene& s) {
        cover = s.CreateObject("Drawer")->AddComponent<mv::CoverToggler>();
        for (int i = 0; i < 2; ++i) {
            items.push_back(Item(s, "Thing" + std::to_string(i)));
            slots.push_back(Slot(s, "Place" + std::to_string(i), items.back()));
            cover->arrSlots.emplace_back(slots.back());
            cover->arrSlotColliders.emplace_back(slots.back()->GetComponent<engine::BoxCollider2D>());
        }
    });
    RunFrames(2);
    cover->Activate();
    auto slotsOpen = [&] {
        return slots[0]->GetComponent<engine::BoxCollider2D>()->enabled() &&
               slots[1]->GetComponent<engine::BoxCollider2D>()->enabled();
    };
    EXPECT_FALSE(cover->isOn);
    EXPECT_FALSE(slotsOpen());
    cover->Receive(items[0]);  // a drop is no tap
    EXPECT_FALSE(cover->isOn);
    cover->Receive(nullptr);
    EXPECT_TRUE(cover->isOn);
    EXPECT_TRUE(slotsOpen());
    cover->Receive(nullptr);
    EXPECT_FALSE(cover->isOn);
    cover->Receive(nullptr);
    ASSERT_TRUE(cover->isOn);

    slots[0]->Receive(items[0]);
    cover->Receive(nullptr);  // one slot of two: stays open
    EXPECT_TRUE(cover->isOn);
    EXPECT_FALSE(cover->isCompleted);
    slots[1]->Receive(items[1]);
    cover->Receive(nullptr);
    EXPECT_FALSE(cover->isOn);
    EXPECT_TRUE(cover->isCompleted);
    EXPECT_FALSE(slotsOpen());
    cover->Receive(nullptr);
    EXPECT_FALSE(cover->isOn);
}

// Of two senders under the pointer the one later in the hierarchy (drawn on top) is picked up; a collider
// tagged "BlockInteract" above them lets neither be picked.
TEST_F(MoravindReceiversTest, APressPicksTheSenderDrawnOnTopUnlessABlockerLiesAbove) {
    mv::InteractManager* manager = nullptr;
    LoadScene("Pick", [&](engine::Scene& s) {
        manager = s.CreateObject("Manager")->AddComponent<mv::InteractManager>();
        auto add = [&](const char* name, float x, bool sender) {
            engine::SceneObject* o = s.CreateObject(name);
            o->transform()->setPosition({x, 0, 0});
            o->AddComponent<engine::BoxCollider2D>()->setSize({2, 2});
            if (sender)
                o->AddComponent<mv::InteractSender>();
            else
                o->setTag("BlockInteract");
        };
        add("Lower", 0, true);
        add("Upper", 0, true);
        add("LowerBlocked", 10, true);
        add("UpperBlocked", 10, true);
        add("Cover", 10, false);
    });
    RunFrames(2);
    engine::PointerEventData press;
    press.position = {0, 0};
    manager->OnPointerDown(press);
    ASSERT_NE(manager->currentSender(), nullptr);
    EXPECT_EQ(manager->currentSender()->gameObject()->name(), "Upper");
    manager->OnPointerUp(press);
    EXPECT_EQ(manager->currentSender(), nullptr);
    press.position = {10, 0};
    manager->OnPointerDown(press);
    EXPECT_EQ(manager->currentSender(), nullptr);
}

}  // namespace
