#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

using Json = nlohmann::json;

// Parses a JSON text strictly (RFC 8259: valid UTF-8, no comments, no trailing text, nesting at most
// kMaxJsonDepth, at most kMaxJsonBytes). A malformed text logs an error naming the context and answers
// nullopt; nothing throws.
std::optional<Json> ParseJson(std::string_view text, std::string_view context);
// As ParseJson, but answers the reason in error instead of logging it.
std::optional<Json> TryParseJson(std::string_view text, std::string& error);

// Compact text of a value; invalid UTF-8 in strings is replaced rather than thrown on.
std::string DumpJson(const Json& value);

constexpr int kMaxJsonDepth = 1000;
// Longest JSON text the parser accepts; outside texts larger than this are refused unread.
constexpr size_t kMaxJsonBytes = size_t{16} << 20;

// Records list their fields once, in a member template the readers and writers below call:
//
//     struct Rec {
//         int level = 1;
//         std::string name;
//         template <class V> void Fields(V& v) { v("level", level); v("name", name); }
//     };
//
// Field types: integers (range-checked), bool, float, double, std::string, enums (as integers),
// std::vector<T>, std::map<std::string, T>, std::optional<T> (null when empty), Json, and nested records.
// Reading keeps a field's current value when it is missing or of the wrong type (logged as a warning),
// and ignores members the record does not list.

namespace json_detail {

struct FieldProbe {
    template <class T>
    void operator()(const char*, T&) {}
};

template <class T>
concept Record = std::is_class_v<T> && requires(T& t, FieldProbe& probe) {
    t.Fields(probe);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
inline constexpr bool kAlwaysFalse = false;

void WarnWrongType(std::string_view context, const std::string& path, const char* expected,
                   const Json& found);

template <class T>
const char* ExpectedName() {
    if constexpr (Record<T> || IsStringMap<T>::value)
        return "object";
    else if constexpr (std::is_same_v<T, bool>)
        return "boolean";
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return "integer";
    else if constexpr (std::is_floating_point_v<T>)
        return "number";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (IsVector<T>::value)
        return "array";
    else
        return "value";
}

template <class T>
bool ReadInteger(const Json& j, T& out) {
    using Limits = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        uint64_t v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(Limits::max())) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(Limits::max())) return false;
        } else {
            if (v < static_cast<int64_t>(Limits::min()) || v > static_cast<int64_t>(Limits::max()))
                return false;
        }
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_float()) {
        // An integral value written as 3.0 or 1e2 is accepted; 2.5 is not.
        double d = j.get<double>();
        double limit = std::ldexp(1.0, Limits::digits);
        double low = std::is_signed_v<T> ? -limit : 0.0;
        if (!std::isfinite(d) || d != std::trunc(d) || d < low || d >= limit) return false;
        out = static_cast<T>(d);
        return true;
    }
    return false;
}

template <class T>
bool ReadValue(const Json& j, T& out, std::string_view context, const std::string& path);

class FieldReader {
public:
    FieldReader(const Json& object, std::string_view context, const std::string& path)
        : object_(object), context_(context), path_(path) {}

    template <class F>
    void operator()(const char* name, F& field) {
        auto it = object_.find(name);
        if (it == object_.end()) return;
        F value = field;
        if (ReadValue(*it, value, context_, path_.empty() ? std::string(name) : path_ + "." + name)) {
            field = std::move(value);
        }
    }

private:
    const Json& object_;
    std::string_view context_;
    const std::string& path_;
};

