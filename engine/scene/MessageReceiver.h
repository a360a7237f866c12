#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace engine {

class Object;
class SceneObject;

// The value a named message carries.
using MessageValue = std::variant<std::monostate, bool, int, float, Vector2, Vector3, std::string, Object*>;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// Mix-in for components that take messages sent by name to their object. A component registers a
// handler per message name; SendMessage hands the message to every such component of the object
// (active and enabled or not, as the engine does) and logs an error when none took it and a receiver
// was required.
class MessageReceiver {
public:
    using Handler = std::function<void(const MessageValue&)>;
    virtual ~MessageReceiver() = default;

    void RegisterMessage(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }
    bool TakesMessage(const std::string& name) const { return handlers_.count(name) != 0; }
    // Answers whether the component took it.
    bool ReceiveMessage(const std::string& name, const MessageValue& value);

    // Numbers in a message value: ints and floats read either way; anything else reads as the fallback.
    static float AsFloat(const MessageValue& value, float fallback = 0.0f);
    static Vector2 AsVector2(const MessageValue& value, Vector2 fallback = {});

private:
    std::map<std::string, Handler> handlers_;
};

// Every receiving component of the object; answers how many took it.
int SendMessage(SceneObject* target, const std::string& name, const MessageValue& value = {},
                SendMessageOptions options = SendMessageOptions::RequireReceiver);
// The object and all its descendants (active ones only).
int BroadcastMessage(SceneObject* target, const std::string& name, const MessageValue& value = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
// The object and each of its parents.
int SendMessageUpwards(SceneObject* target, const std::string& name, const MessageValue& value = {},
                       SendMessageOptions options = SendMessageOptions::RequireReceiver);

}  // namespace engine
