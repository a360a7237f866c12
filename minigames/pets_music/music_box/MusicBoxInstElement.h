#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "minigames/pets_music/music_box/MusicBoxData.h"

namespace engine {
class Canvas;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Minigame::KirPA {

class MusicBoxEntity;
class UIToggle;

// One instrument button of the palette. Dragged onto a character (or tapped, in button mode) it puts its
// instrument there; tapped while placed it takes it off again. A locked one opens with a rewarded video.
class MusicBoxInstElement : public engine::Component,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    static constexpr const char* kRandomSprite = "MB_Random";
    engine::Ref<UIToggle> toggle;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::SceneObject> lockedIcon;
    engine::Ref<engine::RectTransform> displayElement;
    engine::Ref<engine::Canvas> iconCanvas;
    engine::Ref<engine::Text> nameLabel;
    bool locked = false;
    InstrumentType targetInstrumentType = InstrumentType::KICK;
    engine::Ref<MusicBoxEntity> currentEntity;
    bool inDrag = false;

    void Start() override;
    void SetUp(const std::string& onSprite, const std::string& offSprite, InstrumentType type);
    void ShowAsRandom();
    void Lock();
    void Select(bool forced);
    void Deselect();
    void SendReward();
    void OnValueChange(bool value);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void SetToggleSilently(bool on);
    engine::Event<>::Token stripToken_ = 0;
    bool hidden_ = false;
};

}  // namespace Minigame::KirPA
