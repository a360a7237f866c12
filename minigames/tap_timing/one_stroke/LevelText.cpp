/*
 * Turns a level's comma-separated text into a LevelLayout, or refuses it with a reason. The fields
 * are first all read as integers, then the sides are checked, and last the path is checked cell by
 * cell. That order matters, because the path checks divide by the column count and compare ids
 * with the cell total.
 */
#include "minigames/tap_timing/one_stroke/LevelText.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace OnelineGame {
namespace {

constexpr long long kMaxCells = 10000;

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

bool ParseField(const std::string& text, size_t begin, size_t end, int& out) {
    // Trimming blanks and line ends lets the last field carry the line end that closes a level
    // file.
    while (begin < end &&
           (text[begin] == ' ' || text[begin] == '\t' || text[begin] == '\r' || text[begin] == '\n'))
        ++begin;
    while (end > begin &&
           (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' || text[end - 1] == '\n'))
        --end;
    if (begin == end) return false;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    // std::from_chars does not accept a leading plus sign, so it is skipped by hand.
    if (*first == '+') ++first;
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Stopping short of the end means trailing characters, as in "12a"; the error code covers
    // missing digits and values beyond 32 bits.
    if (ec != std::errc() || ptr != last) return false;
    out = value;
    return true;
}

}  // namespace

std::optional<LevelLayout> ParseLevelText(const std::string& text, std::string* error) {
    std::vector<int> fields;
    size_t begin = 0;
    while (true) {
        size_t comma = text.find(',', begin);
        size_t end = comma == std::string::npos ? text.size() : comma;
        int value = 0;
        // An empty field fails as well, so "3,3,0," is refused at field 4.
        if (!ParseField(text, begin, end, value)) {
            Fail(error, "field " + std::to_string(fields.size() + 1) + " is not an integer");
            return std::nullopt;
        }
        fields.push_back(value);
        if (comma == std::string::npos) break;
        begin = comma + 1;
    }
    if (fields.size() < 3) {
        Fail(error, "no path");
        return std::nullopt;
    }
    LevelLayout layout;
    layout.columns = fields[0];
    layout.rows = fields[1];
    if (layout.columns <= 0 || layout.rows <= 0) {
        Fail(error, "columns and rows must be positive");
        return std::nullopt;
    }
    // Widened before multiplying, since two large int sides would overflow. A board of 100 by 100
    // just meets the limit.
    long long cells = static_cast<long long>(layout.columns) * layout.rows;
    if (cells > kMaxCells) {
        Fail(error, "board too large");
        return std::nullopt;
    }
    std::set<int> seen;
    for (size_t i = 2; i < fields.size(); ++i) {
        int id = fields[i];
        if (id < 0 || id >= cells) {
            Fail(error, "cell id " + std::to_string(id) + " is off the grid");
            return std::nullopt;
        }
        if (!seen.insert(id).second) {
            Fail(error, "cell id " + std::to_string(id) + " is repeated");
            return std::nullopt;
        }
        if (!layout.path.empty()) {
            // One stroke: every step goes to the cell beside, above or below the one before.
            int from = layout.path.back();
            // Column and row are compared apart because consecutive ids can lie on different rows.
            // With 3 columns, 2 to 3 gives dc 2 and dr 1 and is refused, while 1 to 4 gives 0 and
            // 1 and passes.
            int dc = std::abs(from % layout.columns - id % layout.columns);
            int dr = std::abs(from / layout.columns - id / layout.columns);
            if (dc + dr != 1) {
                Fail(error, "the step from cell " + std::to_string(from) + " to cell " + std::to_string(id) +
                                " does not go to a neighbour");
                return std::nullopt;
            }
        }
        layout.path.push_back(id);
    }
    return layout;
}

}  // namespace OnelineGame