template <class T>
bool ReadValue(const Json& j, T& out, std::string_view context, const std::string& path) {
    bool ok = false;
    if constexpr (std::is_same_v<T, Json>) {
        out = j;
        return true;
    } else if constexpr (Record<T>) {
        if (j.is_object()) {
            FieldReader reader(j, context, path);
            out.Fields(reader);
            return true;
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) {
            out = j.get<bool>();
            return true;
        }
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (ReadInteger(j, raw)) {
            out = static_cast<T>(raw);
            return true;
        }
    } else if constexpr (std::is_integral_v<T>) {
        ok = ReadInteger(j, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number()) {
            double d = j.get<double>();
            if (!std::isfinite(d) || std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max())) {
                out = static_cast<T>(d);
                return true;
            }
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) {
            out = j.get_ref<const std::string&>();
            return true;
        }
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!ReadValue(j, value, context, path)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (j.is_array()) {
            T items;
            items.reserve(j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                typename T::value_type item{};
                if (!ReadValue(j[i], item, context, path + "[" + std::to_string(i) + "]")) return false;
                items.push_back(std::move(item));
            }
            out = std::move(items);
            return true;
        }
    } else if constexpr (IsStringMap<T>::value) {
        if (j.is_object()) {
            T items;
            for (auto it = j.begin(); it != j.end(); ++it) {
                typename T::mapped_type item{};
                if (!ReadValue(it.value(), item, context, path + "." + it.key())) return false;
                items.emplace(it.key(), std::move(item));
            }
            out = std::move(items);
            return true;
        }
    } else {
        static_assert(kAlwaysFalse<T>, "unsupported JSON field type");
    }
    if (!ok) WarnWrongType(context, path, ExpectedName<T>(), j);
    return ok;
}

template <class J>
class FieldWriter {
public:
    explicit FieldWriter(J& object) : object_(object) {}
    template <class F>
    void operator()(const char* name, F& field);

private:
    J& object_;
};

template <class J, class T>
J WriteValue(const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return J(value);
    } else if constexpr (Record<T>) {
        J object = J::object();
        FieldWriter<J> writer(object);
        // The field list is a non-const member shared with the reader; the writer only reads through it.
        const_cast<T&>(value).Fields(writer);
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return J(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return J(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? WriteValue<J, typename T::value_type>(*value) : J(nullptr);
    } else if constexpr (IsVector<T>::value) {
        J array = J::array();
        for (const auto& item : value) array.push_back(WriteValue<J, typename T::value_type>(item));
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        J object = J::object();
        for (const auto& [key, item] : value) object[key] = WriteValue<J, typename T::mapped_type>(item);
        return object;
    } else {
        static_assert(kAlwaysFalse<T>, "unsupported JSON field type");
    }
}

template <class J>
template <class F>
void FieldWriter<J>::operator()(const char* name, F& field) {
    object_[name] = WriteValue<J, F>(field);
}

std::string DumpOrdered(const nlohmann::ordered_json& value);
void ReportNotAnObject(std::string_view context, const Json& found);

}  // namespace json_detail

template <class T>
Json ToJson(const T& value) {
    return json_detail::WriteValue<Json, T>(value);
}

// Text of a value with record fields in the order the record lists them.
template <class T>
std::string ToJsonText(const T& value) {
    return json_detail::DumpOrdered(json_detail::WriteValue<nlohmann::ordered_json, T>(value));
}

// Reads json into out over its current values. A record needs a JSON object: anything else logs an
// error, leaves out untouched and answers false.
template <class T>
bool FromJson(const Json& json, T& out, std::string_view context = "json") {
    if constexpr (json_detail::Record<T>) {
        if (!json.is_object()) {
            json_detail::ReportNotAnObject(context, json);
            return false;
        }
    }
    return json_detail::ReadValue(json, out, context, std::string());
}

// Resets out to its defaults and reads the text into it. A malformed text, or one of the wrong kind,
// logs an error and answers false with out left at its defaults.
template <class T>
bool FromJsonText(std::string_view text, T& out, std::string_view context) {
    out = T{};
    std::optional<Json> json = ParseJson(text, context);
    if (!json) return false;
    T value{};
    if (!FromJson(*json, value, context)) return false;
    out = std::move(value);
    return true;
}

}  // namespace engine
