#include "engine/scene/ObjectSlab.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define MG_OBJECT_SLAB_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MG_OBJECT_SLAB_OFF 1
#endif
#endif

namespace engine {
namespace {

constexpr std::size_t kGrain = 16;  // every block is aligned to this, as the general heap's are
constexpr std::size_t kLargestBlock = 1024;
constexpr std::size_t kClassCount = kLargestBlock / kGrain;
constexpr std::size_t kFirstSlab = 16 * 1024;
constexpr std::size_t kLargestSlab = 1024 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// A slab starts with the link to the class's previous slab (so that every slab stays reachable).
struct SlabHeader {
    SlabHeader* previous;
    std::size_t bytes;
};
static_assert(sizeof(SlabHeader) % kGrain == 0);

struct SizeClass {
    FreeBlock* free = nullptr;
    char* next = nullptr;  // the unused rest of the newest slab
    char* end = nullptr;
    SlabHeader* slabs = nullptr;
    std::size_t nextSlab = kFirstSlab;
};

// Each thread has its own classes, so that no allocation or release pays for a lock (an atomic exchange
// is a full fence, which waits for the cache misses of an unload's stores). Objects are made and freed on
// the main thread; a block released on another thread joins that thread's list, which is sound since no
// slab is ever given back.
struct SlabState {
    std::size_t reserved = 0;
    SizeClass classes[kClassCount];
};

constinit thread_local SlabState g_slabs;

[[maybe_unused]] std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

[[maybe_unused]] void* Carve(SizeClass& sc, std::size_t block) {
    if (static_cast<std::size_t>(sc.end - sc.next) < block) {
        std::size_t bytes = sc.nextSlab;
        while (bytes < sizeof(SlabHeader) + block) bytes *= 2;
        auto* slab = static_cast<SlabHeader*>(::operator new(bytes));
        slab->previous = sc.slabs;
        slab->bytes = bytes;
        sc.slabs = slab;
        sc.next = reinterpret_cast<char*>(slab) + sizeof(SlabHeader);
        sc.end = reinterpret_cast<char*>(slab) + bytes;
        g_slabs.reserved += bytes;
        if (sc.nextSlab < kLargestSlab) sc.nextSlab *= 2;
    }
    void* p = sc.next;
    sc.next += block;
    return p;
}

}  // namespace

void* ObjectSlab::Allocate(std::size_t size) {
#ifdef MG_OBJECT_SLAB_OFF
    return ::operator new(size);
#else
    if (size == 0 || size > kLargestBlock) return ::operator new(size);
    std::size_t index = ClassOf(size);
    SizeClass& sc = g_slabs.classes[index];
    if (FreeBlock* f = sc.free) {
        sc.free = f->next;
        return f;
    }
    return Carve(sc, (index + 1) * kGrain);
#endif
}

void ObjectSlab::Release(void* block, [[maybe_unused]] std::size_t size) noexcept {
    if (!block) return;
#ifdef MG_OBJECT_SLAB_OFF
    ::operator delete(block);
#else
    if (size == 0 || size > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    SizeClass& sc = g_slabs.classes[ClassOf(size)];
    auto* f = static_cast<FreeBlock*>(block);
    f->next = sc.free;
    sc.free = f;
#endif
}

std::size_t ObjectSlab::ReservedBytes() {
    return g_slabs.reserved;
}

}  // namespace engine
