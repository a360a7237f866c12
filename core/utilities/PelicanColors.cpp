/*
 * Serves the named colours by index and does the colour arithmetic. The first lookup by index
 * builds one shared table, from the authored file if that is complete and valid and otherwise from
 * the header's constants; GetColorAt and the random web colour both read it. The constants
 * themselves never change, so a differing file value shows up in lookups by index but not where a
 * constant is used by name. Colorize blends two colours and, for Tint, goes through the HSV
 * conversions and back.
 */
#include "core/utilities/PelicanColors.h"

#include <array>
#include <cmath>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Pelican::Utilities {

namespace {

// The built-in values, in index order.
constexpr std::array<engine::Color, PelicanColors::kColorCount> kBuiltIn = {
    PelicanColors::AliceBlue,
    PelicanColors::AntiqueWhite,
    PelicanColors::Aqua,
    PelicanColors::Aquamarine,
    PelicanColors::Azure,
    PelicanColors::Beige,
    PelicanColors::Bisque,
    PelicanColors::Black,
    PelicanColors::BlanchedAlmond,
    PelicanColors::Blue,
    PelicanColors::BlueViolet,
    PelicanColors::Brown,
    PelicanColors::Burlywood,
    PelicanColors::CadetBlue,
    PelicanColors::Chartreuse,
    PelicanColors::Chocolate,
    PelicanColors::Coral,
    PelicanColors::CornflowerBlue,
    PelicanColors::Cornsilk,
    PelicanColors::Crimson,
    PelicanColors::Cyan,
    PelicanColors::DarkBlue,
    PelicanColors::DarkCyan,
    PelicanColors::DarkGoldenRod,
    PelicanColors::DarkGray,
    PelicanColors::DarkGreen,
    PelicanColors::DarkKhaki,
    PelicanColors::DarkMagenta,
    PelicanColors::DarkOliveGreen,
    PelicanColors::DarkOrange,
    PelicanColors::DarkOrchid,
    PelicanColors::DarkRed,
    PelicanColors::DarkSalmon,
    PelicanColors::DarkSeaGreen,
    PelicanColors::DarkSlateBlue,
    PelicanColors::DarkSlateGray,
    PelicanColors::DarkTurquoise,
    PelicanColors::DarkViolet,
    PelicanColors::DeepPink,
    PelicanColors::DeepSkyBlue,
    PelicanColors::DimGray,
    PelicanColors::DodgerBlue,
    PelicanColors::FireBrick,
    PelicanColors::FloralWhite,
    PelicanColors::ForestGreen,
    PelicanColors::Fuchsia,
    PelicanColors::Gainsboro,
    PelicanColors::GhostWhite,
    PelicanColors::Gold,
    PelicanColors::GoldenRod,
    PelicanColors::Gray,
    PelicanColors::Green,
    PelicanColors::GreenYellow,
    PelicanColors::HoneyDew,
    PelicanColors::HotPink,
    PelicanColors::IndianRed,
    PelicanColors::Indigo,
    PelicanColors::Ivory,
    PelicanColors::Khaki,
    PelicanColors::Lavender,
    PelicanColors::Lavenderblush,
    PelicanColors::LawnGreen,
    PelicanColors::LemonChiffon,
    PelicanColors::LightBlue,
    PelicanColors::LightCoral,
    PelicanColors::LightCyan,
    PelicanColors::LightGoldenodYellow,
    PelicanColors::LightGray,
    PelicanColors::LightGreen,
    PelicanColors::LightPink,
    PelicanColors::LightSalmon,
    PelicanColors::LightSeaGreen,
    PelicanColors::LightSkyBlue,
    PelicanColors::LightSlateGray,
    PelicanColors::LightSteelBlue,
    PelicanColors::LightYellow,
    PelicanColors::Lime,
    PelicanColors::LimeGreen,
    PelicanColors::Linen,
    PelicanColors::Magenta,
    PelicanColors::Maroon,
    PelicanColors::MediumAquaMarine,
    PelicanColors::MediumBlue,
    PelicanColors::MediumOrchid,
    PelicanColors::MediumPurple,
    PelicanColors::MediumSeaGreen,
    PelicanColors::MediumSlateBlue,
    PelicanColors::MediumSpringGreen,
    PelicanColors::MediumTurquoise,
    PelicanColors::MediumVioletRed,
    PelicanColors::MidnightBlue,
    PelicanColors::Mintcream,
    PelicanColors::MistyRose,
    PelicanColors::Moccasin,
    PelicanColors::NavajoWhite,
    PelicanColors::Navy,
    PelicanColors::OldLace,
    PelicanColors::Olive,
    PelicanColors::Olivedrab,
    PelicanColors::Orange,
    PelicanColors::Orangered,
    PelicanColors::Orchid,
    PelicanColors::PaleGoldenRod,
    PelicanColors::PaleGreen,
    PelicanColors::PaleTurquoise,
    PelicanColors::PaleVioletred,
    PelicanColors::PapayaWhip,
    PelicanColors::PeachPuff,
    PelicanColors::Peru,
    PelicanColors::Pink,
    PelicanColors::Plum,
    PelicanColors::PowderBlue,
    PelicanColors::Purple,
    PelicanColors::Red,
    PelicanColors::RosyBrown,
    PelicanColors::RoyalBlue,
    PelicanColors::SaddleBrown,
    PelicanColors::Salmon,
    PelicanColors::SandyBrown,
    PelicanColors::SeaGreen,
    PelicanColors::SeaShell,
    PelicanColors::Sienna,
    PelicanColors::Silver,
    PelicanColors::SkyBlue,
    PelicanColors::SlateBlue,
    PelicanColors::SlateGray,
    PelicanColors::Snow,
    PelicanColors::SpringGreen,
    PelicanColors::SteelBlue,
    PelicanColors::Tan,
    PelicanColors::Teal,
    PelicanColors::Thistle,
    PelicanColors::Tomato,
    PelicanColors::Turquoise,
    PelicanColors::Violet,
    PelicanColors::Wheat,
    PelicanColors::White,
    PelicanColors::WhiteSmoke,
    PelicanColors::Yellow,
    PelicanColors::YellowGreen,
    PelicanColors::ReunoYellow,
    PelicanColors::BestRed,
};

// The position in kBuiltIn becomes the key, so 0 gives AliceBlue and 141 gives BestRed; reordering
// the array changes what an index means.
std::map<int, engine::Color> BuiltInTable() {
    std::map<int, engine::Color> table;
    for (int i = 0; i < PelicanColors::kColorCount; ++i) table[i] = kBuiltIn[static_cast<size_t>(i)];
    return table;
}

// Rows "index,name,red,green,blue" with 8-bit channels; the first line is a header.
std::optional<std::map<int, engine::Color>> ReadTable(const std::string& text) {
    // All or nothing: one bad row rejects the whole file, so authored and built-in values are
    // never mixed in one table.
    std::map<int, engine::Color> table;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Counted before the skips below, so the number in the error message matches the line in
        // the file.
        ++lineNo;
        // Windows line endings leave a carriage return behind; without this step a blank line
        // would not count as empty and would fail as a row.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (lineNo == 1 || line.empty()) continue;
        std::istringstream row(line);
        std::string cells[5];
        // A short row leaves its remaining cells empty, and stoi throws on an empty number cell.
        // The name in cell 1 is not checked.
        for (auto& cell : cells) std::getline(row, cell, ',');
        try {
            int index = std::stoi(cells[0]);
            int r = std::stoi(cells[2]), g = std::stoi(cells[3]), b = std::stoi(cells[4]);
            // Throwing here sends a number out of range to the same handler as text that stoi
            // cannot read.
            if (index < 0 || index >= PelicanColors::kColorCount || r < 0 || r > 255 || g < 0 || g > 255 ||
                b < 0 || b > 255)
                throw std::out_of_range("value");
            table[index] = engine::Color::FromBytes(r, g, b);
        } catch (const std::exception&) {
            engine::Log::Error(std::string(PelicanColors::kTableFile) + " line " + std::to_string(lineNo) +
                               " cannot be read: '" + line + "'.");
            return std::nullopt;
        }
    }
    // The keys are distinct and within 0..141, so a full count proves that no index is missing. If
    // 142 rows repeat one index, the later row overwrites the earlier, the map holds 141 entries
    // and the file is rejected.
    if (static_cast<int>(table.size()) != PelicanColors::kColorCount) {
        engine::Log::Error(std::string(PelicanColors::kTableFile) + " holds " + std::to_string(table.size()) +
                           " colours instead of " + std::to_string(PelicanColors::kColorCount) + ".");
        return std::nullopt;
    }
    return table;
}

}  // namespace

