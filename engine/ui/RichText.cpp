/*
 * Turns tagged label text into styled runs in one left-to-right pass. The scanner splits the text
 * into plain stretches and tags. A recognised tag only changes the style state (two depth counters
 * and two stacks) or adds a line break, and the style is read from that state when text is
 * emitted. ParseColor and ParseSize judge the tag values, and a rejected tag ends up at one place
 * that emits it as literal text. Strip runs the same pass and keeps only the text of the runs.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "engine/core/AsciiLower.h"

namespace engine {

namespace {

// Removes one pair of matching quotes, so "red" and 'red' both give red, while an unmatched quote
// stays in. The result is a view into the argument and must not outlive it.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool ParseColor(std::string_view value, Color& out) {
    std::string v = AsciiLower(Unquote(value));
    // The length test admits only # followed by six or eight characters, whatever else
    // TryParseHtml accepts. Use `out` only when the result is true.
    if (!v.empty() && v[0] == '#')
        return Color::TryParseHtml(v.c_str(), out) && (v.size() == 7 || v.size() == 9);
    static const std::pair<const char*, Color> kNamed[] = {{"red", Color::red()},
                                                           {"green", Color(0, 0.5f, 0)},
                                                           {"blue", Color::blue()},
                                                           {"white", Color::white()},
                                                           {"black", Color::black()},
                                                           {"yellow", Color(1, 1, 0)},
                                                           {"orange", Color(1, 0.65f, 0)},
                                                           {"cyan", Color(0, 1, 1)},
                                                           {"magenta", Color(1, 0, 1)},
                                                           {"grey", Color::gray()},
                                                           {"gray", Color::gray()},
                                                           {"lime", Color(0, 1, 0)},
                                                           {"purple", Color(0.5f, 0, 0.5f)},
                                                           {"brown", Color(0.65f, 0.16f, 0.16f)}};
    for (auto& [name, c] : kNamed)
        if (v == name) {
            out = c;
            return true;
        }
    return false;
}

// With a base of 14, "150%" gives 21, while "20" and "20px" both give 20.
bool ParseSize(std::string_view value, float base, float& out) {
    std::string v(Unquote(value));
    bool percent = !v.empty() && v.back() == '%';
    if (percent) v.pop_back();
    if (v.size() > 2 && v.compare(v.size() - 2, 2, "px") == 0) v.resize(v.size() - 2);
    if (v.empty()) return false;
    char* end = nullptr;
    float n = std::strtof(v.c_str(), &end);
    // The number must use up the whole string, so "12abc" fails, as do zero and negative sizes.
    if (end != v.c_str() + v.size() || n <= 0) return false;
    out = percent ? base * n / 100.0f : n;
    return true;
}

// Bold and italic only need a depth, but colours and sizes need stacks so that a closing tag
// brings back the enclosing value. The four are independent, so tags of different kinds may
// overlap: after <b><i></b> the text is still italic.
struct ParseState {
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

}  // namespace

std::vector<TextRun> RichText::Parse(const std::string& text, const TextRun& base) {
    std::vector<TextRun> runs;
    ParseState st;
    auto style = [&] {
        TextRun r;
        r.color = st.colors.empty() ? base.color : st.colors.back();
        r.size = st.sizes.empty() ? base.size : st.sizes.back();
        r.bold = base.bold || st.bold > 0;
        r.italic = base.italic || st.italic > 0;
        return r;
    };
    // Text in the same style as the last run is appended to it, so "a<b></b>c" gives one run "ac"
    // and literal pieces of a rejected tag join their surroundings.
    auto emit = [&](std::string_view s) {
        if (s.empty()) return;
        TextRun r = style();
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.color == r.color && last.size == r.size && last.bold == r.bold &&
                last.italic == r.italic) {
                last.text += s;
                return;
            }
        }
        r.text = std::string(s);
        runs.push_back(std::move(r));
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            size_t next = text.find('<', i);
            if (next == std::string::npos) next = text.size();
            emit(std::string_view(text).substr(i, next - i));
            i = next;
            continue;
        }
        size_t close = text.find('>', i + 1);
        size_t nextOpen = text.find('<', i + 1);
        // A second '<' before the next '>' means this one opens no tag. In "<<b>x" the first '<'
        // is emitted alone and the scan resumes at the second, which is then read as a tag.
        if (close == std::string::npos || (nextOpen != std::string::npos && nextOpen < close)) {
            emit("<");  // not a tag
            ++i;
            continue;
        }
        std::string_view body = std::string_view(text).substr(i + 1, close - i - 1);
        bool closing = !body.empty() && body[0] == '/';
        if (closing) body.remove_prefix(1);
        std::string_view value;
        std::string_view name = body;
        if (size_t eq = body.find('='); eq != std::string_view::npos) {
            name = body.substr(0, eq);
            value = body.substr(eq + 1);
        }
        std::string key = AsciiLower(name);
        bool ok = false;
        if (key == "br" || key == "br/") {
            ok = value.empty();
            if (ok) emit("\n");
        } else if ((key == "b" || key == "i") && value.empty()) {
            // A closing tag with nothing open is refused, so the depth never drops below zero.
            int& depth = key == "b" ? st.bold : st.italic;
            ok = !closing || depth > 0;
            if (ok) depth += closing ? -1 : 1;
        } else if (key == "color") {
            Color c;
            if (!closing) {
                ok = ParseColor(value, c);
                if (ok) st.colors.push_back(c);
            } else {
                ok = value.empty() && !st.colors.empty();
                if (ok) st.colors.pop_back();
            }
        } else if (key == "size") {
            float sz = 0;
            if (!closing) {
                // Percentages refer to the base style and not to the enclosing size: with a base
                // of 14, a 50% tag inside another 50% tag still gives 7.
                ok = ParseSize(value, base.size, sz);
                if (ok) st.sizes.push_back(sz);
            } else {
                ok = value.empty() && !st.sizes.empty();
                if (ok) st.sizes.pop_back();
            }
        }
        if (!ok) emit(std::string_view(text).substr(i, close - i + 1));
        i = close + 1;
    }
    return runs;
}

std::string RichText::Strip(const std::string& text) {
    std::string out;
    for (const TextRun& r : Parse(text, TextRun{})) out += r.text;
    return out;
}

}  // namespace engine
