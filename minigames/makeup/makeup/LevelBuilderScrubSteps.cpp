/*
 * Turns one step recipe into a playable cleaning, colouring, cutting, mask, washing or restoring
 * step. Each builder makes the step component, lays its scratch layers and check targets in the
 * work area, then calls ToolFor for the tool and connects the tool's intro to the step. That
 * connection is either a helper component on the tool, whose handler is attached to
 * ObjectTweenFirst, or a call to StartsOnIntro. It comes last because ObjectTweenFirst is read
 * from the step only after ToolFor has been given that step. The index i is zero-based, while
 * object names use i + 1.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/ActionClean.h"
#include "minigames/makeup/makeup/ActionCleanMask.h"
#include "minigames/makeup/makeup/ActionCutHair.h"
#include "minigames/makeup/makeup/ActionMakeUp.h"
#include "minigames/makeup/makeup/ActionMask.h"
#include "minigames/makeup/makeup/ActionMultiClean.h"
#include "minigames/makeup/makeup/ActionRestore.h"
#include "minigames/makeup/makeup/ActionWashHair.h"
#include "minigames/makeup/makeup/LevelBuilder.h"
#include "minigames/makeup/makeup/RecipeSteps.h"

namespace TobiRK::Minigame::MakeUpASMR {

// The steps that scrub, paint, cut or wash a layer the tool works over.

using RecipeSteps::kSpot;

// The dirt layer and the check points get the same centre and size; change them together, or the
// points no longer match the area being rubbed.
ActionBase* LevelBuilder::BuildClean(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionClean>(i);
    Offer(step, s);
    step->typeActionClean = s.clean;
    step->ScratchCardManager = Layer(work_, Numbered("Dirt_", i + 1), s.centre, s.size, s.layer, 5);
    step->checkPoints = Points(work_, Numbered("Points_", i + 1), s.centre, s.size);
    SceneObject* tool = ToolFor(i, s, step);
    auto* anim = tool->AddComponent<CheckAnimClean>();
    anim->actionClean = step;
    Then(step->ObjectTweenFirst.get(), anim, &CheckAnimClean::AnimEnd);
    return step;
}

// Splits the dirt into equal strips side by side, each with its own scratch card, while a single
// set of check points spans the whole area.
ActionBase* LevelBuilder::BuildMulti(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionMultiClean>(i);
    Offer(step, s);
    step->typeActionClean = s.clean;
    // At least one strip, so a recipe with zero layers neither divides by zero below nor leaves
    // the step without a card.
    int layers = std::max(1, s.layers);
    float w = s.size.x / static_cast<float>(layers);
    for (int k = 0; k < layers; ++k) {
        // Centre of strip k, measured from the left edge. With centre x 0, width 6 and 3 layers, w
        // is 2 and the strips sit at -2, 0 and 2.
        Vector2 at{s.centre.x - s.size.x * 0.5f + w * (static_cast<float>(k) + 0.5f), s.centre.y};
        Color c = s.layer;
        // Red grows by 0.12 per strip and stops at 1: starting from 0.8, three strips get 0.8,
        // 0.92 and 1.
        c.r = std::min(1.0f, c.r + 0.12f * static_cast<float>(k));
        std::string name = Numbered("Dirt_", i + 1).append("_").append(std::to_string(k + 1));
        step->scratchCardManagers.emplace_back(Layer(work_, name, at, {w, s.size.y}, c, 5));
    }
    step->checkPoints = Points(work_, Numbered("Points_", i + 1), s.centre, s.size);
    SceneObject* tool = ToolFor(i, s, step);
    auto* anim = tool->AddComponent<CheckAnimMultiClean>();
    anim->actionMultiClean = step;
    Then(step->ObjectTweenFirst.get(), anim, &CheckAnimMultiClean::AnimEnd);
    return step;
}

// Builds one paint and cover pair per colour option and fills the step's lists in parallel: entry
// k of ScratchCardManager, spriteUIs, isVideo, numScale and nameSkinSpine belongs to option k.
// Each pass must add exactly one entry to each of them.
ActionBase* LevelBuilder::BuildColour(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionMakeUp>(i);
    step->currentPhase = s.phase;
    step->typeActionMakeUp = s.colour;
    SceneObject* area = Child(work_, Numbered("Colours_", i + 1), s.centre);
    for (size_t k = 0; k < s.options.size(); ++k) {
        // Step and option both go into the tag, which keeps sprite names of different steps apart:
        // the third option of the second step gets 2_3.
        std::string tag = std::to_string(i + 1) + "_" + std::to_string(k + 1);
        SceneObject* holderObj = Child(area, Numbered("Colour_", k + 1), {});
        step->ScratchCardManager.emplace_back(
            Covered(holderObj, "Paint_" + tag, s.options[k], "Cover_" + tag, s.layer, s.size, 80.0f));
        // The options share one centre, so every holder starts inactive; otherwise the pairs would
        // lie on top of each other.
        holderObj->SetActive(false);
        step->spriteUIs.push_back(Sprite("Swatch_" + tag, {1.2f, 1.2f}, s.options[k]));
        // optionVideo may be shorter than options. The size test has to come first, and an option
        // without an entry gets false.
        step->isVideo.push_back(k < s.optionVideo.size() && s.optionVideo[k]);
        step->numScale.push_back(1.0f);
        step->nameSkinSpine.push_back(Sprite("Tool_" + s.tool + "_" + tag, {1.0f, 2.6f}, s.options[k]));
    }
    step->checkPoints = Points(work_, Numbered("Points_", i + 1), s.centre, s.size);
    step->checkPoints->distanceCheck = 0.5f;
    SceneObject* tool = ToolFor(i, s, step);
    auto* anim = tool->AddComponent<CheckAnimMakeUp>();
    anim->actionMakeUp = step;
    Then(step->ObjectTweenFirst.get(), anim, &CheckAnimMakeUp::AnimEnd);
    return step;
}

// The tool gets no helper component here; StartsOnIntro does the wiring, after ToolFor as in the
// other builders.
ActionBase* LevelBuilder::BuildCleanMask(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionCleanMask>(i);
    step->ScratchCardManager = Layer(work_, Numbered("Mask_", i + 1), s.centre, s.size, s.layer, 5);
    step->checkPoints = Points(work_, Numbered("Points_", i + 1), s.centre, s.size);
    ToolFor(i, s, step);
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildCutHair(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionCutHair>(i);
    step->typeCut = s.shave ? TypeCut::SHAVE : TypeCut::HAIR;
    step->ScratchCardManager = Layer(work_, Numbered("HairCut_", i + 1), s.centre, s.size, s.layer, 5);
    step->checkPoints = Points(work_, Numbered("Points_", i + 1), s.centre, s.size);
    SceneObject* tool = ToolFor(i, s, step);
    // A shave gets no animator, so code that reads cachedAnimator must allow for its not being set
    // here.
    if (!s.shave) step->cachedAnimator = tool->AddComponent<engine::Animator>();
    // As a child of the tool the effect moves with it. It starts inactive, and the step holds the
    // reference.
    SceneObject* fx = Child(tool, "FxCutHair", {0.4f, kTipOffset});
    Draw(fx, Sprite("FxCutHair", {0.5f, 0.5f}, s.layer), 22);
    fx->SetActive(false);
    step->fxCutHair = fx;
    auto* anim = tool->AddComponent<ScissorHair>();
    anim->actionCutHair = step;
    Then(step->ObjectTweenFirst.get(), anim, &ScissorHair::StartAnim);
    return step;
}

// Serves both mask kinds. The component type depends on s.kind, so the step object is made here
// rather than through NewStep. A mask-only step returns early and leaves maskDoTweenIn and
// maskDoTweenOut unassigned.
ActionBase* LevelBuilder::BuildMask(size_t i, const StepRecipe& s) {
    SceneObject* stepObj = Child(steps_, StepName(i), {});
    ActionMask* step = s.kind == StepKind::MaskOnly ? stepObj->AddComponent<ActionMaskOnly>()
                                                    : stepObj->AddComponent<ActionMask>();
    std::string tag = std::to_string(i + 1);
    // The blemishes the mask heals, under it.
    SceneObject* spots = Child(work_, "Blemishes_" + tag, s.centre);
    for (Vector2 at : Scatter(s.size, 4))
        Draw(Child(spots, "Blemish", at), Sprite("Blemish", {0.3f, 0.3f}, kSpot), 3);
    step->objOff.emplace_back(spots);
    step->ScratchCardManager = Layer(work_, "FaceMask_" + tag, s.centre, s.size, s.layer, 4, false);
    SceneObject* maskObj = step->ScratchCardManager->gameObject();
    maskObj->SetActive(false);
    step->checkPoints = Points(work_, "Points_" + tag, s.centre, s.size);
    SceneObject* tool = ToolFor(i, s, step);
    auto* anim = tool->AddComponent<EventAnimMask>();
    anim->isMaskOnly = s.kind == StepKind::MaskOnly;
    // The downcast is valid because the same s.kind test created an ActionMaskOnly above; the two
    // tests must stay in agreement.
    if (anim->isMaskOnly)
        anim->actionMaskOnly = static_cast<ActionMaskOnly*>(step);
    else
        anim->actionMask = step;
    Then(step->ObjectTweenFirst.get(), anim, &EventAnimMask::AnimEnd);
    if (s.kind == StepKind::MaskOnly) return step;
    // Cucumber slices go on over the eyes; mask and slices come off upwards after the pause.
    SceneObject* slices = Child(maskObj, "Cucumbers", {0.0f, 0.6f - s.centre.y});
    for (float side : {-1.0f, 1.0f})
        Draw(Child(slices, "Slice", {1.2f * side, 0.0f}),
             Sprite("Cucumber", {0.9f, 0.9f}, Color(0.5f, 0.8f, 0.4f, 1)), 8);
    auto* putOn = Tween(slices, engine::TweenAnimationType::Scale, Vector3{0.0f, 0.0f, 1.0f}, 0.5f, true);
    slices->SetActive(false);
    auto* takeOff = Tween(maskObj, engine::TweenAnimationType::LocalMove, Vector3{0.0f, 9.0f, 0.0f}, 0.8f);
    Then(putOn, step, &ActionMask::ShowUIMask);
    Then(takeOff, step, &ActionMask::DoneMask);
    step->maskDoTweenIn = putOn;
    step->maskDoTweenOut = takeOff;
    return step;
}

// Progress is checked against scattered bubbles, held by checkWashHair, instead of the check
// points the other steps use.
ActionBase* LevelBuilder::BuildWash(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionWashHair>(i);
    std::string tag = std::to_string(i + 1);
    step->ScratchCardManager = Layer(work_, "WashDirt_" + tag, s.centre, s.size, s.layer, 5);
    SceneObject* bubbles = Child(work_, "Bubbles_" + tag, s.centre);
    auto* check = bubbles->AddComponent<CheckWashHair>();
    check->distanceCheck = 0.6f;
    std::vector<Vector2> at = Scatter(s);
    for (size_t k = 0; k < at.size(); ++k) {
        check->CreateBots.emplace_back(Draw(Child(bubbles, Numbered("Bubble_", k + 1), at[k]),
                                            Sprite("Bubble", {0.5f, 0.5f}, Color(0.85f, 0.95f, 1.0f, 1)), 7));
    }
    // One flag per bubble in the same order, so this must run after the loop has filled
    // CreateBots.
    check->isCheckDone.assign(check->CreateBots.size(), false);
    step->checkWashHair = check;
    SceneObject* tool = ToolFor(i, s, step);
    step->cachedAnimator = tool->AddComponent<engine::Animator>();
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildRestore(size_t i, const StepRecipe& s) {
    SceneObject* stepObj = Child(steps_, StepName(i), {});
    std::string tag = std::to_string(i + 1);
    ActionRestore* step = nullptr;
    if (s.kind == StepKind::MultiRestore) {
        auto* multi = stepObj->AddComponent<ActionMultiRestore>();
        // Two strips leave the middle bare: with width 10 around x 0, each is 3.5 wide and centred
        // at -3 or 3, so they cover -4.75 to -1.25 and 1.25 to 4.75.
        float w = s.size.x * 0.35f;
        for (float side : {-1.0f, 1.0f}) {
            std::string name = "Worn_" + tag + (side < 0 ? "_Left" : "_Right");
            multi->scratchCardManagers.emplace_back(
                Worn(name, {s.centre.x + side * s.size.x * 0.3f, s.centre.y}, {w, s.size.y}, s.layer));
        }
        // From here both kinds are handled through the base pointer. The multi step has its cards
        // in scratchCardManagers, and its single ScratchCardManager is not assigned.
        step = multi;
    } else {
        step = stepObj->AddComponent<ActionRestore>();
        step->ScratchCardManager = Worn("Worn_" + tag, s.centre, s.size, s.layer);
    }
    Offer(step, s);
    step->typeRestore = s.restore;
    step->checkPoints = Points(work_, "Points_" + tag, s.centre, s.size);
    step->checkPoints->distanceCheck = 0.5f;
    SceneObject* tool = ToolFor(i, s, step);
    auto* anim = tool->AddComponent<AnimCheckRestore>();
    anim->actionRestore = step;
    Then(step->ObjectTweenFirst.get(), anim, &AnimCheckRestore::AnimEnd);
    return step;
}

}  // namespace TobiRK::Minigame::MakeUpASMR
