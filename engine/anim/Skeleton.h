#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"

namespace engine {

struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    const std::string& name() const { return data->name; }
    void SetToSetupPose();
};

struct Slot {
    const SlotData* data = nullptr;
    int index = 0;
    Color color = Color::white();
    std::optional<Attachment> attachment;  // a copy, so skins may change or go away

    const std::string& name() const { return data->name; }
    // Name of the shown attachment; empty when none.
    std::string attachmentName() const { return attachment ? attachment->name : std::string(); }
};

// One posed instance of skeleton data: bones, slots with colour and attachment, and the skin in use.
class Skeleton {
public:
    explicit Skeleton(SkeletonDataAsset data);

    const SkeletonDataAsset& data() const { return data_; }
    Color color = Color::white();
    float x = 0, y = 0, scaleX = 1, scaleY = 1;

    // Takes the skin of this name from the data; logs an error and keeps the current skin when missing.
    bool SetSkin(const std::string& skinName);
    // Takes a copy of the skin (for skins combined at run time). Slots that show an attachment by a name the
    // new skin has switch to the new skin's attachment.
    void SetSkin(const Skin& skin);
    void ClearSkin() { skin_.reset(); }
    const Skin* skin() const { return skin_ ? &*skin_ : nullptr; }

    Slot* FindSlot(const std::string& slotName);
    int FindSlotIndex(const std::string& slotName) const { return data_->FindSlotIndex(slotName); }
    Bone* FindBone(const std::string& boneName);
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    std::vector<Bone>& bones() { return bones_; }

    // The attachment from the skin, or else from the data's default skin; null when neither has it.
    const Attachment* GetAttachment(int slotIndex, const std::string& attachmentName) const;
    // Shows the named attachment in the slot (empty: none). False, with an error logged, when the slot or
    // the attachment does not exist.
    bool SetAttachment(const std::string& slotName, const std::string& attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Setup colours and setup attachments, looked up through the current skin.
    void SetSlotsToSetupPose();
    void UpdateWorldTransform() {}

private:
    SkeletonDataAsset data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::optional<Skin> skin_;
};

}  // namespace engine
