#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/sdk/platform/JsonLinesFile.h"

namespace testsupport {

// Runs body in a forked copy of this process and answers the copy's wait status. The copy exits with what
// body returns (unless body ends it another way, as a kill does); an alarm stops it should it hang.
inline int RunInChild(const std::function<int()>& body) {
    pid_t child = fork();
    if (child < 0) {
        ADD_FAILURE() << "fork failed";
        return 0xFF00;  // read as an exit with status 255
    }
    if (child == 0) {
        alarm(20);
        const int code = body();
        // What the copy's stand-in SDKs sent is in their files before it ends.
        engine::sdk::JsonLinesFile::FlushAll();
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

}  // namespace testsupport
