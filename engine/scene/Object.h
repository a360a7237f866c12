#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "engine/scene/LifeToken.h"
#include "engine/scene/ObjectSlab.h"

namespace engine {

// Base of scene objects and components: a name, an instance id and the life token behind Ref<T>.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Scene objects and components live in the object slabs.
    static void* operator new(std::size_t size) { return ObjectSlab::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ObjectSlab::Release(block, size); }
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept {
        // Over-aligned blocks come from the general heap; its aligned delete needs no size (and builds
        // without sized deallocation, as clang's default has it).
        (void)size;
        ::operator delete(block, align);
    }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    int GetInstanceID() const { return instanceId_; }
    // False from the moment Destroy is called, even before the memory is released at the flush.
    bool IsAlive() const { return alive_; }

    // Read by every handle to this object; ends when the object is destroyed.
    const LifeToken& lifeToken() const { return token_; }

    // Moves on whenever the tree changes in a way that values worked out from it depend on: an object or
    // component dies, an object changes parent, or a caller says its own shape changed. A value worked out
    // from the tree keeps the count it was worked out at and is worked out again once the count moved on.
    static uint64_t treeEpoch() { return treeEpoch_.load(std::memory_order_relaxed); }
    static void NoteTreeChanged() { treeEpoch_.fetch_add(1, std::memory_order_relaxed); }

protected:
    // Called by the destroy machinery: every handle reads as absent from now on.
    void MarkDead() {
        alive_ = false;
        token_.End();
        NoteTreeChanged();
    }
    friend class SceneObject;
    friend class Component;
    friend class Engine;

private:
    std::string name_;
    int instanceId_;
    bool alive_ = true;  // the token's flag, kept here too so that a walk over objects reads no further
    LifeToken token_;
    static inline std::atomic<uint64_t> treeEpoch_{0};
};

// A handle to an object or component that reads as absent once the target is destroyed. It owns nothing,
// so it may be copied and dropped on any thread.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* target) {        // NOLINT: handles are made from pointers everywhere
        if (target) {
            ptr_ = target;
            token_ = target->lifeToken();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.rawUnchecked()), token_(other.token()) {}  // NOLINT

    T* get() const { return token_.alive() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() {
        ptr_ = nullptr;
        token_ = {};
    }

    // For conversions between handle types; not for use.
    T* rawUnchecked() const { return ptr_; }
    const LifeToken& token() const { return token_; }

private:
    T* ptr_ = nullptr;
    LifeToken token_;
};

// Dropping a handle on a worker thread (a callback's capture) touches nothing shared.
static_assert(std::is_trivially_copyable_v<Ref<Object>>);

// A handle cast to a derived type; absent when the target is not a U.
template <typename U, typename T>
Ref<U> RefCast(const Ref<T>& r) {
    return Ref<U>(dynamic_cast<U*>(r.get()));
}

}  // namespace engine
