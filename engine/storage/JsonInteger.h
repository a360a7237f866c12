#pragma once

#include "engine/storage/Json.h"

namespace engine {

// The whole-number member `name` of a JSON object, range-checked for T: def when the member is missing,
// not a whole number or outside T's range. A number from outside text is never cast out of range.
template <class T>
T JsonInteger(const Json& object, const char* name, T def) {
    if (!object.is_object()) return def;
    auto it = object.find(name);
    if (it == object.end()) return def;
    T out{};
    return json_detail::ReadInteger(*it, out) ? out : def;
}

}  // namespace engine
