/*
 * Runs the engine's JSON parser over a table of inputs and compares accept or reject with the
 * verdict recorded for each. LoadSuite decodes the tab-separated rows and appends two generated,
 * deeply nested inputs; the test then parses the cases in order. Inputs marked 'i' are parsed as
 * well, but either result passes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestData.h"

namespace {

struct SuiteCase {
    char expectation;  // 'y' accept, 'n' reject, 'i' either
    std::string file;
    std::string bytes;
};

std::string FromHex(const std::string& hex) {
    std::string out;
    // Two digits make one byte: "5b5d" gives 0x5b and 0x5d, the text []. An odd last digit is
    // dropped, and an empty string gives an empty input.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

std::vector<SuiteCase> LoadSuite(const std::string& path) {
    std::vector<SuiteCase> cases;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string expectation, file, hex;
        std::getline(fields, expectation, '\t');
        std::getline(fields, file, '\t');
        std::getline(fields, hex, '\t');
        // An empty first field becomes '?', which the test's first assertion in the loop turns
        // down.
        cases.push_back({expectation.empty() ? '?' : expectation[0], file, FromHex(hex)});
    }
    // The two large cases are described in the header rather than listed.
    cases.push_back({'n', "n_structure_100000_opening_arrays.json", std::string(100000, '[')});
    std::string openArrayObject;
    // Five bytes a round, 250000 in all, opening 100000 nested containers that are not closed.
    for (int i = 0; i < 50000; ++i) openArrayObject += "[{\"\":";
    cases.push_back({'n', "n_structure_open_array_object.json", openArrayObject + "\n"});
    return cases;
}

TEST(JsonConformance, AcceptsAndRejectsWhatTheSuiteRequires) {
    // The MG_SHARED_DIR environment variable overrides the folder the build was configured with.
    const std::string path = testsupport::SharedTestDataPath("jsontestsuite-parsing.tsv");
    if (!std::ifstream(path)) FAIL() << "the JSON conformance table is missing: " << path;
    std::vector<SuiteCase> cases = LoadSuite(path);
    // A table that opens but reads short would leave little more than the two generated cases;
    // this bound keeps such a run from passing.
    ASSERT_GT(cases.size(), 300u);

    testsupport::LogCapture log;
    for (const SuiteCase& c : cases) {
        ASSERT_TRUE(c.expectation == 'y' || c.expectation == 'n' || c.expectation == 'i') << c.file;
        bool accepted = engine::ParseJson(c.bytes, c.file).has_value();
        if (c.expectation == 'y') {
            EXPECT_TRUE(accepted) << "must accept " << c.file;
        } else if (c.expectation == 'n') {
            EXPECT_FALSE(accepted) << "must reject " << c.file;
        }
    }
}

}  // namespace
