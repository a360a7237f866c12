/*
 * Sends failed checks to the installed handler, or prints them and aborts when there is none.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
// A function-local static is built on first use, so a check that fails during static
// initialization still finds a constructed handler.
Assert::Handler& CurrentHandler() {
    static Assert::Handler handler;
    return handler;
}
}  // namespace

Assert::Handler Assert::SetHandler(Handler handler) {
    Handler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

void Assert::Fail(const char* expression, const char* file, int line, const std::string& message) {
    // When a handler returns, the code after the failed check goes on running.
    if (CurrentHandler()) {
        CurrentHandler()(expression, file, line, message);
        return;
    }
    std::fprintf(stderr, "assertion failed: %s at %s:%d: %s\n", expression, file, line, message.c_str());
    std::abort();
}

}  // namespace engine
