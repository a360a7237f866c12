#pragma once

#include <map>
#include <string>
#include <utility>

namespace engine {

// What a slot shows: a named image region (drawn as the sprite of that name).
struct Attachment {
    std::string name;
    std::string regionName;
};

// Attachments by (slot index, attachment name). Skins combine: AddSkin copies another skin's entries
// over this one's, so a character can be put together from a body skin and one skin per item.
class Skin {
public:
    explicit Skin(std::string skinName = "") : name_(std::move(skinName)) {}

    const std::string& name() const { return name_; }

    void SetAttachment(int slotIndex, const std::string& attachmentName, Attachment attachment);
    // An attachment whose region has the same name.
    void SetAttachment(int slotIndex, const std::string& attachmentName);
    const Attachment* GetAttachment(int slotIndex, const std::string& attachmentName) const;
    void RemoveAttachment(int slotIndex, const std::string& attachmentName);
    void AddSkin(const Skin& other);
    void CopySkin(const Skin& other) { AddSkin(other); }
    void Clear() { entries_.clear(); }
    size_t attachmentCount() const { return entries_.size(); }
    const std::map<std::pair<int, std::string>, Attachment>& entries() const { return entries_; }

private:
    std::string name_;
    std::map<std::pair<int, std::string>, Attachment> entries_;
};

}  // namespace engine
