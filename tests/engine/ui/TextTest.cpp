/*
 * Checks the rich text parser on its own and then the Text component that measures, wraps and
 * auto-sizes its content. The parser turns a string and a base style into runs of equally styled
 * text, and leaves tags it cannot use in the text. The component tests count glyphs of the plain
 * text, so tags must not add to the width.
 */
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

TEST(RichTextTest, ParsesTagsIntoRuns) {
    TextRun base;
    base.size = 20;
    base.color = Color::white();
    struct Case {
        const char* input;
        // Each run lists its text, colour, size, bold and italic. A line break or a rejected tag
        // does not split a run, so such inputs expect a single one.
        std::vector<TextRun> runs;
    };
    const Color red = Color::FromBytes(255, 0, 0);
    const Case cases[] = {
        {"plain", {{"plain", Color::white(), 20, false, false}}},
        {"a<b>b</b>c",
         {{"a", Color::white(), 20, false, false},
          {"b", Color::white(), 20, true, false},
          {"c", Color::white(), 20, false, false}}},
        {"<color=#FF0000>x<size=30>y</size></color>z",
         {{"x", red, 20, false, false},
          {"y", red, 30, false, false},
          {"z", Color::white(), 20, false, false}}},
        {"<color=red><i>open", {{"open", Color::red(), 20, false, true}}},  // open tags run to the end
        {"one<br>two", {{"one\ntwo", Color::white(), 20, false, false}}},
        {"<size=50%>half", {{"half", Color::white(), 10, false, false}}},
        // Unknown, malformed and unmatched tags stay as text.
        {"<u>x</b>", {{"<u>x</b>", Color::white(), 20, false, false}}},
        {"<color=#GG0000>y", {{"<color=#GG0000>y", Color::white(), 20, false, false}}},
        {"a < b <size=>", {{"a < b <size=>", Color::white(), 20, false, false}}},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.input, base), c.runs) << c.input;
    // Stripping keeps the line break as a newline, and the colour tag may carry eight hex digits.
    EXPECT_EQ(RichText::Strip("<b>Hi</b><br><color=#00FF00AA>there</color>"), "Hi\nthere");
}

class TextTest : public UiTest {};

TEST_F(TextTest, MeasuresWrapsAndAutoSizes) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* label =
        MakeRect(canvas->gameObject(), "Label", {0, 0}, {150, 60})->gameObject()->AddComponent<Text>();
    label->setFontSize(20);
    label->setText("<b>hello</b> world");
    EXPECT_EQ(label->plainText(), "hello world");
    // The 11 glyphs are those of the plain text, and the bold ones count the same as the rest.
    EXPECT_NEAR(label->preferredWidth(), 11 * 20 * Text::kGlyphWidth, 1e-3f);
    // 150 px holds 15 glyphs of size 20: "hello world again" wraps before "again".
    label->setText("hello world again");
    // All 17 glyphs would not fit, and the space at the break belongs to neither line.
    EXPECT_EQ(label->lines(), (std::vector<std::string>{"hello world", "again"}));
    // Auto size picks the largest size whose wrapped lines fit the 150 x 60 rectangle.
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 10;
    label->resizeTextMaxSize = 40;
    int size = label->appliedFontSize();
    EXPECT_GE(size, 10);
    EXPECT_LE(label->Measure(size, 150).y, 60.0f);
    // One size up must be too tall, which shows that the search stopped because of the height and
    // not at the maximum of 40.
    EXPECT_GT(label->Measure(size + 1, 150).y, 60.0f);
    // Best fit is still on, so this also covers auto-sizing with no text to measure.
    label->setText("");
    EXPECT_EQ(label->preferredWidth(), 0.0f);
}

}  // namespace
}  // namespace uitest
