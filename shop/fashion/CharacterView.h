#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace Pelican {

class CharacterManager;

// Draws a canvas character's skeleton the way the placeholder renderer can: one flat shape per skeleton
// slot, placed by the slot's name, shown while the slot has an attachment, coloured after the attachment
// and tinted with the slot's colour.
class CharacterView : public engine::Component {
public:
    CharacterManager* character = nullptr;

    // The steady placeholder colour of an attachment region (items of a slot differ from one another).
    static engine::Color PlaceholderColour(const std::string& region);

    // Makes one image per slot of the authored skeleton under the character's object, ahead of the
    // object's other children; once only.
    void Build();
    // A character is drawn once it is first shown: most of them wait on screens the player may never open.
    void OnEnable() override { Build(); }
    void LateUpdate() override;

private:
    std::vector<engine::Image*> parts_;
    bool built_ = false;
};

}  // namespace Pelican
