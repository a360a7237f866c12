#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::sdk {

// The native-ad plugin, reached the way an Android plugin class is: objects of a named class, methods called
// by name with their arguments as text (numbers and flags written out: "3", "true"), and answers sent back as
// messages naming a listener object and one of its methods, with one text payload. Messages arrive later on
// the main thread.
class NativeAdPlugin {
public:
    // The plugin's ad manager class.
    static constexpr const char* kManagerClass = "engine.nativeads.NativeAdManager";

    struct Message {
        std::string listenerObject;  // the name given with "setListenerObject"
        std::string method;          // the method name given with the matching "set...Listener"
        std::string payload;
    };
    using MessageHandler = std::function<void(const Message&)>;

    virtual ~NativeAdPlugin() = default;

    // False where the plugin does not exist (off Android); every call then does nothing.
    virtual bool IsAvailable() const = 0;
    // Creates an object of a plugin class; 0 when the class is unknown or the plugin is unavailable.
    virtual int CreateObject(const std::string& className) = 0;
    // Calls a method of a plugin object and answers its result as text ("" for none or on error).
    virtual std::string Call(int object, const std::string& method, const std::vector<std::string>& args) = 0;
    virtual void ReleaseObject(int object) = 0;
    // The channel on which every message of every object arrives.
    virtual void SetMessageHandler(MessageHandler handler) = 0;
};

}  // namespace engine::sdk
