#pragma once

namespace Core::Attributes {

// An inspector hint for an editable asset field: whether to add a label, and the field's width.
struct CreateEditableAsset {
    bool AddLabel = false;
    float SetWidth = 0.0f;
    constexpr CreateEditableAsset(bool addLabel, float setWidth) : AddLabel(addLabel), SetWidth(setWidth) {}
};

}  // namespace Core::Attributes
