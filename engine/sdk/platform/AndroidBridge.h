#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine::sdk {

// A value passed to or returned from a Java method; monostate is null or void.
using AndroidValue = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string>;

// Calls into Android plugin classes by class and member name.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    virtual bool IsAndroid() const = 0;
    virtual AndroidValue CallStatic(const std::string& className, const std::string& method,
                                    const std::vector<AndroidValue>& args) = 0;
    virtual AndroidValue GetStaticField(const std::string& className, const std::string& field) = 0;

    // The value when it holds a T, otherwise the fallback.
    template <typename T>
    static T ValueOr(const AndroidValue& value, T fallback) {
        if (const T* held = std::get_if<T>(&value)) return *held;
        return fallback;
    }
};

}  // namespace engine::sdk
