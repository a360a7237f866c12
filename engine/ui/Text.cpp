/*
 * Estimates how text breaks into lines and how large it is. The text is split into styled runs,
 * Layout turns those into glyph boxes and lines, and Measure reduces the lines to one size, which
 * the best-fit search and the preferred sizes use. No layout is cached, so each query repeats this
 * work from the current fields.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

// An unchanged text returns early and so does not mark the layout dirty.
void Text::setText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    SetLayoutDirty();
}

void Text::setFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    SetLayoutDirty();
}

// The label's own style is the base from which rich text tags depart. Without rich text, an empty
// label gives no run at all.
std::vector<TextRun> Text::runs() const {
    TextRun base;
    base.color = color;
    base.size = static_cast<float>(fontSize_);
    base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    if (!supportRichText) {
        base.text = text_;
        return text_.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{base};
    }
    return RichText::Parse(text_, base);
}

std::string Text::plainText() const {
    std::string out;
    for (const TextRun& r : runs()) out += r.text;
    return out;
}

std::vector<Text::Line> Text::Layout(int size, float wrapWidth) const {
    // Run sizes are relative to fontSize, so all are scaled alike: with fontSize 14 measured at
    // 28, a run of size 20 counts as 40.
    float scale = fontSize_ > 0 ? static_cast<float>(size) / static_cast<float>(fontSize_) : 1.0f;
    struct Glyph {
        char c;
        float w, h;
    };
    std::vector<Glyph> glyphs;
    for (const TextRun& r : runs())
        for (char c : r.text) glyphs.push_back({c, r.size * scale * kGlyphWidth, r.size * scale});

    std::vector<Line> out;
    Line cur;
    float lineGap = kLineHeight * lineSpacing;
    float emptyHeight = static_cast<float>(size);
    // A line without glyphs takes the requested size as its height. The line gap is applied once,
    // here: size 20 with lineSpacing 1 gives 20 x 1.15 = 23.
    auto finish = [&] {
        if (cur.height <= 0) cur.height = emptyHeight;
        cur.height *= lineGap;
        out.push_back(cur);
        cur = Line{};
    };
    size_t i = 0;
    while (i < glyphs.size()) {
        if (glyphs[i].c == '\n') {
            finish();
            ++i;
            continue;
        }
        // The next word (with the spaces in front of it).
        size_t j = i;
        float w = 0, h = 0;
        while (j < glyphs.size() && glyphs[j].c == ' ') w += glyphs[j].w, h = std::max(h, glyphs[j].h), ++j;
        while (j < glyphs.size() && glyphs[j].c != ' ' && glyphs[j].c != '\n')
            w += glyphs[j].w, h = std::max(h, glyphs[j].h), ++j;
        bool wrap = wrapWidth > 0 && horizontalOverflow == HorizontalWrapMode::Wrap;
        // A word moves down only when the line already has text, so one wider than the limit stays
        // whole on its own line. At size 10 a glyph is 5 wide: with a limit of 30, "abc" (15) plus
        // " def" (20) exceeds it, and "def" is measured again as 15 without its space. The small
        // tolerance absorbs float rounding.
        if (wrap && !cur.text.empty() && cur.width + w > wrapWidth + 1e-3f) {
            finish();
            while (i < j && glyphs[i].c == ' ') ++i;  // a wrapped line drops its leading spaces
            w = 0;
            h = 0;
            for (size_t k = i; k < j; ++k) w += glyphs[k].w, h = std::max(h, glyphs[k].h);
        }
        for (size_t k = i; k < j; ++k) cur.text += glyphs[k].c;
        cur.width += w;
        cur.height = std::max(cur.height, h);
        i = j;
    }
    // Text ending in a newline gets a last empty line, so "a\n" gives two lines; empty text gives
    // one.
    if (!cur.text.empty() || out.empty() || (!glyphs.empty() && glyphs.back().c == '\n')) finish();
    return out;
}

Vector2 Text::Measure(int size, float wrapWidth) const {
    Vector2 s;
    for (const Line& l : Layout(size, wrapWidth)) {
        s.x = std::max(s.x, l.width);
        s.y += l.height;
    }
    // Layout returns one line even for empty text, which would otherwise give an empty label a
    // height.
    if (text_.empty()) s = Vector2::zero();
    return s;
}

int Text::appliedFontSize() const {
    if (!resizeTextForBestFit) return fontSize_;
    Rect r = rectTransform()->rect();
    int lo = std::min(resizeTextMinSize, resizeTextMaxSize),
        hi = std::max(resizeTextMinSize, resizeTextMaxSize);
    // Tries whole sizes from the largest down, with a full layout for each. The smallest is
    // returned without a test, so the text may still overflow at that size.
    for (int size = hi; size > lo; --size) {
        Vector2 m = Measure(size, r.width);
        if (m.x <= r.width + 1e-3f && m.y <= r.height + 1e-3f) return size;
    }
    return lo;
}

std::vector<std::string> Text::lines() const {
    std::vector<std::string> out;
    for (const Line& l : Layout(appliedFontSize(), rectTransform()->rect().width)) out.push_back(l.text);
    return out;
}

// A wrap width of 0 turns wrapping off, giving the longest line between newlines. The preferred
// sizes use fontSize even when best fit is on.
float Text::preferredWidth() const {
    return Measure(fontSize_, 0).x;
}

// Depends on the current width, so the width must be settled before this is read.
float Text::preferredHeight() const {
    return Measure(fontSize_, rectTransform()->rect().width).y;
}

}  // namespace engine
