#include "engine/scene/Object.h"

namespace engine {
namespace {
int NextInstanceId() {
    static int next = 0;
    return ++next;
}

// Life tokens come from the object slabs: made and freed with their objects, they lie beside them and
// cost no trip to the general heap.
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
}  // namespace

Object::Object()
    : instanceId_(NextInstanceId()), token_(std::allocate_shared<LifeToken>(SlabAllocator<LifeToken>())) {}

Object::~Object() {
    token_->alive = false;
}

}  // namespace engine
