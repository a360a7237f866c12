#pragma once

#include <string>

namespace testsupport {

// Path of a file in the shared reference test data.
std::string SharedTestDataPath(const std::string& name);

}  // namespace testsupport
