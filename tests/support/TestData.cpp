/*
 * Joins paths to test files without checking that they exist; MG_SHARED_DIR, when set, even to
 * nothing, replaces the built-in shared folder.
 */
#include "tests/support/TestData.h"

#include <cstdlib>
#include <filesystem>

namespace testsupport {

std::string SharedTestDataPath(const std::string& name) {
    if (const char* env = std::getenv("MG_SHARED_DIR")) {
        return std::string(env) + "/testdata/" + name;
    }
    return std::string(MG_SHARED_DIR_DEFAULT) + "/testdata/" + name;
}

std::string SourcePath(const std::string& relative) {
    return std::string(MG_SOURCE_DIR_DEFAULT) + "/" + relative;
}

}  // namespace testsupport
