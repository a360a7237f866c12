#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "minigames/makeup/makeup/MakeUpLevels.h"

namespace engine {
class Engine;
class ScratchCardManager;
class SpriteLibrary;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

class ActionBase;
class CheckItemShampoo;
class CheckPoints;
class LevelController;

// Builds the objects of one level template from its recipe: the customer, one step object per recipe step
// with its tool waiting off screen and what it works on, and the end of the level. The step builders are
// grouped by what the player does: scrubbing layers, docking a tool on spots, and reaching or pulling bits.
class LevelBuilder {
public:
    // Where every tool waits, and how far above its pivot its working point sits.
    static constexpr float kToolRestX = 2.8f;
    static constexpr float kToolRestY = -6.8f;
    static constexpr float kTipOffset = 1.3f;

    LevelBuilder(engine::Engine& engine, const LevelRecipe& recipe, std::string prefix);

    engine::SceneObject* Build(engine::Transform* parent);

private:
    using Color = engine::Color;
    using SceneObject = engine::SceneObject;
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    // The level's own sprite of a name (registered once, a flat colour of a size in world units).
    std::string Sprite(const std::string& name, Vector2 worldSize, Color color);
    engine::SpriteRenderer* Draw(SceneObject* o, const std::string& sprite, int order);
    SceneObject* Child(SceneObject* parent, const std::string& name, Vector2 at);
    // A hidden tutorial arrow.
    SceneObject* Arrow(SceneObject* parent, const std::string& name, Vector2 at, int order = 7);
    // A tween that waits to be played; a local move is relative.
    static engine::TweenAnimation* Tween(SceneObject* o, engine::TweenAnimationType type, Vector3 end,
                                         float duration, bool from = false);
    // The tween's end calls the target's member while the target lives.
    template <typename T, typename Owner>
    static void Then(engine::TweenAnimation* tween, T* target, void (Owner::*call)()) {
        engine::Ref<T> ref(target);
        tween->onComplete.Add([ref, call] {
            if (ref) (ref.get()->*call)();
        });
    }
    // The tool's intro ends by starting the work.
    static void StartsOnIntro(ActionBase* step);
    template <typename N>
    static std::string Numbered(const char* stem, N n) {
        return std::string(stem).append(std::to_string(n));
    }
    static std::string StepName(size_t i) { return Numbered("Step_", i + 1); }
    template <typename Step>
    Step* NewStep(size_t i) {
        return Child(steps_, StepName(i), {})->AddComponent<Step>();
    }
    // A step offered in a phase of its own, with the tool's icon and its video lock.
    template <typename Step>
    void Offer(Step* step, const StepRecipe& s) {
        step->currentPhase = s.phase;
        step->isVideo = s.video;
        step->spriteUIs = Sprite("Icon_" + s.tool, {1.2f, 1.2f}, ToolColour(s.tool));
    }

    // A scratch-off layer (its holder on the same object), counted by the level unless `counted` is false.
    engine::ScratchCardManager* Layer(SceneObject* parent, const std::string& name, Vector2 at, Vector2 size,
                                      Color color, int order, bool counted = true);
    // A paint layer under a cover that the brush erases, counted by the level.
    engine::ScratchCardManager* Covered(SceneObject* holderObj, const std::string& paintSprite, Color paint,
                                        const std::string& coverSprite, Color cover, Vector2 size,
                                        float brush);
    // A worn paint layer: the paint under a cover of the skin.
    engine::ScratchCardManager* Worn(const std::string& name, Vector2 at, Vector2 size, Color paint);
    // A grid of spots over an area that the working point must touch.
    CheckPoints* Points(SceneObject* parent, const std::string& name, Vector2 centre, Vector2 size);
    // The tool waiting off screen, with its working point and the slide-in that ends by calling back.
    SceneObject* Tool(const std::string& name, const std::string& kind, ActionBase* step);
    SceneObject* ToolFor(size_t i, const StepRecipe& s, ActionBase* step) {
        return Tool(Numbered("Tool_", i + 1), s.tool, step);
    }
    static Color ToolColour(const std::string& kind);
    // Bits scattered over an area, in a fixed pattern: `s.spots` of them (at least one).
    static std::vector<Vector2> Scatter(Vector2 size, int n);
    static std::vector<Vector2> Scatter(const StepRecipe& s);
    // Where spot k of n sits on a row `span` wide around its centre (the middle for one).
    static float Across(float span, int k, int n);
    // Targets over an area that play a tween when reached; the tween's end runs `done`.
    std::vector<engine::TweenAnimation*> TweenTargets(SceneObject* parent, const StepRecipe& s,
                                                      const std::string& sprite, Color colour,
                                                      engine::TweenAnimationType type, Vector3 end, bool from,
                                                      std::function<void()> done);

    ActionBase* BuildStep(size_t i, const StepRecipe& s);
    // Scrubbing layers.
    ActionBase* BuildClean(size_t i, const StepRecipe& s);
    ActionBase* BuildMulti(size_t i, const StepRecipe& s);
    ActionBase* BuildColour(size_t i, const StepRecipe& s);
    ActionBase* BuildCleanMask(size_t i, const StepRecipe& s);
    ActionBase* BuildCutHair(size_t i, const StepRecipe& s);
    ActionBase* BuildMask(size_t i, const StepRecipe& s);
    ActionBase* BuildWash(size_t i, const StepRecipe& s);
    ActionBase* BuildRestore(size_t i, const StepRecipe& s);
    // Docking a tool on spots.
    ActionBase* BuildBotox(size_t i, const StepRecipe& s);
    ActionBase* BuildPlace(size_t i, const StepRecipe& s);
    ActionBase* BuildIcePack(size_t i, const StepRecipe& s);
    ActionBase* BuildLipo(size_t i, const StepRecipe& s);
    ActionBase* BuildMedicine(size_t i, const StepRecipe& s);
    ActionBase* BuildMoveTongue(size_t i, const StepRecipe& s);
    ActionBase* BuildMoveZip(size_t i, const StepRecipe& s);
    ActionBase* BuildEyeDrop(size_t i, const StepRecipe& s);
    ActionBase* BuildMoveEye(size_t i, const StepRecipe& s);
    // Reaching or pulling bits.
    ActionBase* BuildSwap(size_t i);
    ActionBase* BuildWax(size_t i, const StepRecipe& s);
    ActionBase* BuildSuck(size_t i, const StepRecipe& s);
    ActionBase* BuildPoke(size_t i, const StepRecipe& s);
    ActionBase* BuildFireWarm(size_t i, const StepRecipe& s);
    ActionBase* BuildScar(size_t i, const StepRecipe& s);
    ActionBase* BuildShampoo(size_t i, const StepRecipe& s);
    ActionBase* BuildBrush(size_t i, const StepRecipe& s);
    ActionBase* BuildLeech(size_t i, const StepRecipe& s);
    ActionBase* BuildPullOut(size_t i, const StepRecipe& s);

    void BuildEnd(SceneObject* root);
    void BuildPortrait();

    engine::Engine& engine_;
    const LevelRecipe& recipe_;
    std::string prefix_;
    engine::SpriteLibrary& sprites_;
    LevelController* level_ = nullptr;
    SceneObject* work_ = nullptr;
    SceneObject* tools_ = nullptr;
    SceneObject* steps_ = nullptr;
    SceneObject* mood_ = nullptr;
    SceneObject* eyes_ = nullptr;
    CheckItemShampoo* lastShampoo_ = nullptr;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
