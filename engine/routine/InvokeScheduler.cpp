/*
 * Holds delayed calls by owner, name and due time, and makes the due ones on each Run. Cancelling
 * only marks an entry, so calls made during Run can cancel or add others without shifting its
 * indices; Run drops marked entries at the end. Names are looked up when due, so registering one
 * again changes what waiting entries run.
 */
#include "engine/routine/InvokeScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void InvokeScheduler::Schedule(Component* owner, const std::string& name, float delay, float repeat) {
    if (!owner || !owner->IsAlive()) return;
    if (!owner->FindInvokable(name)) {
        Log::Warning("Invoke: '" + name + "' is not a registered call of this component.");
        return;
    }
    owner->scheduled_ = true;
    entries_.push_back({owner, owner, name, time_.time + (delay < 0 ? 0.0f : delay), repeat, false});
}

void InvokeScheduler::Cancel(const Component* owner, const std::string& name) {
    for (auto& e : entries_)
        if (e.ownerRaw == owner && e.name == name) e.cancelled = true;
}

void InvokeScheduler::CancelAll(const Component* owner) {
    for (auto& e : entries_)
        if (e.ownerRaw == owner) e.cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Component* owner, const std::string& name) const {
    for (auto& e : entries_)
        if (!e.cancelled && e.ownerRaw == owner && e.name == name && e.owner) return true;
    return false;
}

bool InvokeScheduler::IsInvoking(const Component* owner) const {
    for (auto& e : entries_)
        if (!e.cancelled && e.ownerRaw == owner && e.owner) return true;
    return false;
}

void InvokeScheduler::Run() {
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.cancelled) continue;
        Component* owner = e.owner.get();
        if (!owner || !owner->gameObject()->activeInHierarchy()) {
            e.cancelled = true;
            continue;
        }
        if (time_.time + 1e-9 < e.at) continue;
        // The entry is settled before the call, which may Schedule, reallocate entries_ and leave
        // e dangling. A repeat steps from its due time: due at 1.0 with repeat 0.5 and run at 2.2,
        // it is next due at 1.5 and fires on the next Run.
        if (e.repeat > 0) {
            e.at += e.repeat;
        } else {
            e.cancelled = true;
        }
        const std::function<void()>* fn = owner->FindInvokable(e.name);
        if (fn) {
            // Copied because the call may register its own name again, replacing the stored
            // function while it runs.
            auto call = *fn;
            call();
        }
    }
    size_t out = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].cancelled) continue;
        // Moving a string onto itself may lose its text.
        if (out != i) entries_[out] = std::move(entries_[i]);
        ++out;
    }
    entries_.resize(out);
}

}  // namespace engine
