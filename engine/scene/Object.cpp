/*
 * Gives each object the next instance id, counting from 1, and a life token released on
 * destruction.
 */
#include "engine/scene/Object.h"

namespace engine {
namespace {
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
}  // namespace

Object::Object() : instanceId_(NextInstanceId()), token_(LifeToken::Begin()) {}

Object::~Object() {
    token_.Release();
}

}  // namespace engine
