#include <gtest/gtest.h>

#include <cmath>

#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintPointer.h"
#include "engine/paint/PaintableSprite.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class PaintTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("paint", [](Scene&) {});
    }
    // A canvas object with a paintable texture (transparent white base) and a counter of what differs.
    SceneObject* Canvas(int w, int h) {
        SceneObject* o = E().CreateObject("Canvas");
        auto* pt = o->AddComponent<PaintableTexture>();
        pt->baseColor = Color(1, 1, 1, 0);
        pt->Create(w, h);
        o->AddComponent<ChangeCounter>()->setReferenceColor(Color(1, 1, 1, 0));
        return o;
    }
    // A 400 x 200 pixel sprite (4 x 2 units) at the origin, seen by a camera 10 units high.
    SceneObject* SpriteCanvas() {
        SceneObject* cam = E().CreateObject("Camera");
        cam->setTag("MainCamera");
        cam->transform()->setPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        SceneObject* o = E().CreateObject("Sheet");
        auto sprite = std::make_shared<Sprite>("sheet", Vector2{400, 200}, 100.0f);
        o->AddComponent<SpriteRenderer>()->sprite = sprite;
        return o;
    }
};

TEST_F(PaintTest, AFastStrokePaintsAConnectedBandAndTheCounterFollowsIt) {
    SceneObject* o = Canvas(300, 100);
    auto* pt = o->GetComponent<PaintableTexture>();
    auto* counter = o->GetComponent<ChangeCounter>();
    PaintBrush brush;
    brush.size = 10;
    EXPECT_EQ(counter->Total(), 300 * 100);
    EXPECT_EQ(counter->Count(), 0);
    // One stroke from two far-apart pointer samples.
    ASSERT_TRUE(pt->PaintLine({20, 50}, {280, 50}, brush));
    for (int x = 20; x < 280; ++x) ASSERT_EQ(pt->texture()->GetPixel32(x, 50).a, 255) << x;
    // Expected area: a 260 x 10 band with two half-disc ends; within one brush edge (the outline).
    float area = 260.0f * 10.0f + Mathf::PI * 25.0f;
    float edge = 2.0f * 260.0f + 2.0f * Mathf::PI * 5.0f;
    EXPECT_NEAR(static_cast<float>(counter->Count()), area, edge);
    int painted = counter->Count();
    counter->MarkForFreshRead();
    EXPECT_EQ(counter->Count(), painted);                            // kept count equals a recount
    EXPECT_FALSE(pt->PaintLine({std::nanf(""), 0}, {1, 1}, brush));  // a broken pointer sample paints nothing
    EXPECT_EQ(counter->Count(), painted);
    // The erase brush over the same band brings the ratio back.
    brush.erase = true;
    brush.size = 12;
    pt->PaintLine({20, 50}, {280, 50}, brush);
    EXPECT_FLOAT_EQ(counter->Ratio(), 0.0f);
}

TEST_F(PaintTest, SoftOverlappingStrokesKeepTheCountOfARecount) {
    SceneObject* o = Canvas(128, 128);
    auto* pt = o->GetComponent<PaintableTexture>();
    auto* counter = o->GetComponent<ChangeCounter>();
    counter->tolerance = 20;
    PaintBrush brush;
    brush.size = 23;
    brush.hardness = 0.3f;
    brush.color = Color(0.2f, 0.6f, 1.0f, 1.0f);
    for (int i = 0; i < 40; ++i) {
        Vector2 a(static_cast<float>((i * 37) % 140) - 6, static_cast<float>((i * 53) % 140) - 6);
        Vector2 b(static_cast<float>((i * 71) % 140) - 6, static_cast<float>((i * 29) % 140) - 6);
        brush.erase = i % 5 == 4;
        pt->PaintLine(a, b, brush);
    }
    int kept = counter->Count();
    counter->MarkForFreshRead();
    EXPECT_EQ(counter->Count(), kept);
    // A new reference colour recounts; clearing to the reference leaves nothing changed.
    counter->setReferenceColor(Color::white());
    pt->baseColor = Color::white();
    pt->Clear();
    EXPECT_EQ(counter->Count(), 0);
}

