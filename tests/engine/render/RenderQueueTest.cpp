/*
 * Checks which renderers a camera draws and in what order. AddSprite places sprites with a given
 * layer and order, and Names runs RenderQueue::Build for the fixture's camera and reduces the
 * result to object names, so the tests can compare whole draw lists. Items come back to front:
 * what is later in the list is drawn over what is earlier. The last test builds a full frame
 * instead and looks at the contents of the items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class RenderQueueTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The position in this list ranks the layers, the first one lying furthest back. The names
        // must be the ones the sprites below use.
        SortingLayer::SetLayers({"Background", "Default", "Front"});
        LoadScene("Main", [](Scene&) {});
        SceneObject* o = E().CreateObject("Main Camera");
        o->setTag("MainCamera");
        // The camera looks along +z from here, so a larger z is farther away, and a sprite at z
        // -20 is behind it.
        o->transform()->setPosition({0, 0, -10});
        cam = o->AddComponent<Camera>();
    }
    SpriteRenderer* AddSprite(const std::string& name, Vector3 pos, const std::string& layer, int order,
                              Transform* parent = nullptr) {
        SceneObject* o = E().CreateObject(name, parent);
        o->transform()->setPosition(pos);
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->sprite = SpriteLibrary::Of(E()).Get("box");
        sr->sortingLayerName = layer;
        sr->sortingOrder = order;
        return sr;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const DrawItem& d : RenderQueue::Build(E(), *cam)) out.push_back(d.objectName);
        return out;
    }
    Camera* cam = nullptr;
};

TEST_F(RenderQueueTest, SortsByLayerThenOrderThenDistance) {
    AddSprite("front", {0, 0, 0}, "Front", -5);
    AddSprite("near", {0, 0, 1}, "Default", 2);
    AddSprite("far", {0, 0, 3}, "Default", 2);
    AddSprite("low", {0, 0, 0}, "Default", 1);
    AddSprite("back", {0, 0, 0}, "Background", 100);
    // The layer outranks the order: "back" comes first despite its 100 and "front" last despite
    // its -5. Within Default, 1 goes before 2. The tie at 2 is settled by distance, the farther
    // first: "far" is 13 units from the camera and "near" 11.
    EXPECT_EQ(Names(), (std::vector<std::string>{"back", "low", "far", "near", "front"}));
}

TEST_F(RenderQueueTest, SkipsHiddenAndCulledRenderers) {
    AddSprite("shown", {0, 0, 0}, "Default", 0);
    AddSprite("offscreen", {50, 0, 0}, "Default", 0);
    AddSprite("disabled", {0, 0, 0}, "Default", 0)->setEnabled(false);
    AddSprite("inactive", {0, 0, 0}, "Default", 0)->gameObject()->SetActive(false);
    AddSprite("culled", {0, 0, 0}, "Default", 0)->gameObject()->setLayer(5);
    AddSprite("behind", {0, 0, -20}, "Default", 0);
    AddSprite("nosprite", {0, 0, 0}, "Default", 0)->sprite = nullptr;
    // Clears bit 5 and leaves the other bits set, so only the object put on layer 5 is masked out.
    // The rest of the dropped sprites each fail for a different reason.
    cam->cullingMask = ~(1 << 5);
    EXPECT_EQ(Names(), (std::vector<std::string>{"shown"}));
}

TEST_F(RenderQueueTest, SortingGroupKeepsMembersTogether) {
    SceneObject* group = E().CreateObject("group");
    auto* sg = group->AddComponent<SortingGroup>();
    sg->sortingOrder = 5;
    // On its own, Front with order 10 would put this sprite above "between". Inside the group
    // those values only rank it against "member-low", and the group's 5 is what competes with the
    // 1 and 7 outside.
    AddSprite("member-high", {0, 0, 0}, "Front", 10, group->transform());
    AddSprite("member-low", {0, 0, 0}, "Default", 0, group->transform());
    AddSprite("between", {0, 0, 0}, "Default", 7);
    AddSprite("under", {0, 0, 0}, "Default", 1);
    // The group sits at Default/5 as a whole; inside, its members keep their own order.
    EXPECT_EQ(Names(), (std::vector<std::string>{"under", "member-low", "member-high", "between"}));
}

TEST_F(RenderQueueTest, FrameCarriesItemsPerCamera) {
    auto* sr = AddSprite("box", {1, 2, 0}, "Default", 0);
    sr->color = Color::red();
    SceneObject* lineObj = E().CreateObject("line");
    auto* line = lineObj->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    E().screen().safeArea = Rect(0, 100, 1080, 1720);

    RenderFrame frame = RenderQueue::BuildFrame(E());
    EXPECT_EQ(frame.screenWidth, 1080);
    EXPECT_EQ(frame.safeArea, Rect(0, 100, 1080, 1720));
    ASSERT_EQ(frame.cameras.size(), 1u);
    const auto& items = frame.cameras[0].items;
    ASSERT_EQ(items.size(), 2u);
    // The two items are told apart by kind, so the test does not depend on which of them is sorted
    // first.
    const DrawItem& box = items[0].kind == DrawItemKind::Sprite ? items[0] : items[1];
    const DrawItem& poly = items[0].kind == DrawItemKind::Line ? items[0] : items[1];
    EXPECT_EQ(box.spriteName, "box");
    // The centre at x 1 less half the width of 1 puts the left edge at 0.5.
    EXPECT_NEAR(box.rect.x, 0.5f, 1e-4f);  // 100 px at 100 px per unit around the centre pivot
    EXPECT_NEAR(box.rect.width, 1.0f, 1e-4f);
    EXPECT_EQ(box.color.g, 0.0f);
    // The whole polyline arrives as one item with its three positions, not as one item per
    // segment.
    EXPECT_EQ(poly.points.size(), 3u);
}

}  // namespace
