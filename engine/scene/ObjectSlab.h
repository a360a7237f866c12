#pragma once

#include <cstddef>

namespace engine {

// Memory for scene objects and components. Blocks of one size class are cut from large slabs and kept on
// a free list when released, so that what a scene builds lies close together in memory (a pass over many
// components walks it in order) and an unload frees it without the general heap's bookkeeping. Slabs are
// kept for the life of the process and reused. Blocks over the largest class, and every block in builds
// with AddressSanitizer (so that a use after free is still caught), come from the general heap.
class ObjectSlab {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;

    // Bytes held in the calling thread's slabs (in use or free), for benchmarks.
    static std::size_t ReservedBytes();
};

}  // namespace engine
