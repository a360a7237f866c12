#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utilities/input/InputHandler.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/satisfying/toilet_picking/CollideHandler.h"
#include "minigames/satisfying/toilet_picking/DraggableObject.h"
#include "minigames/satisfying/toilet_picking/Guest.h"
#include "minigames/satisfying/toilet_picking/InteractManager.h"
#include "minigames/satisfying/toilet_picking/Toilet.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace tp = Quillo::Minigame::ToiletPicking;
using engine::Vector3;

// The board's pointer side on its own: overlapping pieces under one point, a camera of ten units' height.
class ToiletBoardInputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Board", [](engine::Scene&) {});
        camera = AddOrthographicMainCamera(5);
        engine::SceneObject* obj = E().CreateObject("InteractManager");
        handler = obj->AddComponent<tp::CollideHandler>();
        handler->whatIsInteractable = 1 << tp::CollideHandler::kInteractableLayer;
        handler->whatIsBroken = 1 << tp::CollideHandler::kBrokenLayer;
        handler->Init();
    }
    // An object with a 2 x 2 trigger area on a layer.
    engine::SceneObject* Piece(const std::string& name, Vector3 at,
                               int layer = tp::CollideHandler::kInteractableLayer) {
        engine::SceneObject* o = E().CreateObject(name);
        o->transform()->setPosition(at);
        o->setLayer(layer);
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->setIsTrigger(true);
        box->setSize({2, 2});
        return o;
    }
    tp::DraggableObject* Draggable(const std::string& name, Vector3 at,
                                   int layer = tp::CollideHandler::kInteractableLayer) {
        engine::SceneObject* o = Piece(name, at, layer);
        auto* d = o->AddComponent<tp::DraggableObject>();
        d->detectCollider = o->GetComponent<engine::BoxCollider2D>();
        handler->AddDragObject(d->detectCollider.get(), d);
        return d;
    }
    void PointAt(Vector3 world) {
        engine::Input::Of(E()).InjectPointerMove(-1, camera->WorldToScreenPoint(world).xy());  // the mouse
    }
    engine::Camera* camera = nullptr;
    tp::CollideHandler* handler = nullptr;
};

TEST_F(ToiletBoardInputTest, EachScanAnswersTheCandidateNearestThePointerOnItsOwnLayer) {
    tp::DraggableObject* far = Draggable("Far", {0.6f, 0.6f, 0});
    tp::DraggableObject* near = Draggable("Near", {0.3f, 0, 5});  // the distance leaves z out
    tp::DraggableObject* tieA = Draggable("TieA", {5, 0.3f, 0});  // equally near: the earlier hit stays
    tp::DraggableObject* tieB = Draggable("TieB", {5, -0.3f, 0});
    Draggable("OtherLayer", {0.1f, 0, 0}, tp::CollideHandler::kBrokenLayer);
    Piece("Unregistered", {0.05f, 0, 0});
    // Guests: the player's are not NPCs to remove.
    engine::SceneObject* playerObj = Piece("Player", {-4.9f, 0, 0});
    playerObj->AddComponent<tp::GuestPlayer>()->typeGuest = tp::TypeGuest::Player;
    engine::SceneObject* npcObj = Piece("Npc", {-4.5f, 0, 0});
    auto* npc = npcObj->AddComponent<tp::GuestNpc>();
    npc->typeGuest = tp::TypeGuest::Npc;
    // A toilet is tapped through the broken-layer area of its child, whatever its status.
    engine::SceneObject* toiletObj = E().CreateObject("Toilet");
    toiletObj->transform()->setPosition({0, 3.5f, 0});
    auto* toilet = toiletObj->AddComponent<tp::Toilet>();
    engine::SceneObject* area = Piece("BrokenArea", {0, 3.5f, 0}, tp::CollideHandler::kBrokenLayer);
    area->transform()->SetParent(toiletObj->transform(), true);
    RunFrames(2);

    tp::DraggableObject* d = nullptr;
    EXPECT_TRUE(handler->ScanDraggableObject({0, 0, 0}, d));
    EXPECT_EQ(d, near);
    EXPECT_TRUE(handler->ScanDraggableObject({5, 0, 0}, d));
    EXPECT_EQ(d, tieA);
    EXPECT_FALSE(handler->ScanDraggableObject({0, -3.5f, 0}, d));  // nothing there
    EXPECT_EQ(d, nullptr);
    // Through the pointer.
    PointAt({0.6f, 0.9f, 0});
    EXPECT_TRUE(handler->ScanDraggableObject(d));
    EXPECT_EQ(d, far);

    tp::Guest* g = nullptr;
    EXPECT_TRUE(handler->ScanGuest({-4.9f, 0, 0}, g));
    EXPECT_EQ(g, npc);
    tp::Toilet* t = nullptr;
    EXPECT_TRUE(handler->ScanBrokenToilet({0, 3.5f, 0}, t));
    EXPECT_EQ(t, toilet);
    EXPECT_FALSE(handler->ScanBrokenToilet({0, 0, 0}, t));

    // A collider is registered once; a second draggable for it is ignored until it is removed.
    handler->AddDragObject(near->detectCollider.get(), tieB);
    EXPECT_TRUE(handler->ScanDraggableObject({0.3f, 0, 0}, d));
    EXPECT_EQ(d, near);
    handler->RemoveDragObject(near->detectCollider.get());
    EXPECT_TRUE(handler->ScanDraggableObject({0.3f, 0, 0}, d));
    EXPECT_EQ(d, far);
}

