#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/scream_chicken/common/ScreamChickenTypes.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

// Holds, across reloads of the platformer scene, whether the next level is a live-event level and the
// control chosen in the event popup. It sits in the persistent scene; nothing stores it, so a new start of
// the app plays normal levels with VOICE.
class QuilloBrain : public engine::Component {
public:
    static QuilloBrain* Instance();
    // The holder in the persistent scene, made there on first use.
    static QuilloBrain* Ensure(engine::Engine& engine);

    bool isPlayingLiveOpsChicken = false;
    SC_TypeLevel TypeControl = SC_TypeLevel::VOICE;

    bool IsPlayingLiveOpsChicken() const { return isPlayingLiveOpsChicken; }
    void SetTypeControl(SC_TypeLevel type) { TypeControl = type; }
    void TogglePlayingLiveOpsChicken(bool isOn) { isPlayingLiveOpsChicken = isOn; }

    void Awake() override;
    void OnDestroy() override;
};

// A sprite that cycles through pictures every 1.2 s.
class TitleSwapImage : public engine::Component {
public:
    std::vector<std::string> _images;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    void Start() override;
};

// A label that cycles through lines once a second; an empty list leaves it blank.
class StringLoopDisplayer : public engine::Component {
public:
    engine::Ref<engine::Text> txtDisplay;
    std::vector<std::string> arrString;
    int currentIndex = 0;
    float currentTimer = 0.0f;
    void Start() override;
    void Update() override;

private:
    void Show();
};

}  // namespace Quillo::Minigame::HoriEndless
