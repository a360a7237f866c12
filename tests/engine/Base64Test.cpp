/*
 * Decodes a table of Base64 strings and checks the success flag and the bytes of each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Base64.h"

namespace {

TEST(Base64Test, TextDecodesWithOrWithoutPaddingAndBadTextGivesNothing) {
    struct Case {
        const char* text;
        bool ok;
        std::string bytes;
    };
    for (const Case& c : {Case{"TWFu", true, "Man"}, Case{"TWE=", true, "Ma"}, Case{"TQ==", true, "M"},
                          Case{"TWFu\nTWE", true, "ManMa"}, Case{"", true, ""}, Case{"TW*u", false, ""},
                          Case{"T", false, ""}, Case{"TQ==TQ", false, ""}}) {
        // Starts with old bytes so that failed and empty decodes must clear the output: for T it
        // has to end empty, not as 1 and 2.
        std::vector<uint8_t> out = {1, 2};
        EXPECT_EQ(engine::Base64::Decode(c.text, out), c.ok) << c.text;
        EXPECT_EQ(std::string(out.begin(), out.end()), c.bytes) << c.text;
    }
}

}  // namespace