const std::map<int, engine::Color>& PelicanColors::ColorDictionary() {
    static std::map<int, engine::Color> table;
    static bool built = false;
    if (!built) {
        // Set before the read, so the source is chosen once: after a failed read, or a first call
        // made without an engine, the built-in values stay for the rest of the run.
        built = true;
        engine::Engine* e = engine::Engine::Current();
        std::optional<std::string> text = e ? e->resources().ReadText(kTableFile) : std::nullopt;
        std::optional<std::map<int, engine::Color>> read = text ? ReadTable(*text) : std::nullopt;
        // Also covers a missing file, where ReadTable never ran and so logged nothing.
        if (!read) engine::Log::Warning("The colour table falls back to the built-in values.");
        table = read ? std::move(*read) : BuiltInTable();
    }
    return table;
}

engine::Color PelicanColors::GetColorAt(int index) {
    const auto& table = ColorDictionary();
    auto it = table.find(index);
    return it == table.end() ? engine::Color::white() : it->second;
}

engine::Color PelicanColors::RandomColor() {
    // The integer range has to leave out its upper bound, since index 140 is already ReunoYellow.
    return GetColorAt(engine::Engine::Current()->random().Range(0, kWebColorCount));
}

engine::Color PelicanColors::RandomColor(engine::Color min, engine::Color max) {
    auto& rng = engine::Engine::Current()->random();
    // Sorts the bounds per channel, so min.r = 0.8 with max.r = 0.2 draws from 0.2 to 0.8.
    auto channel = [&rng](float a, float b) { return a <= b ? rng.Range(a, b) : rng.Range(b, a); };
    // Braces evaluate left to right, so the draws come in the order r, g, b, a. They are
    // independent, so the result need not lie on the line between the two colours.
    return {channel(min.r, max.r), channel(min.g, max.g), channel(min.b, max.b), channel(min.a, max.a)};
}

