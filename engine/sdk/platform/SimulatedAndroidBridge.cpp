/*
 * Stands in for the Java side: a call or field read is appended to calls_, then looked up in
 * answers_, so a test sets an answer before the code under test asks.
 */
#include "engine/sdk/platform/SimulatedAndroidBridge.h"

#include <utility>

namespace engine::sdk {

AndroidValue SimulatedAndroidBridge::Answer(const std::string& className, const std::string& member) const {
    // Methods and fields share this key, as in "Foo#bar"; arguments play no part, and an unset key
    // gives a default AndroidValue.
    auto it = answers_.find(className + "#" + member);
    return it == answers_.end() ? AndroidValue{} : it->second;
}

AndroidValue SimulatedAndroidBridge::CallStatic(const std::string& className, const std::string& method,
                                                const std::vector<AndroidValue>& args) {
    calls_.push_back({className, method, args, false});
    return Answer(className, method);
}

AndroidValue SimulatedAndroidBridge::GetStaticField(const std::string& className, const std::string& field) {
    calls_.push_back({className, field, {}, true});
    return Answer(className, field);
}

void SimulatedAndroidBridge::SetAnswer(const std::string& className, const std::string& member,
                                       AndroidValue answer) {
    answers_[className + "#" + member] = std::move(answer);
}

}  // namespace engine::sdk
