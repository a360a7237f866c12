#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/satisfying/task_collection/OrganizeItemSlot.h"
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
    RunSeconds(0.7);
    EXPECT_TRUE(task->completed());
    EXPECT_FALSE(shown->gameObject()->activeSelf());
}

}  // namespace
