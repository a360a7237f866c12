/*
 * Creates a posed instance from skeleton data and changes its skin, attachments and pose. Bones
 * and slots point into the data held by data_ for their setup values, while the pose itself lives
 * in the instance. Attachments are found by slot index and name, then copied into the slot.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Log.h"

namespace engine {

void Bone::SetToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

Skeleton::Skeleton(SkeletonDataAsset data)
    : data_(data ? std::move(data) : std::make_shared<SkeletonData>()) {
    for (const BoneData& b : data_->bones()) {
        Bone bone;
        bone.data = &b;
        bones_.push_back(bone);
    }
    for (size_t i = 0; i < data_->slots().size(); ++i) {
        Slot s;
        s.data = &data_->slots()[i];
        s.index = static_cast<int>(i);
        slots_.push_back(s);
    }
    // No skin is set yet, so setup attachments come from the data's default skin, if it has one.
    SetToSetupPose();
}

bool Skeleton::SetSkin(const std::string& skinName) {
    const Skin* s = data_->FindSkin(skinName);
    if (!s) {
        Log::Error("Skeleton '" + data_->name + "': skin not found: " + skinName);
        return false;
    }
    SetSkin(*s);
    return true;
}

void Skeleton::SetSkin(const Skin& skin) {
    skin_ = skin;
    for (Slot& slot : slots_) {
        // An empty slot falls back to its setup attachment name, so a slot hidden through
        // SetAttachment shows again if the new skin has that name.
        std::string wanted = slot.attachment ? slot.attachment->name : slot.data->attachmentName;
        if (wanted.empty()) continue;
        // Only the new skin is searched, not the default one; without a match the slot keeps what
        // it shows.
        if (const Attachment* a = skin_->GetAttachment(slot.index, wanted)) slot.attachment = *a;
    }
}

Slot* Skeleton::FindSlot(const std::string& slotName) {
    for (Slot& s : slots_)
        if (s.data->name == slotName) return &s;
    return nullptr;
}

Bone* Skeleton::FindBone(const std::string& boneName) {
    for (Bone& b : bones_)
        if (b.data->name == boneName) return &b;
    return nullptr;
}

const Attachment* Skeleton::GetAttachment(int slotIndex, const std::string& attachmentName) const {
    // A miss in the current skin falls through, so a partial skin need not repeat the default
    // skin's attachments.
    if (skin_)
        if (const Attachment* a = skin_->GetAttachment(slotIndex, attachmentName)) return a;
    if (const Skin* d = data_->defaultSkin()) return d->GetAttachment(slotIndex, attachmentName);
    return nullptr;
}

bool Skeleton::SetAttachment(const std::string& slotName, const std::string& attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) {
        Log::Error("Skeleton '" + data_->name + "': slot not found: " + slotName);
        return false;
    }
    // An empty name is a request to hide, handled before the lookup so that it succeeds without an
    // error.
    if (attachmentName.empty()) {
        slot->attachment.reset();
        return true;
    }
    const Attachment* a = GetAttachment(slot->index, attachmentName);
    if (!a) {
        Log::Error("Skeleton '" + data_->name + "': attachment not found: " + attachmentName +
                   ", for slot: " + slotName);
        return false;
    }
    slot->attachment = *a;
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& s : slots_) {
        s.color = s.data->color;
        // Cleared first, so a setup name that neither skin has leaves the slot empty instead of
        // showing the old attachment.
        s.attachment.reset();
        if (s.data->attachmentName.empty()) continue;
        if (const Attachment* a = GetAttachment(s.index, s.data->attachmentName)) s.attachment = *a;
    }
}

}  // namespace engine
