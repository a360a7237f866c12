/*
 * Checks easing curves against a tab-separated table of reference values and by how they behave at
 * and beyond their ends. The loader turns the table into name, tenth of the time and value; the
 * test then looks each name up in the map of curves. Table values are compared with the ease-in
 * curve directly, and the expected out and in-out values are derived from them by mirroring, where
 * the curve's flags allow it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/tween/Ease.h"
#include "tests/support/TestData.h"

using engine::Ease;
using engine::EaseValue;

namespace {

struct Curve {
    Ease in, out, inOut;
    float amplitude = engine::kDefaultOvershoot;
    float period = 0.0f;
    bool outIsMirror = true;    // Out(t) = 1 - In(1 - t) holds for the Penner form
    bool inOutIsMirror = true;  // InOut(t) is built from In as the reference header describes
};

// Reference name -> our curves. Back and Elastic use their own InOut shapes in the Penner set, and
// Elastic with an amplitude above 1 is not point-symmetric.
const std::map<std::string, Curve>& Curves() {
    static const std::map<std::string, Curve> curves = {
        {"easeLinear", {Ease::Linear, Ease::Linear, Ease::Linear}},
        {"easeQuadIn", {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad}},
        {"easeCubicIn", {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic}},
        {"easePolyIn", {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic}},
        {"easeSinIn", {Ease::InSine, Ease::OutSine, Ease::InOutSine}},
        {"easeCircleIn", {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc}},
        {"easeExpIn", {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo}},
        {"easeBounceIn", {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}},
        {"easeBackIn",
         {Ease::InBack, Ease::OutBack, Ease::InOutBack, engine::kDefaultOvershoot, 0.0f, true, false}},
        {"easeElasticIn", {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, 1.0f, 0.3f, true, false}},
        {"easeElasticIn.amplitude(1.3)",
         {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, 1.3f, 0.3f, false, false}},
        {"easeElasticIn.amplitude(1.5).period(1)",
         {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, 1.5f, 1.0f, false, false}},
    };
    return curves;
}

// Penner values of the reference table: the "expected" column, or the Penner value noted beside rows
// where the reference rescales its exponential.
std::map<std::string, std::map<int, double>> LoadReference(const std::string& path, int& rows) {
    std::map<std::string, std::map<int, double>> table;
    std::ifstream in(path);
    std::string line;
    rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, t, expected, same;
        std::getline(fields, name, '\t');
        std::getline(fields, t, '\t');
        std::getline(fields, expected, '\t');
        std::getline(fields, same, '\t');
        double value = std::stod(expected);
        // The 7 skips the length of "penner=", and stod stops at the first character that is no
        // part of the number. Without such a note the expected column stands.
        if (auto at = same.find("penner="); at != std::string::npos) {
            value = std::stod(same.substr(at + 7));
        }
        // Keyed by whole tenths, since floating-point times make poor lookup keys: 0.3 becomes 3
        // even if the product is slightly off.
        table[name][static_cast<int>(std::lround(std::stod(t) * 10.0))] = value;
        ++rows;
    }
    return table;
}

}  // namespace

TEST(Ease, MatchesPennerReferenceValues) {
    std::string path = testsupport::SharedTestDataPath("easing-d3-ease-reference.tsv");
    if (!std::ifstream(path)) FAIL() << "the ease reference table is missing: " << path;
    int rows = 0;
    auto table = LoadReference(path, rows);
    ASSERT_GT(rows, 100);
    // Rounding to six decimals costs up to 5e-7; the rest is room for float arithmetic.
    constexpr double kTol = 2e-6;  // the table has six decimals
    int checked = 0;
    for (const auto& entry : table) {
        const std::string& name = entry.first;
        const auto& values = entry.second;
        auto it = Curves().find(name);
        if (it == Curves().end()) continue;  // e.g. a polynomial of exponent 2.5: not a Penner curve
        const Curve& c = it->second;
        auto in = [&](int tenth) { return values.at(tenth); };
        for (const auto& [tenth, expected] : values) {
            const float t = static_cast<float>(tenth) / 10.0f;
            SCOPED_TRACE(name + " t=" + std::to_string(t));
            EXPECT_NEAR(EaseValue(c.in, t, c.amplitude, c.period), expected, kTol);
            // For t = 0.3 the out value is 1 - in(7). The count check comes first because at()
            // throws for a tenth the table lacks.
            if (c.outIsMirror && values.count(10 - tenth)) {
                EXPECT_NEAR(EaseValue(c.out, t, c.amplitude, c.period), 1.0 - in(10 - tenth), kTol);
            }
            if (c.inOutIsMirror) {
                // The first half is the in curve at double speed and half height: t = 0.2 expects
                // in(4) / 2. The second is its mirror: t = 0.7 expects (2 - in(6)) / 2. The
                // middle, tenth 5, is in neither branch.
                if (tenth < 5 && values.count(tenth * 2)) {
                    EXPECT_NEAR(EaseValue(c.inOut, t, c.amplitude, c.period), in(tenth * 2) / 2.0, kTol);
                } else if (tenth > 5 && values.count(20 - tenth * 2)) {
                    EXPECT_NEAR(EaseValue(c.inOut, t, c.amplitude, c.period),
                                (2.0 - in(20 - tenth * 2)) / 2.0, kTol);
                }
            }
            ++checked;
        }
    }
    // Unknown names are skipped, so this catches a table whose names no longer match the map.
    EXPECT_GT(checked, 100);
}

TEST(Ease, EveryCurveStartsAndEndsExactlyAndOvershootsWhereExpected) {
    // Covers the whole enum only while InOutBounce is its last value.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
    }
    // With the usual overshoot of 1.70158 this is 1 - 2.70158 / 8 + 1.70158 / 4.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f), 1.0876975f, 1e-6f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f, 3.0f), EaseValue(Ease::OutBack, 0.8f));  // settable overshoot
    EXPECT_NEAR(EaseValue(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::InOutElastic, 0.5f, 1.0f), 0.5f, 1e-6f);
}
