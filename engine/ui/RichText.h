#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A piece of text drawn in one style.
struct TextRun {
    std::string text;
    Color color = Color::white();
    float size = 14.0f;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun& o) const {
        return text == o.text && color == o.color && size == o.size && bold == o.bold && italic == o.italic;
    }
};

// Parses the simple rich-text tags of labels: <b>, <i>, <color=#RRGGBB[AA]> or <color=name>,
// <size=N> (also N% of the base size), their closing tags, and <br> (a line break). Tags nest; a tag left
// open applies to the end of the text. A tag that is unknown, malformed or closes nothing is kept as
// literal text.
class RichText {
public:
    static std::vector<TextRun> Parse(const std::string& text, const TextRun& baseStyle);
    // The text without its tags (<br> becomes a line break).
    static std::string Strip(const std::string& text);
};

}  // namespace engine
