#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class PointerEventData;
class SceneObject;
}  // namespace engine
namespace Quillo {
class InputHandler;
}

namespace Quillo::Minigame::ToiletPicking {

class CollideHandler;
class Guest;
class Toilet;
class ToiletLevelManager;

enum class TypeToiletBooster : int { PLUNG = 0, REMOVE = 1 };

// A helper bought with a rewarded video per use. While active the countdown holds, the booster buttons
// hide, dragging is off, and it waits for one tap on a valid target.
// Its arrows, the plunger and the effects are taken from the shared pool (templates by path) and go back to
// it.
class Booster : public engine::Component {
public:
    static constexpr const char* kArrowTemplate = "ToiletPicking/Arrow";
    ToiletLevelManager* levelManager = nullptr;
    bool isActivating = false;
    std::function<void()> OnExit;
    std::function<void()> OnActivate;
    engine::Ref<Quillo::InputHandler> inputHandler;  // its own taps, on only while it is active
    std::string arrowPrefab = kArrowTemplate;
    std::vector<engine::Ref<engine::SceneObject>> listArrow;
    float arrowOffset = 1.5f;

    // Its own input's pointer-down is a tap on the board.
    void Start() override;
    virtual void Initialize(ToiletLevelManager* manager);
    virtual void Activate();
    virtual void Exit();
    virtual bool IsAvailable() const = 0;
    // A tap in the world while active; false when it hit no valid target.
    virtual bool OnClickInput(engine::Vector3 world) = 0;
    // Every arrow goes back to the pool.
    void OnDestroy() override;
    void ToggleOwnInput(bool isOn);
    bool IsOwnInputOn() const;

protected:
    // The board's pointer scans (the level manager's collide handler).
    CollideHandler* BoardScans() const;
    engine::SceneObject* SpawnArrow(engine::Vector3 at);
    void HideArrows();
    void DespawnArrows();
    engine::Event<engine::PointerEventData&>::Token tapToken_ = 0;
    // A pooled one-shot burst at a world point; it goes back to the pool when its last particle dies.
    void SpawnEffect(const std::string& prefab, engine::Vector3 at);
};

// Repairs one broken toilet; the repair takes timePlung seconds.
class PlungBooster : public Booster {
public:
    static constexpr const char* kPlungerTemplate = "ToiletPicking/Plunger";
    static constexpr const char* kSplashTemplate = "ToiletPicking/Splash";
    static constexpr const char* kBlinkTemplate = "ToiletPicking/Blink";
    std::string plungPrefab = kPlungerTemplate;
    std::string splashPrefab = kSplashTemplate;
    std::string blinkPrefab = kBlinkTemplate;
    float timePlung = 1.0f;
    std::vector<Toilet*> listBrokenToilets;

    void Initialize(ToiletLevelManager* manager) override;
    void Activate() override;
    bool IsAvailable() const override;
    bool OnClickInput(engine::Vector3 world) override;
    void Exit() override;
    // A plunger still at work goes back to the pool with the arrows.
    void OnDestroy() override;

private:
    engine::Routine Repair(Toilet* toilet, engine::SceneObject* plunger);
    std::vector<engine::Ref<engine::SceneObject>> working_;
};

// Takes one NPC, seated or moving, off the board.
class RemoveBooster : public Booster {
public:
    static constexpr const char* kDisappearTemplate = "ToiletPicking/FxDisappear";
    std::string fxDisappearPrefab = kDisappearTemplate;
    std::vector<Guest*> listNpc;

    void Initialize(ToiletLevelManager* manager) override;
    void Activate() override;
    void Exit() override;
    bool IsAvailable() const override;
    bool OnClickInput(engine::Vector3 world) override;
};

class BoosterController : public engine::Component {
public:
    static constexpr const char* kPlacementPrefix = "video_reward_";
    std::vector<engine::Ref<engine::Button>> arrButtons;  // by TypeToiletBooster
    std::vector<engine::Ref<Booster>> arrBoosters;        // by TypeToiletBooster
    Booster* currentBooster = nullptr;

    void Start() override;
    void Initialize(ToiletLevelManager* manager);
    void OnClickBtnBooster(int id);
    void Activate(int type);
    void OnExitChecking();
    bool IsActive() const { return currentBooster != nullptr; }

private:
    ToiletLevelManager* manager_ = nullptr;
};

}  // namespace Quillo::Minigame::ToiletPicking
