/*
 * Declares the check macro and the replaceable handler that its failures reach.
 */
#pragma once

#include <functional>
#include <string>

namespace engine {

// Programmer-error checks. The handler aborts by default; tests may replace it.
class Assert {
public:
    using Handler =
        std::function<void(const char* expression, const char* file, int line, const std::string& message)>;
    static Handler SetHandler(Handler handler);
    static void Fail(const char* expression, const char* file, int line, const std::string& message);
};

}  // namespace engine

// The do/while makes the macro a single statement, so it fits an unbraced if with an else. cond is
// evaluated once in every build, and msg only on failure.
#define MG_ASSERT(cond, msg)                                                   \
    do {                                                                       \
        if (!(cond)) ::engine::Assert::Fail(#cond, __FILE__, __LINE__, (msg)); \
    } while (0)
