#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Component;
struct Time;

// Delayed calls by name on the scaled clock; they die with their owner and stop when it is deactivated.
class InvokeScheduler {
public:
    explicit InvokeScheduler(const Time& time) : time_(time) {}

    void Schedule(Component* owner, const std::string& name, float delay, float repeat);
    void Cancel(const Component* owner, const std::string& name);
    void CancelAll(const Component* owner);
    bool IsInvoking(const Component* owner, const std::string& name) const;
    bool IsInvoking(const Component* owner) const;
    // Delayed calls waiting (of every owner).
    size_t Count() const { return entries_.size(); }
    void Run();

private:
    struct Entry {
        Ref<Component> owner;
        const Component* ownerRaw;
        std::string name;
        double at;
        float repeat;  // <= 0: once
        bool cancelled;
    };
    const Time& time_;
    std::vector<Entry> entries_;
};

}  // namespace engine
