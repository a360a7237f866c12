/*
 * Checks how a tap in a room picks one object. Pieces with box colliders are stacked over the
 * centre, InteractManager is told to click the screen point that the camera projects from the
 * world origin, and a shared log records whose OnClick ran. The fixture owns that log and hands
 * its address to the pieces, so a test only places them and compares what TapCentre returns. The
 * last test uses a real animated piece instead and reads its animator and scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "hub/decor/InteractManager.h"
#include "hub/decor/InteractableObject.h"
#include "hub/decor/InteractableWithAnim.h"
#include "tests/support/EngineFixture.h"

namespace {

using Quillo::Minigame::LobbyDecoration::InteractableObject;
using Quillo::Minigame::LobbyDecoration::InteractableWithAnim;
using Quillo::Minigame::LobbyDecoration::InteractManager;

// Records the object's name instead of reacting. The log pointer must be set before the first tap,
// since OnClick uses it unchecked.
struct Tapped : InteractableObject {
    std::vector<std::string>* log = nullptr;
    void OnClick() override { log->push_back(gameObject()->name()); }
    void OnRelease() override {}
};

class RoomTapTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = LoadScene("Room", [](engine::Scene&) {});
        engine::SceneObject* cam = scene_->CreateObject("Main Camera");
        cam->setTag("MainCamera");
        // The camera stands ten units back from the z = 0 plane, level with the origin that
        // TapCentre projects.
        cam->transform()->setLocalPosition({0, 0, -10});
        camera_ = cam->AddComponent<engine::Camera>();
        manager_ = scene_->CreateObject("Interact")->AddComponent<InteractManager>();
        manager_->camera = camera_;
    }
    // A box over the room's centre; registered ones are tappable with the given priority.
    Tapped* Piece(const std::string& name, int priority, bool registered = true) {
        engine::SceneObject* o = scene_->CreateObject(name);
        auto* collider = o->AddComponent<engine::BoxCollider2D>();
        auto* tap = o->AddComponent<Tapped>();
        tap->log = &log_;
        tap->priorityOrder = priority;
        tap->detectCollider = collider;
        // Without this step the piece still has a collider under the finger but is absent from the
        // manager's list.
        if (registered) manager_->arrInteractableObjects.push_back(tap);
        return tap;
    }
    std::vector<std::string> TapCentre() {
        // Clearing first makes each call report its own tap alone, so a test can tap, change
        // priorities and tap again.
        log_.clear();
        // Init waits until the first tap, when the pieces are already in the list, and is skipped
        // on later taps.
        if (!manager_->IsInit()) manager_->Init();
        RunFrames(2);
        engine::Vector3 p = camera_->WorldToScreenPoint({0, 0, 0});
        manager_->ClickAtScreen({p.x, p.y});
        return log_;
    }

    engine::Scene* scene_ = nullptr;
    engine::Camera* camera_ = nullptr;
    InteractManager* manager_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(RoomTapTest, TheHighestPriorityUnderTheFingerIsTapped) {
    Piece("Low", 2);
    Piece("High", 5);
    EXPECT_EQ(TapCentre(), (std::vector<std::string>{"High"}));
}

TEST_F(RoomTapTest, EqualPrioritiesTapOneObjectOnly) {
    Piece("A", 3);
    Piece("B", 3);
    // Which of the two wins is left open; the count alone is fixed.
    EXPECT_EQ(TapCentre().size(), 1u);
}

TEST_F(RoomTapTest, AnUnregisteredColliderIsNotTapped) {
    Piece("Stranger", 9, false);
    EXPECT_TRUE(TapCentre().empty());
}

TEST_F(RoomTapTest, OnlyTheFirstTenHitsAreConsidered) {
    std::vector<Tapped*> pieces;
    for (int i = 0; i < 11; ++i) pieces.push_back(Piece(std::string("P").append(std::to_string(i)), 0));
    // The result is ignored here: this tap gets the manager initialised and the frames run before
    // the direct raycast below.
    TapCentre();
    // The eleventh hit has the highest priority but lies past the buffer; the tenth wins.
    auto hits = engine::Physics2D::Get().RaycastAll({0, 0}, {0, 0});
    ASSERT_EQ(hits.size(), 11u);
    // Priorities are handed out by hit index rather than by creation order, so it does not matter
    // how the physics orders overlapping boxes, as long as the next tap meets them in the same
    // order.
    auto owner = [&](size_t i) { return hits[i].collider->gameObject()->GetComponent<Tapped>(); };
    owner(10)->priorityOrder = 100;
    owner(9)->priorityOrder = 50;
    EXPECT_EQ(TapCentre(), (std::vector<std::string>{owner(9)->gameObject()->name()}));
}

// A piece of furniture sets its animators' speeds on its first frame, and a tap fires their touch trigger
// and makes each animated picture hop and settle back.
TEST_F(RoomTapTest, ATappedPieceTriggersItsTouchAndItsPictureHops) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("isTouch", engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("idleFactor", engine::AnimatorControllerParameterType::Float);
    controller->AddParameter("touchFactor", engine::AnimatorControllerParameterType::Float);
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Touch", 0.6f, false);
    controller->AddAnyStateTransition("Touch").When("isTouch");
    controller->AddTransition("Touch", "Idle").ExitTime(1.0f);
    engine::SceneObject* o = scene_->CreateObject("Sofa");
    // A scale other than 1 lets the last check tell a return to the object's own scale from a
    // reset to 1.
    o->transform()->setLocalScale({2, 2, 1});
    auto* collider = o->AddComponent<engine::BoxCollider2D>();
    auto* animator = o->AddComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(controller);
    auto* piece = o->AddComponent<InteractableWithAnim>();
    piece->detectCollider = collider;
    piece->arrAnimators = {animator};
    piece->animIdleSpeed = 0.5f;
    piece->animTouchSpeed = 2.0f;
    manager_->arrInteractableObjects.push_back(piece);
    TapCentre();
    EXPECT_FLOAT_EQ(animator->GetFloat("idleFactor"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("touchFactor"), 2.0f);
    RunFrames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Touch"));
    // The largest departure from 2 over twelve frames is kept, so neither the direction of the hop
    // nor the frame of its peak matters.
    float most = 0.0f;
    for (int f = 0; f < 12; ++f) {
        RunFrames(1);
        most = std::max(most, std::fabs(o->transform()->localScale().x - 2.0f));
    }
    EXPECT_GT(most, 0.05f) << "the picture hops";
    RunSeconds(0.3);  // 0.6 s at touch speed 2
    EXPECT_FLOAT_EQ(o->transform()->localScale().x, 2.0f) << "and settles at its own scale";
}

}  // namespace
