/*
 * Splits script lines into words and converts words to numbers and label text. Words and RestAfter
 * must agree on where a word ends, since callers count words with one and cut the raw line with
 * the other. Escape and Unescape are a pair: unescaping an escaped text gives it back.
 */
#include "app/headless/ScriptText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {

std::vector<std::string> ScriptText::Words(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        // A quote counts only at the start of a word, and an unclosed one runs to the end of the
        // line. A pair with nothing between them yields an empty word.
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) close = line.size();
            out.push_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
            out.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return out;
}

std::optional<double> ScriptText::Number(const std::string& word) {
    if (word.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    // The whole word must be consumed, so "5x" is no number. The finite check turns away "inf",
    // "nan" and overflow such as "1e999".
    if (end != word.c_str() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> ScriptText::Integer(const std::string& word) {
    int v = 0;
    // Stricter than Number: from_chars takes no leading blank or plus sign, and reports a value
    // outside the range of int as an error.
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (word.empty() || ec != std::errc() || p != word.data() + word.size()) return std::nullopt;
    return v;
}

std::string ScriptText::RestAfter(const std::string& line, int n) {
    size_t i = 0;
    auto blank = [&](size_t at) { return line[at] == ' ' || line[at] == '\t'; };
    for (int w = 0; w < n; ++w) {
        while (i < line.size() && blank(i)) ++i;
        if (i < line.size() && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            i = close == std::string::npos ? line.size() : close + 1;
        } else {
            while (i < line.size() && !blank(i)) ++i;
        }
    }
    while (i < line.size() && blank(i)) ++i;
    std::string rest = line.substr(i);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
    // Quotes come off only when one pair encloses the whole rest; "a" b "c" keeps all of its
    // quotes.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"' && rest.find('"', 1) == rest.size() - 1)
        rest = rest.substr(1, rest.size() - 2);
    return rest;
}

std::string ScriptText::Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Other pairs such as \t stay as written, and so does a lone backslash at the end. The
        // increment below consumes the second character, so a doubled backslash before an n gives
        // a backslash and an n, not a line break.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out += text[++i] == 'n' ? '\n' : '\\';
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string ScriptText::Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

// Cuts at blanks without regard to quotes, so a quoted last word with a space in it loses only its
// last piece. A line of one word becomes empty.
std::string ScriptText::WithoutLastWord(const std::string& line) {
    std::string s = line;
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    while (!s.empty() && s.back() != ' ' && s.back() != '\t') s.pop_back();
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

bool ScriptText::LastWordFollowsQuote(const std::string& line) {
    std::string before = WithoutLastWord(line);
    return !before.empty() && before.back() == '"';
}

}  // namespace app
