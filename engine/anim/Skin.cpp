/*
 * Stores attachments in a map keyed by slot index and name, so one name can show different images
 * in different slots. Setting an existing key replaces its entry, which is also how combined skins
 * override each other.
 */
#include "engine/anim/Skin.h"

namespace engine {

void Skin::SetAttachment(int slotIndex, const std::string& attachmentName, Attachment attachment) {
    entries_[{slotIndex, attachmentName}] = std::move(attachment);
}

void Skin::SetAttachment(int slotIndex, const std::string& attachmentName) {
    SetAttachment(slotIndex, attachmentName, Attachment{attachmentName, attachmentName});
}

const Attachment* Skin::GetAttachment(int slotIndex, const std::string& attachmentName) const {
    auto it = entries_.find({slotIndex, attachmentName});
    return it == entries_.end() ? nullptr : &it->second;
}

void Skin::RemoveAttachment(int slotIndex, const std::string& attachmentName) {
    entries_.erase({slotIndex, attachmentName});
}

void Skin::AddSkin(const Skin& other) {
    // Entries that only this skin has are kept.
    for (const auto& [key, att] : other.entries_) entries_[key] = att;
}

}  // namespace engine
