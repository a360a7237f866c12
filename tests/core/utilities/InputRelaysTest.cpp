/*
 * Checks two input relays and the editor's name tables. The pointer relay is driven by simulated
 * screen input and the mouse relay by direct calls, while the tables are filled from text or from
 * a flat value list and then queried by number.
 */
#include <gtest/gtest.h>

#include "core/utilities/input/InputHandler.h"
#include "core/utilities/input/JE_LoadedData0.h"
#include "core/utilities/input/OnMouseDownEvent.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Parvand::Editor::JE_LoadedData0;
using Parvand::Editor::JE_LoadedData2;

class InputRelaysTest : public uitest::UiTest {};

TEST_F(InputRelaysTest, PointerRelayReachesSubscribersInOrder) {
    auto* canvas = MakeCanvas("Canvas");
    auto* area = MakeImage(canvas->gameObject(), "Touch", {0, 0}, {400, 400})->gameObject();
    auto* relay = area->AddComponent<Quillo::InputHandler>();
    std::vector<std::string> seen;
    relay->pointerDownAction.Add([&](engine::PointerEventData&) { seen.push_back("first"); });
    relay->pointerDownAction.Add([&](engine::PointerEventData&) { seen.push_back("second"); });
    int drags = 0, ups = 0;
    relay->dragAction.Add([&](engine::PointerEventData&) { ++drags; });
    relay->pointerUpAction.Add([&](engine::PointerEventData&) { ++ups; });
    // One drag is one press, several moves and one release, so each down subscriber runs once and
    // the up counter stops at 1.
    Ui().DragScreen({540, 960}, {600, 1000}, 4);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    EXPECT_GT(drags, 0);
    EXPECT_EQ(ups, 1);
    relay->Toggle(false);
    Ui().ClickAt({540, 960});
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(InputRelaysTest, MouseRelayKeepsOneCallback) {
    auto* relay = E().CreateObject("Collider")->AddComponent<Parvand::Utils::OnMouseDownEvent>();
    int a = 0, b = 0;
    relay->AddListener([&] { ++a; });
    // This replaces the first callback, so the two calls below both land in b and a stays 0.
    relay->AddListener([&] { ++b; });
    relay->MouseDown();
    relay->OnMouseDown();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
}

TEST(EditorNameTables, QuotedTokensAndValuePairs) {
    JE_LoadedData0 data;
    // Keys 12 and 8 survive; "name" is not a number, and 7 is dropped although its key is numeric.
    data.LoadListValidName(
        "{\"12\": \"sounds/a/b\", \"name\": \"texture/x\", \"7\": \"junk\", \"8\": \"clips\"}");
    ASSERT_EQ(data.listValidName.size(), 2u);
    auto rec = data.GetValidName(12);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->content, "sounds/a/b");
    EXPECT_EQ(rec->GetFolder(), "sounds/a");
    // The first segment is dropped and the rest joined by underscores, so sounds/a/b gives a_b.
    EXPECT_EQ(rec->GetFileName(), "a_b");
    EXPECT_EQ(data.GetValidName(8)->content, "clips");
    EXPECT_FALSE(data.GetValidName(7));

    // Values are read as number and path pairs, and the number may be an integer or numeric text.
    data.versions.native = {3LL, std::string("audio/x"), std::string("5"), std::string("data/y/z/w"), 9LL};
    data.LoadListRawName();
    ASSERT_EQ(data.listRawName.size(), 2u);  // the odd last value is ignored
    EXPECT_EQ(data.GetRawName(5)->content, "data/y/z/w");
    EXPECT_EQ(data.GetRawName(3)->GetFileName(), "x");

    // Without a slash the whole text is the folder and the file name is empty.
    JE_LoadedData2 flat{1, "plain"};
    EXPECT_EQ(flat.GetFolder(), "plain");
    EXPECT_EQ(flat.GetFileName(), "");
}

}  // namespace
