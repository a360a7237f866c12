#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A label. Headless text has no font files: sizes are estimated from the character count (each glyph
// is kGlyphWidth x its font size wide, each line kLineHeight x the largest font size of the line tall).
class Text : public Graphic, public ILayoutElement {
public:
    static constexpr float kGlyphWidth = 0.5f;
    static constexpr float kLineHeight = 1.15f;

    const std::string& text() const { return text_; }
    void setText(std::string value);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    std::string font = "Default";
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;

    // Auto size: the largest size between min and max that fits the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The styled pieces (one plain run without rich text).
    std::vector<TextRun> runs() const;
    // The text without tags.
    std::string plainText() const;
    // The size the text is shown at (the best fit when auto size is on, else fontSize).
    int appliedFontSize() const;
    // The lines as laid out in the current rectangle at the applied size.
    std::vector<std::string> lines() const;

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }

    // Size of the text at a font size, wrapped at a width (no wrapping when width <= 0).
    Vector2 Measure(int size, float wrapWidth) const;

private:
    struct Line {
        std::string text;
        float width = 0;
        float height = 0;
    };
    std::vector<Line> Layout(int size, float wrapWidth) const;

    std::string text_;
    int fontSize_ = 14;
};

}  // namespace engine