void PelicanColors::RGBToHSV(engine::Color c, float& h, float& s, float& v) {
    float maxC = std::max({c.r, c.g, c.b});
    float minC = std::min({c.r, c.g, c.b});
    float delta = maxC - minC;
    v = maxC;
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // With all three channels equal there is no hue; 0 is reported and the divisions by delta are
    // skipped.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    // The largest channel sets the base on a wheel of six steps: red 0, green 2, blue 4. The exact
    // comparison works because maxC is a copy of one of the channels.
    if (maxC == c.r)
        hue = (c.g - c.b) / delta;
    else if (maxC == c.g)
        hue = 2.0f + (c.b - c.r) / delta;
    else
        hue = 4.0f + (c.r - c.g) / delta;
    hue /= 6.0f;
    // Magenta (1, 0, 1) gives (0 - 1) / 1 = -1, divided by 6 about -0.167, and wraps to 0.833.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

engine::Color PelicanColors::HSVToRGB(float h, float s, float v, bool hdr) {
    if (!hdr) v = engine::Mathf::Clamp01(v);
    if (s <= 0.0f) return {v, v, v, 1.0f};
    // Only the fractional part of h counts, so 1.25 and -0.75 both act as 0.25, which gives hh =
    // 1.5.
    float hh = (h - std::floor(h)) * 6.0f;
    // A tiny negative h can round up to hh = 6; the modulo brings that back to sector 0.
    int sector = static_cast<int>(std::floor(hh)) % 6;
    float f = hh - std::floor(hh);
    // p is the lowest channel, q falls and t rises across a sector. For h = 0.25 with s = v = 1, f
    // is 0.5, p is 0 and q is 0.5, so sector 1 gives (0.5, 1, 0).
    float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

engine::Color PelicanColors::Colorize(ColoringMode coloringMode, engine::Color originalColor,
                                      engine::Color targetColor, float lerpAmount) {
    float t = engine::Mathf::Clamp01(lerpAmount);
    engine::Color result;
    switch (coloringMode) {
        case ColoringMode::Tint: {
            float bh, bs, bv, th, ts, tv;
            RGBToHSV(originalColor, bh, bs, bv);
            RGBToHSV(targetColor, th, ts, tv);
            // Hue and saturation come from the target and the two brightnesses are multiplied; hdr
            // is set so that a product above 1 is not clamped.
            result = HSVToRGB(th, ts, bv * tv, true);
            // HSVToRGB returns alpha 1, so the real alpha has to be set after it.
            result.a = originalColor.a * targetColor.a;
            break;
        }
        case ColoringMode::Multiply:
            result = originalColor * targetColor;
            break;
        case ColoringMode::Replace:
            result = targetColor;
            break;
        case ColoringMode::ReplaceKeepAlpha:
            result = targetColor.WithAlpha(originalColor.a);
            break;
        case ColoringMode::Add:
            result = originalColor + targetColor;
            break;
        default:
            result = engine::Color::white();
            break;
    }
    // Blends from the original towards the result: t = 0 leaves the original, t = 1 gives the full
    // effect of the mode.
    return originalColor + (result - originalColor) * t;
}

}  // namespace Pelican::Utilities
