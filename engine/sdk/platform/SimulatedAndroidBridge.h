#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/sdk/platform/AndroidBridge.h"

namespace engine::sdk {

// Off Android no plugin class exists: every call is recorded and answers null, or the answer a test set for
// that class and member.
class SimulatedAndroidBridge : public AndroidBridge {
public:
    struct Call {
        std::string className;
        std::string member;
        std::vector<AndroidValue> args;
        bool isField = false;
    };

    bool IsAndroid() const override { return false; }
    AndroidValue CallStatic(const std::string& className, const std::string& method,
                            const std::vector<AndroidValue>& args) override;
    AndroidValue GetStaticField(const std::string& className, const std::string& field) override;

    // Knob: what a member answers from now on.
    void SetAnswer(const std::string& className, const std::string& member, AndroidValue answer);

    const std::vector<Call>& Calls() const { return calls_; }

private:
    AndroidValue Answer(const std::string& className, const std::string& member) const;

    std::map<std::string, AndroidValue> answers_;
    std::vector<Call> calls_;
};

}  // namespace engine::sdk
