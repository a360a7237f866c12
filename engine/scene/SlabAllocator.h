#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/ObjectSlab.h"

namespace engine {

// An allocator over the object slabs: what a scene object owns beside itself (its life token, the lists
// of its children and components) lies near it and is freed without the general heap's bookkeeping.
template <typename T>
struct SlabAllocator {
    using value_type = T;
    SlabAllocator() = default;
    template <typename U>
    SlabAllocator(const SlabAllocator<U>&) noexcept {}  // NOLINT: rebinding, as allocators do
    T* allocate(std::size_t n) { return static_cast<T*>(ObjectSlab::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ObjectSlab::Release(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const SlabAllocator<U>&) const noexcept {
        return true;
    }
};

// The owning lists of the scene tree.
template <typename T>
using OwnedList = std::vector<std::unique_ptr<T>, SlabAllocator<std::unique_ptr<T>>>;

}  // namespace engine
