#pragma once

#include <string>

namespace testsupport {

// Path of a file in the shared reference test data. A test that reads one fails when it is missing.
std::string SharedTestDataPath(const std::string& name);

}  // namespace testsupport
