/*
 * Builds small UI scenes around two effect components and checks what they add to the canvas draw
 * list. The scene is set up first, two frames run, and the commands belonging to one object are
 * then picked out by its name. Their corners and clip rectangles are compared with the 400 x 200
 * box the effect was given.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/desktop/CanvasDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shader.h"
#include "hub/ui/kit/effects/UIAudioSpectrumController.h"
#include "hub/ui/kit/transitions/UIScrollingRotating.h"
#include "tests/support/EngineFixture.h"

namespace {

using desktop::CanvasDrawList;
using desktop::UiDrawCommand;

class ShaderLooksTest : public testsupport::EngineTest {
protected:
    // Each call makes a canvas of its own, so the boxes of one scene do not share a parent. The
    // 400 x 200 size is what the later width checks are measured against.
    engine::SceneObject* Box(engine::Scene& s, const char* name) {
        engine::SceneObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject* o = canvas->CreateChild(name);
        o->AddComponent<engine::RectTransform>()->setSizeDelta({400, 200});
        return o;
    }
    // Builds the draw list afresh and keeps its order. Objects are matched by name alone, so two
    // with the same name would be counted together.
    std::vector<UiDrawCommand> Parts(const std::string& name) {
        std::vector<UiDrawCommand> parts;
        for (const UiDrawCommand& c : CanvasDrawList::Build(E()))
            if (c.objectName == name) parts.push_back(c);
        return parts;
    }
};

TEST_F(ShaderLooksTest, TheSpectrumDrawsAGridOfCellsAndThePatternATurnedClippedTiling) {
    LoadScene("ui", [this](engine::Scene& s) {
        engine::SceneObject* bars = Box(s, "Bars");
        bars->AddComponent<engine::Image>();
        auto* spectrum = bars->AddComponent<UIAudioSpectrumController>();
        spectrum->columnCount = 4;
        spectrum->rowCount = 3;
        // Empty cells are drawn at full opacity, so the count of 12 does not hang on which cells
        // are lit.
        spectrum->emptyCellOpacity = 1.0f;
        spectrum->UpdateMaterial();
        engine::SceneObject* pattern = Box(s, "Pattern");
        pattern->AddComponent<engine::RawImage>();
        pattern->AddComponent<BosKE::UI::UIScrollingRotating>();
    });
    RunFrames(2);
    std::vector<UiDrawCommand> cells = Parts("Bars");
    ASSERT_EQ(cells.size(), 12u);  // 4 columns of 3 cells, lit or empty
    std::set<float> columns;
    for (const auto& c : cells) {
        // Rounding the left edge lets cells of one column fall together despite small float
        // differences.
        columns.insert(std::round(c.corners[0].x));
        // 400 / 4 = 100 would be a column's full width, so anything narrower leaves a gap.
        EXPECT_LT(c.corners[2].x - c.corners[0].x, 100.0f);  // gaps between the cells
    }
    EXPECT_EQ(columns.size(), 4u);

    std::vector<UiDrawCommand> tiles = Parts("Pattern");
    ASSERT_GT(tiles.size(), 25u);  // 5 x 5 repeats and the ring the turn uncovers
    for (const auto& t : tiles) {
        EXPECT_TRUE(t.clipped);
        // The clip keeps the box's own width although the tiles are turned and reach beyond it.
        EXPECT_NEAR(t.clip.width, 400.0f, 1e-3f);
    }
}

}  // namespace
