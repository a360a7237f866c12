#include "engine/scene/Object.h"

#include "engine/scene/SlabAllocator.h"

namespace engine {
namespace {
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
}  // namespace

// Life tokens come from the object slabs: made and freed with their objects, they lie beside them.
Object::Object()
    : instanceId_(NextInstanceId()), token_(std::allocate_shared<LifeToken>(SlabAllocator<LifeToken>())) {}

Object::~Object() {
    token_->alive = false;
}

}  // namespace engine
