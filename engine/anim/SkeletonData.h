#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skin.h"
#include "engine/core/Math.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color = Color::white();
    std::string attachmentName;  // setup attachment; empty: none
};

// A named event keyed at a time in a skeletal animation.
struct SkeletonEvent {
    std::string name;
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// A skeletal animation: a name, a duration and its events (pose keys are not modelled).
struct SkeletonClip {
    std::string name;
    float duration = 0.0f;
    std::vector<SkeletonEvent> events;  // kept sorted by time

    SkeletonClip& AddEvent(float time, std::string eventName);
};

// The shared setup data of a skeleton: bones, slots, skins and animations, declared in code. References
// answered by the Add calls stay valid as more items are added.
class SkeletonData {
public:
    std::string name;
    float width = 1.0f, height = 1.0f;  // world units at scale 1, for bounds and placeholders

    explicit SkeletonData(std::string dataName = "skeleton");

    int AddBone(std::string boneName, int parent = -1);
    int AddSlot(std::string slotName, int bone = 0, std::string setupAttachment = "");
    // A skin by name, made when missing. "default" holds the attachments every skin falls back to.
    Skin& AddSkin(const std::string& skinName);
    SkeletonClip& AddAnimation(std::string clipName, float duration);

    const std::deque<BoneData>& bones() const { return bones_; }
    const std::deque<SlotData>& slots() const { return slots_; }
    const std::deque<Skin>& skins() const { return skins_; }
    const std::deque<SkeletonClip>& animations() const { return animations_; }

    int FindBoneIndex(const std::string& boneName) const;
    int FindSlotIndex(const std::string& slotName) const;
    const Skin* FindSkin(const std::string& skinName) const;
    const Skin* defaultSkin() const { return FindSkin("default"); }
    const SkeletonClip* FindAnimation(const std::string& clipName) const;

private:
    std::deque<BoneData> bones_;
    std::deque<SlotData> slots_;
    std::deque<Skin> skins_;
    std::deque<SkeletonClip> animations_;
};

using SkeletonDataAsset = std::shared_ptr<SkeletonData>;

}  // namespace engine
