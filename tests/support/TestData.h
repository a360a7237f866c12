#pragma once

#include <string>

namespace testsupport {

// Path of a file in the shared reference test data. A test that reads one fails when it is missing.
std::string SharedTestDataPath(const std::string& name);
// Path of a file in the source tree this build came from (the README, play scripts, rooms' data).
std::string SourcePath(const std::string& relative);

}  // namespace testsupport
