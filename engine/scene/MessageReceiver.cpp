/*
 * Delivers named messages to the components of one object, of its active subtree or of its chain
 * of parents. The three free functions choose the objects to visit, Deliver offers the message to
 * the receivers on one of them, and ReceiveMessage finds the handler by name. The count of
 * components that took it comes back up, and Report logs an error when it is zero and a receiver
 * was required.
 */
#include "engine/scene/MessageReceiver.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool MessageReceiver::ReceiveMessage(const std::string& name, const MessageValue& value) {
    auto it = handlers_.find(name);
    // A name registered with an empty handler counts as not taken; calling an empty std::function
    // would throw.
    if (it == handlers_.end() || !it->second) return false;
    auto handler = it->second;  // the handler may re-register itself
    handler(value);
    return true;
}

float MessageReceiver::AsFloat(const MessageValue& value, float fallback) {
    if (auto* f = std::get_if<float>(&value)) return *f;
    if (auto* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    return fallback;
}

Vector2 MessageReceiver::AsVector2(const MessageValue& value, Vector2 fallback) {
    if (auto* v = std::get_if<Vector2>(&value)) return *v;
    if (auto* v3 = std::get_if<Vector3>(&value)) return v3->xy();
    return fallback;
}

namespace {

int Deliver(SceneObject* target, const std::string& name, const MessageValue& value) {
    int taken = 0;
    // Handlers may add components; walk a copy of the list.
    std::vector<Component*> list;
    for (auto& c : target->components())
        if (c->IsAlive()) list.push_back(c.get());
    // Life is checked again right before each call, since an earlier handler may have destroyed a
    // component still in the list.
    for (Component* c : list)
        if (auto* r = dynamic_cast<MessageReceiver*>(c); r && c->IsAlive() && r->ReceiveMessage(name, value))
            ++taken;
    return taken;
}

void Report(SceneObject* target, const std::string& name, int taken, SendMessageOptions options) {
    if (taken == 0 && options == SendMessageOptions::RequireReceiver)
        Log::Error("SendMessage " + name + " has no receiver on " +
                   (target ? target->name() : std::string("null")));
}

void Broadcast(SceneObject* o, const std::string& name, const MessageValue& value, int& taken) {
    // An inactive or destroyed object cuts off its whole subtree, not just itself.
    if (!o->IsAlive() || !o->activeInHierarchy()) return;
    taken += Deliver(o, name, value);
    // Listed after the delivery, so children added by this object's own handlers get the message
    // too.
    std::vector<SceneObject*> children;
    for (auto& ch : o->children()) children.push_back(ch.get());
    for (SceneObject* ch : children) Broadcast(ch, name, value, taken);
}

}  // namespace

int SendMessage(SceneObject* target, const std::string& name, const MessageValue& value,
                SendMessageOptions options) {
    int taken = target && target->IsAlive() ? Deliver(target, name, value) : 0;
    Report(target, name, taken, options);
    return taken;
}

int BroadcastMessage(SceneObject* target, const std::string& name, const MessageValue& value,
                     SendMessageOptions options) {
    int taken = 0;
    if (target) Broadcast(target, name, value, taken);
    Report(target, name, taken, options);
    return taken;
}

int SendMessageUpwards(SceneObject* target, const std::string& name, const MessageValue& value,
                       SendMessageOptions options) {
    int taken = 0;
    // A destroyed object is skipped but the walk goes on to its parents; inactive ones still
    // receive.
    for (SceneObject* o = target; o; o = o->parentObject())
        if (o->IsAlive()) taken += Deliver(o, name, value);
    Report(target, name, taken, options);
    return taken;
}

}  // namespace engine
