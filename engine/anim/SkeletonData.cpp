/*
 * Builds and searches the setup data that skeletons share. Bones and slots are appended and
 * referred to by the index the Add call answers, while skins and animations are keyed by name, so
 * adding an existing name answers the existing item. The Find calls scan in order of adding and
 * give -1 or null when nothing matches.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

namespace engine {

SkeletonClip& SkeletonClip::AddEvent(float time, std::string eventName) {
    SkeletonEvent e;
    e.name = std::move(eventName);
    e.time = time;
    // Finds the first event later than time, so events at equal times keep the order they were
    // added: with keys at 0.2 and 0.5, a new one at 0.2 goes in at index 1.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const SkeletonEvent& ev) { return t < ev.time; });
    events.insert(at, std::move(e));
    return *this;
}

SkeletonData::SkeletonData(std::string dataName) : name(std::move(dataName)) {
    // The root takes index 0, so the first AddBone answers 1 and a slot added with the default
    // bone hangs on the root.
    bones_.push_back({"root", -1});
}

int SkeletonData::AddBone(std::string boneName, int parent) {
    BoneData b;
    b.name = std::move(boneName);
    b.parent = parent;
    bones_.push_back(std::move(b));
    return static_cast<int>(bones_.size()) - 1;
}

int SkeletonData::AddSlot(std::string slotName, int bone, std::string setupAttachment) {
    SlotData s;
    s.name = std::move(slotName);
    s.bone = bone;
    s.attachmentName = std::move(setupAttachment);
    slots_.push_back(std::move(s));
    return static_cast<int>(slots_.size()) - 1;
}

Skin& SkeletonData::AddSkin(const std::string& skinName) {
    for (auto& s : skins_)
        if (s.name() == skinName) return s;
    // Appending to a deque leaves references to its other elements valid, which a vector would
    // not.
    skins_.emplace_back(skinName);
    return skins_.back();
}

SkeletonClip& SkeletonData::AddAnimation(std::string clipName, float duration) {
    for (auto& a : animations_)
        if (a.name == clipName) {
            // Declaring a clip again changes only its duration; the events it already has stay.
            a.duration = duration;
            return a;
        }
    SkeletonClip c;
    c.name = std::move(clipName);
    c.duration = duration;
    animations_.push_back(std::move(c));
    return animations_.back();
}

int SkeletonData::FindBoneIndex(const std::string& boneName) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == boneName) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlotIndex(const std::string& slotName) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == slotName) return static_cast<int>(i);
    return -1;
}

const Skin* SkeletonData::FindSkin(const std::string& skinName) const {
    for (const auto& s : skins_)
        if (s.name() == skinName) return &s;
    return nullptr;
}

const SkeletonClip* SkeletonData::FindAnimation(const std::string& clipName) const {
    for (const auto& a : animations_)
        if (a.name == clipName) return &a;
    return nullptr;
}

}  // namespace engine
