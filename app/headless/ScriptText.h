#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// The text forms of a play-script line: words (double quotes keep spaces), numbers and the rest of a line.
struct ScriptText {
    // Splits a line into words; double quotes keep spaces.
    static std::vector<std::string> Words(const std::string& line);
    // A finite number written in full ("2", "0.5", "-3"), else nothing.
    static std::optional<double> Number(const std::string& word);
    // A whole number written in full, else nothing.
    static std::optional<int> Integer(const std::string& word);
    // The rest of the line after the first n words (for texts with spaces, unquoted); one pair of quotes
    // around the whole rest is taken off.
    static std::string RestAfter(const std::string& line, int n);
    // A text as a script writes it: "\n" stands for a line break and "\\" for a backslash.
    static std::string Unescape(const std::string& text);
    // A shown text in one line: a line break as "\n", a backslash as "\\".
    static std::string Escape(const std::string& text);
    // The line without its last word.
    static std::string WithoutLastWord(const std::string& line);
    // True when the word before the last one ends with a closing quote ('"5" 10'), so a number after a
    // quoted text is not part of that text.
    static bool LastWordFollowsQuote(const std::string& line);
};

}  // namespace app
