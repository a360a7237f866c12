#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Material.h"
#include "minigames/pets_music/voice_runner/AnimalSoundData.h"

class CameraFollow;

namespace engine {
class SceneObject;
class SpriteRenderer;
class TextMeshWorld;
}  // namespace engine

namespace Minigame::KirPA {

// The road under the runner: it carries the walls and the finish and moves towards the runner.
class AnimalSoundRoad : public engine::Component {
public:
    static constexpr float kSpeed = 6.0f;
    void UpdateInGame();
};

// The runner: it stays at the origin while the road comes at it, shows the item the player's loudness
// selects, bounces back off a closed wall, breaks an open one and stops at the finish.
class AnimalSoundPlayer : public engine::Component {
public:
    static constexpr float kReach = 0.6f;  // the runner's half depth
    static constexpr float kPushBack = 7.0f;
    static constexpr float kPushSeconds = 0.5f;
    static constexpr float kCameraLurch = 2.0f;  // the camera's jolt towards the wall, over the push

    engine::Ref<CameraFollow> cameraFollow;
    engine::Ref<AnimalSoundRoad> road;
    engine::Ref<engine::SpriteRenderer> spriteDisplay;
    engine::Ref<engine::SpriteRenderer> centerImageDisplay;
    engine::Ref<engine::SpriteRenderer> colorRing;
    engine::MaterialRef ringMaterial;  // the ring's base material, tinted per item through the cache
    engine::Ref<engine::TextMeshWorld> itemLabel;
    std::vector<engine::Ref<engine::SceneObject>> numberPanels;
    engine::Ref<engine::SceneObject> wheel;
    std::string defaultSprite;
    engine::Color defaultColor = {0.8f, 0.8f, 0.8f, 1};
    bool finished = false;
    bool dazed = false;

    void UpdateInGame();
    void SwitchDisplay(const AnimalSoundData& item);
    void SwitchDefault(const AnimalSoundData& item);
    void ResetDisplay();
    void SetSprite(const std::string& sprite, engine::Color tint);
    void WinGame();
    // A contact with a trigger of this tag (the wall it belongs to, or none for the finish).
    void OnContact(const std::string& tag, class AnimalSoundWall* wall);
    int Bumps() const { return bumps_; }

private:
    void Show(const AnimalSoundData& item, bool asDefault);
    void CheckContacts();
    float pushLeft_ = 0.0f;
    float cameraRest_ = 0.0f;  // the camera's place along the road while it follows
    bool cameraRestKnown_ = false;
    int bumps_ = 0;
    std::set<const void*> touching_;
};

}  // namespace Minigame::KirPA
