#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Quillo::Minigame::ToiletPicking {

class Guest;
class Toilet;
class ToiletLevelManager;

enum class TypeToiletBooster : int { PLUNG = 0, REMOVE = 1 };

// A helper bought with a rewarded video per use. While active the countdown holds, the booster buttons
// hide, dragging is off, and it waits for one tap on a valid target.
class Booster : public engine::Component {
public:
    ToiletLevelManager* levelManager = nullptr;
    bool isActivating = false;
    std::function<void()> OnExit;
    std::function<void()> OnActivate;
    std::vector<engine::Ref<engine::SceneObject>> listArrow;
    float arrowOffset = 1.5f;

    virtual void Initialize(ToiletLevelManager* manager);
    virtual void Activate();
    virtual void Exit();
    virtual bool IsAvailable() const = 0;
    // A tap in the world while active; false when it hit no valid target.
    virtual bool OnClickInput(engine::Vector3 world) = 0;

protected:
    engine::SceneObject* SpawnArrow();
    void HideArrows();
    // A one-shot burst at a world point that removes itself when its last particle dies.
    engine::SceneObject* SpawnEffect(const char* name, engine::Vector3 at, engine::Color color, int count);
};

// Repairs one broken toilet; the repair takes timePlung seconds.
class PlungBooster : public Booster {
public:
    float timePlung = 1.0f;
    std::vector<Toilet*> listBrokenToilets;

    void Initialize(ToiletLevelManager* manager) override;
    void Activate() override;
    bool IsAvailable() const override;
    bool OnClickInput(engine::Vector3 world) override;

private:
    engine::Routine Repair(Toilet* toilet, engine::SceneObject* plunger);
};

// Takes one NPC, seated or moving, off the board.
class RemoveBooster : public Booster {
public:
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
    void OnClickInput(engine::Vector3 world);

private:
    ToiletLevelManager* manager_ = nullptr;
};

}  // namespace Quillo::Minigame::ToiletPicking
