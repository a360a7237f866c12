#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Minigame::MergeBrainrot {

// One tab of the brainrot merge shop (backgrounds or piece themes): each entry is unlocked for good for
// stars or by a rewarded video, and the chosen one is applied (a background at once, a theme when the
// shop closes).
class TabBrainrotShop : public engine::Component {
public:
    enum class Kind { Background, Theme };
    Kind kind = Kind::Background;
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::Ref<engine::Image>> buttonImages;
    std::vector<engine::Ref<engine::SceneObject>> objLocks;
    std::vector<bool> isLocked;  // true when the entry is unlocked
    std::vector<engine::Ref<engine::SceneObject>> objChooses;
    int indexNow = 0;
    std::vector<bool> isLockTicket;  // sold for stars (else a video)
    std::vector<int> ticketCosts;
    std::vector<engine::Ref<engine::SceneObject>> objTicket;
    std::vector<engine::Ref<engine::Text>> txtTicket;

    std::string UnlockKey(int i) const;
    bool GetUnlockButton(int i) const;
    void SetUnlockButton(int i);
    int GetChoiceNow() const;
    void SetChoiceNow(int i);
    void Init();
    void Choose(int i);
    bool HasAnyUnlockableWithTicket() const;

    void Start() override;

private:
    void Apply(int i);
    bool bound_ = false;
};

}  // namespace Minigame::MergeBrainrot