TEST_F(ToiletBoardInputTest, AScanSeesNoMoreHitsThanItsBuffer) {
    EXPECT_EQ(handler->HitBufferSize(), 10u);
    // Eleven draggables at one point: the buffer keeps the first ten hits, so the nearest, made last, is
    // never a candidate.
    for (int i = 0; i < 10; ++i) Draggable("Stack" + std::to_string(i), {0.5f, 0, 0});
    tp::DraggableObject* nearest = Draggable("Nearest", {0, 0, 0});
    RunFrames(2);
    tp::DraggableObject* d = nullptr;
    ASSERT_TRUE(handler->ScanDraggableObject({0, 0, 0}, d));
    EXPECT_NE(d, nearest);
    handler->numberOfRayHit = 11;
    handler->Init();  // empty maps again: registrations follow
    EXPECT_FALSE(handler->ScanDraggableObject({0, 0, 0}, d));
    handler->AddDragObject(nearest->detectCollider.get(), nearest);
    ASSERT_TRUE(handler->ScanDraggableObject({0, 0, 0}, d));
    EXPECT_EQ(d, nearest);
}

// A press picks, a drag pulls toward the pointer plus the offset by deltaTime × 60 of the way (at most all
// of it), a release lets go; the input object is what switches the board's input.
TEST_F(ToiletBoardInputTest, APressPicksADragPullsAndAReleaseLetsGoThroughTheInputObject) {
    engine::SceneObject* relay = E().CreateObject("BoardInput");
    auto* input = relay->AddComponent<Quillo::InputHandler>();
    auto* interact = handler->gameObject()->AddComponent<tp::InteractManager>();
    interact->inputHandler = input;
    interact->collideHandler = handler;
    interact->dragObjectOffset = {0, 1, 0};
    input->Toggle(false);
    interact->Init();
    interact->Init();  // a second start connects nothing twice
    EXPECT_TRUE(relay->activeSelf());
    EXPECT_TRUE(interact->IsInputOn());
    tp::DraggableObject* guest = Draggable("Guest", {0, 0, 0});
    int selects = 0, deselects = 0;
    guest->OnSelect.Add([&] { ++selects; });
    guest->OnDeselect.Add([&] { ++deselects; });
    RunFrames(2);

    engine::PointerEventData e;
    PointAt({3, 3, 0});  // over nothing
    input->OnPointerDown(e);
    EXPECT_TRUE(interact->isTouching);
    EXPECT_FALSE(interact->selectedObject);
    input->OnDrag(e);
    EXPECT_EQ(guest->transform()->position(), Vector3(0, 0, 0));
    input->OnPointerUp(e);
    EXPECT_FALSE(interact->isTouching);

    PointAt({0.2f, 0, 0});
    input->OnPointerDown(e);
    EXPECT_EQ(interact->selectedObject.get(), guest);
    EXPECT_EQ(selects, 1);
    E().RunFrames(1, 1.0 / 120.0);  // half of the way
    PointAt({2, 0, 0});
    input->OnDrag(e);
    EXPECT_NEAR(guest->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(guest->transform()->position().y, 0.5f, 1e-4f);
    E().RunFrames(1, 1.0 / 30.0);  // twice the way, held to all of it
    input->OnDrag(e);
    EXPECT_NEAR(guest->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(guest->transform()->position().y, 1.0f, 1e-4f);
    input->OnPointerUp(e);
    EXPECT_EQ(deselects, 1);
    EXPECT_FALSE(interact->selectedObject);
    EXPECT_FALSE(interact->isTouching);

    interact->ToggleInputHandler(false);
    EXPECT_FALSE(relay->activeSelf());
    EXPECT_FALSE(interact->IsInputOn());
}

}  // namespace
