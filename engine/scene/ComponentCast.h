#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

namespace detail {

// Dynamic type -> byte offset from the engine::Component base to the wanted base, filled in on first use.
// The layout of a complete object is fixed by its type, so one dynamic_cast per (type, wanted base) pair
// answers every later lookup of that pair with a pointer compare and an add.
class CastOffsets {
public:
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN + 1;

    std::ptrdiff_t Find(const std::type_info* type) const {
        if (slots_.empty()) return kUnknown;
        size_t mask = slots_.size() - 1;
        for (size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.type == type) return s.offset;
            if (!s.type) return kUnknown;
        }
    }
    void Insert(const std::type_info* type, std::ptrdiff_t offset) {
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        Place(type, offset);
        ++used_;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kUnknown;
    };
    static size_t Hash(const std::type_info* type) {
        auto v = reinterpret_cast<std::uintptr_t>(type);
        return static_cast<size_t>((v >> 4) * 0x9E3779B97F4A7C15ull >> 20);
    }
    void Place(const std::type_info* type, std::ptrdiff_t offset) {
        size_t mask = slots_.size() - 1;
        size_t i = Hash(type) & mask;
        while (slots_[i].type && slots_[i].type != type) i = (i + 1) & mask;
        slots_[i] = {type, offset};
    }
    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        for (const Slot& s : old)
            if (s.type) Place(s.type, s.offset);
    }
    std::vector<Slot> slots_;
    size_t used_ = 0;
};

}  // namespace detail

// dynamic_cast<T*>(c) for a component, answered from a per-type table after the first lookup of each
// dynamic type. Null for a null component.
template <typename T, typename C>
T* ComponentCast(C* c) {
    if (!c) return nullptr;
    const std::type_info* type = &typeid(*c);
    thread_local detail::CastOffsets offsets;
    std::ptrdiff_t offset = offsets.Find(type);
    if (offset == detail::CastOffsets::kUnknown) {
        T* t = dynamic_cast<T*>(c);
        offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c)
                   : detail::CastOffsets::kNone;
        offsets.Insert(type, offset);
        return t;
    }
    if (offset == detail::CastOffsets::kNone) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<C>, const char, char>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(c) + offset);
}

}  // namespace engine
