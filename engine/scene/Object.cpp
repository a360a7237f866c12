#include "engine/scene/Object.h"

namespace engine {
namespace {
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
}  // namespace

Object::Object() : instanceId_(NextInstanceId()), token_(std::make_shared<LifeToken>()) {}

Object::~Object() {
    token_->alive = false;
}

}  // namespace engine
