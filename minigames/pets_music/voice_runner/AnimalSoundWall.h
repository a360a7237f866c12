#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/voice_runner/AnimalSoundData.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TextMeshWorld;
}  // namespace engine

namespace Minigame::KirPA {

// One wall of the road: it shows an item and stays closed ("Wall") unless the item selected on the gauge
// is its own ("BoxCheckItem"), in which case the runner breaks it.
class AnimalSoundWall : public engine::Component {
public:
    static constexpr const char* kClosed = "Wall";
    static constexpr const char* kOpen = "BoxCheckItem";
    static constexpr float kHalfDepth = 0.5f;

    engine::Ref<engine::SpriteRenderer> spriteDisplay;
    engine::Ref<engine::SpriteRenderer> panelImage;
    engine::Ref<engine::TextMeshWorld> panelTextDisplay;
    engine::Ref<engine::TextMeshWorld> wallTextDisplay;
    engine::Ref<engine::SpriteRenderer> spriteWall;
    engine::Ref<engine::SpriteRenderer> colorWall;
    std::vector<engine::Ref<engine::SceneObject>> numberPanels;
    // The trigger in front of the wall: its tag and whether it still takes contacts.
    std::string colliderTag = kClosed;
    bool colliderEnabled = true;

    const AnimalSoundData& targetData() const { return targetData_; }
    void SetUp(const AnimalSoundData& item);
    void Check(const AnimalSoundData* item);
    void Collapse();
    void ResetState();
    void SetSprite(const std::string& sprite, engine::Color tint);
    void SetTextContent(const std::string& text);
    void SetTextColor(engine::Color color);
    bool Collapsed() const { return collapsed_; }
    void Update() override;

private:
    AnimalSoundData targetData_;
    bool collapsed_ = false;
    float collapseTime_ = 0.0f;
};

}  // namespace Minigame::KirPA