TEST_F(PaintTest, ASimulatedFingerPaintsEnabledSpritesOnlyAndRaisesModified) {
    SceneObject* o = SpriteCanvas();
    auto* ps = o->AddComponent<PaintableSprite>();
    ps->Activate();
    ASSERT_NE(ps->paintableTexture(), nullptr);
    auto* pt = ps->paintableTexture();
    EXPECT_EQ(pt->texture()->width(), 400);
    pt->baseColor = Color(1, 1, 1, 0);
    pt->Clear();
    auto* counter = o->AddComponent<ChangeCounter>();
    counter->setReferenceColor(Color(1, 1, 1, 0));
    int modified = 0, previews = 0;
    pt->OnModified.Add([&](bool preview) { (preview ? previews : modified)++; });
    EXPECT_EQ(o->GetComponent<SpriteRenderer>()->sprite->texture, pt->texture());  // drawn from the texture

    SceneObject* tool = E().CreateObject("Pen");
    auto* pointer = tool->AddComponent<PaintPointer>();
    pointer->brush.size = 20;
    // Screen 1080 x 1920, 10 units high: 192 pixels per unit. Across the sheet's middle row.
    pointer->PressOrMove(7, {540 - 192, 960});
    pointer->PressOrMove(7, {540 + 192, 960});
    pointer->Release(7);
    EXPECT_GE(modified, 1);
    // 200 texture pixels long and 20 wide.
    EXPECT_NEAR(static_cast<float>(counter->Count()), 200.0f * 20.0f + Mathf::PI * 100.0f, 2.0f * 230.0f);
    EXPECT_EQ(pt->texture()->GetPixel32(200, 100).a, 255);

    // Disabled, the sprite takes no strokes; a pointer far off it paints nothing either.
    int before = counter->Count();
    ps->setEnabled(false);
    pointer->PressOrMove(7, {540, 900});
    pointer->PressOrMove(7, {540, 1020});
    pointer->Release(7);
    ps->setEnabled(true);
    pointer->PressOrMove(8, {10, 10});
    EXPECT_FALSE(pointer->lastChanged());
    EXPECT_EQ(counter->Count(), before);
}

TEST_F(PaintTest, ScratchCardClearsAtOnceReinitialisesAndReportsOnlyChangingUpdates) {
    SceneObject* o = SpriteCanvas();
    o->GetComponent<SpriteRenderer>()->sprite->color = Color(0.5f, 0.4f, 0.3f, 1);
    auto* card = o->AddComponent<ScratchCard>();
    SceneObject* finger = E().CreateObject("Finger");
    card->objectMove = finger;
    card->brushSize = 30;
    EXPECT_FLOAT_EQ(card->RevealedRatio(), 0.0f);

    finger->transform()->setPosition({-1, 0, 0});
    EXPECT_TRUE(card->UpdateCard(true));
    EXPECT_TRUE(card->IsScratched());
    EXPECT_FALSE(card->UpdateCard(true));  // not moved: nothing more to scratch
    finger->transform()->setPosition({1, 0, 0});
    EXPECT_FALSE(card->UpdateCard(false));  // not held
    EXPECT_TRUE(card->UpdateCard(true));
    float part = card->RevealedRatio();
    EXPECT_GT(part, 0.0f);
    EXPECT_LT(part, 0.2f);

    card->ClearInstantly();
    EXPECT_FLOAT_EQ(card->RevealedRatio(), 1.0f);
    card->Init();
    EXPECT_FLOAT_EQ(card->RevealedRatio(), 0.0f);
    EXPECT_EQ(card->layer()->GetPixel32(10, 10), Color32::From(Color(0.5f, 0.4f, 0.3f, 1)));

    // Restore mode puts scratched pixels back.
    finger->transform()->setPosition({0, 0, 0});
    card->UpdateCard(true);
    card->UpdateCard(false);
    card->mode = ScratchMode::Restore;
    card->UpdateCard(true);
    EXPECT_FLOAT_EQ(card->RevealedRatio(), 0.0f);

    // The holder's texture switch recolours the layer but keeps what is scratched off.
    auto* holder = o->AddComponent<ScratchCardManager>();
    holder->Card = card;
    card->mode = ScratchMode::Erase;
    card->UpdateCard(false);
    card->UpdateCard(true);
    float scratched = card->RevealedRatio();
    auto look = std::make_shared<Texture2D>(4, 4, Color::green(), "look");
    holder->SetMaterialTexture(look);
    EXPECT_EQ(holder->material->GetTexture("_MainTex"), "look");
    EXPECT_EQ(card->layer()->GetPixel32(10, 10).g, 255);
    EXPECT_FLOAT_EQ(card->RevealedRatio(), scratched);
}

}  // namespace
