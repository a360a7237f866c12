/*
 * Builds the steps in which small pieces are reached, pulled off or melted, and the mood change
 * that hands over to the next level. A builder puts its step under steps_ and the pieces with
 * their checker under work_, then joins step, checker and tweens through public fields. Where
 * there is a tool, ToolFor runs before the intro is hooked, because the hook finds the intro tween
 * on the step. Callbacks hold an engine::Ref and test it, so a tween that outlives its target does
 * nothing. BuildShampoo leaves its checker in lastShampoo_ for a later BuildBrush, so these two
 * depend on build order.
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
#include "minigames/makeup/makeup/ActionBrushHair.h"
#include "minigames/makeup/makeup/ActionChangeSprite.h"
#include "minigames/makeup/makeup/ActionFireWarm.h"
#include "minigames/makeup/makeup/ActionGroup.h"
#include "minigames/makeup/makeup/ActionLighterLeech.h"
#include "minigames/makeup/makeup/ActionPokeDirt.h"
#include "minigames/makeup/makeup/ActionScar.h"
#include "minigames/makeup/makeup/ActionShampoo.h"
#include "minigames/makeup/makeup/ActionSuck.h"
#include "minigames/makeup/makeup/ActionWax.h"
#include "minigames/makeup/makeup/LevelBuilder.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/PullOutObjectsAction.h"

namespace TobiRK::Minigame::MakeUpASMR {

// The steps where bits are reached, pulled or melted, and the mood swap that ends a level.

ActionBase* LevelBuilder::BuildSwap(size_t i) {
    // The group sits on the step object and its two actions on children, so the caller receives a
    // single step for both.
    SceneObject* stepObj = Child(steps_, StepName(i), {});
    auto* group = stepObj->AddComponent<ActionGroup>();
    auto* change = Child(stepObj, "ChangeMood", {})->AddComponent<ActionChangeSprite>();
    change->imgChange = Sprite("Mood_Happy", {2.4f, 0.5f}, Color(0.95f, 0.35f, 0.45f, 1));
    // mood_ starts as null and is used directly here, so the object showing the mood must be built
    // before this step.
    change->spriteChange = mood_->GetComponent<engine::SpriteRenderer>();
    auto* next = Child(stepObj, "Next", {})->AddComponent<ActionNextLevel>();
    group->simultaneousActions = {change, next};
    return group;
}

// Works without a tool: the step receives the hair to switch off, the hidden strips to switch on,
// and the checker that knows the strips.
ActionBase* LevelBuilder::BuildWax(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionWax>(i);
    // The tag is one-based like StepName, so the objects of index 2 end in _3 and two wax steps
    // keep separate names.
    std::string tag = std::to_string(i + 1);
    // The hair the wax takes off shows until the strips go on.
    SceneObject* hair = Child(work_, "WaxHair_" + tag, s.centre);
    Draw(hair, Sprite("WaxHair", s.size, s.layer), 4);
    step->ObjObjectOff.emplace_back(hair);
    SceneObject* strips = Child(work_, "NewWax_" + tag, s.centre);
    auto* check = strips->AddComponent<CheckWax>();
    check->distanceCheck = 0.6f;
    // At least one strip, which also keeps the division below away from zero.
    int n = std::max(1, s.spots);
    // Strips share the width in equal slots, with a strip in the middle of its slot. A width of 3
    // with 3 spots gives slots of 1 and centres at -1, 0 and 1.
    float w = s.size.x / static_cast<float>(n);
    for (int k = 0; k < n; ++k) {
        SceneObject* strip = Child(strips, Numbered("Strip_", k + 1),
                                   {-s.size.x * 0.5f + w * (static_cast<float>(k) + 0.5f), 0.0f});
        // The strip fills 85% of its slot, which leaves a gap to its neighbour.
        Draw(strip, Sprite("WaxStrip", {w * 0.85f, s.size.y}, Color(0.95f, 0.75f, 0.3f, 1)), 6);
        check->CreateBots.emplace_back(strip->AddComponent<engine::Animator>());
        // The move is relative, so a strip lifts 3 units from its own slot, whichever slot that
        // is.
        auto* pull = Tween(strip, engine::TweenAnimationType::LocalMove, Vector3{0.0f, 3.0f, 0.0f}, 0.4f);
        engine::Ref<SceneObject> stripRef(strip);
        pull->onComplete.Add([stripRef] {
            if (stripRef) stripRef->SetActive(false);
        });
        check->pullTweens.emplace_back(pull);
        // CreateBots, pullTweens and objChecks grow together in this loop, so index k means the
        // same strip in the three lists. Keep them in step when adding or skipping a strip.
        check->objChecks.emplace_back(strip->transform());
    }
    // Sized after the loop so that there is one flag per strip.
    check->isCheckDone.assign(check->CreateBots.size(), false);
    strips->SetActive(false);
    step->NewWax = strips;
    step->checkWax = check;
    // The arrow stands half a unit above the top edge of the area: a centre at y 1 and a height of
    // 2 put it at 2.5.
    step->Tut = Arrow(work_, "WaxTut_" + tag, {s.centre.x, s.centre.y + s.size.y * 0.5f + 0.5f});
    return step;
}

ActionBase* LevelBuilder::BuildSuck(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionSuck>(i);
    SceneObject* bits = Child(work_, Numbered("Bits_", i + 1), s.centre);
    auto* check = bits->AddComponent<CheckSuck>();
    // Step and checker point at each other, so both links have to be set before the step runs.
    check->actionSuck = step;
    check->distanceCheck = 0.6f;
    std::vector<Vector2> at = Scatter(s);
    for (size_t k = 0; k < at.size(); ++k) {
        // The bits' parent already stands at s.centre, so the scattered places are used as offsets
        // from it.
        SceneObject* bit = Child(bits, Numbered("Bit_", k + 1), at[k]);
        Draw(bit, Sprite("Bit", {0.35f, 0.35f}, s.layer), 6);
        check->CreateBots.emplace_back(bit->transform());
    }
    step->checkSuck = check;
    ToolFor(i, s, step);
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildPoke(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionPokeDirt>(i);
    SceneObject* spot = Child(work_, Numbered("PokeSpot_", i + 1), s.centre);
    auto* check = spot->AddComponent<CheckItemPoke>();
    check->actionPokeDirt = step;
    // The whole pile has one place to reach; the pieces are not checked by their own positions.
    check->pointCheck = spot->transform();
    int n = std::max(1, s.spots);
    for (int k = 0; k < n; ++k) {
        std::string name = Numbered("Dirt_", k + 1);
        // The halving is in integers, so 3 pieces sit at -0.12, 0 and 0.12, while 4 run from -0.24
        // to 0.12 and lean left. Going right, a piece also sits lower by half its side step.
        float side = 0.12f * static_cast<float>(k - n / 2);
        SceneObject* piece = Child(spot, name, {side, -side * 0.5f});
        // The order rises with k, so later pieces cover earlier ones where they overlap.
        Draw(piece, Sprite("PokeDirt", {0.3f, 0.3f}, s.layer), 6 + k);
        auto* out = Tween(piece, engine::TweenAnimationType::Scale, Vector3{0.0f, 0.0f, 1.0f}, 0.3f);
        // The end of a piece's shrinking asks the checker whether the pile is finished, so the
        // tween has to run to its end for the piece to count.
        Then(out, check, &CheckItemPoke::CheckFullDone);
        check->CreateBots.emplace_back(out);
    }
    step->checkItemPoke = check;
    SceneObject* tool = ToolFor(i, s, step);
    step->cachedAnimator = tool->AddComponent<engine::Animator>();
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildFireWarm(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionFireWarm>(i);
    SceneObject* ice = Child(work_, Numbered("Ice_", i + 1), s.centre);
    // The step gets the renderer, not the object, so it can change how the ice looks directly. The
    // ice has a fixed colour and ignores s.layer.
    step->spriteIce = Draw(ice, Sprite("Ice", s.size, Color(0.75f, 0.9f, 1.0f, 1)), 6);
    SceneObject* tool = ToolFor(i, s, step);
    step->cachedAnimator = tool->AddComponent<engine::Animator>();
    StartsOnIntro(step);
    return step;
}

// Lays out one wound, one hidden stitch and one set of suture points per line. No tool is made:
// the step gets a factory for the strokes instead.
ActionBase* LevelBuilder::BuildScar(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionScar>(i);
    std::string tag = std::to_string(i + 1);
    int n = std::max(1, s.spots);
    for (int k = 0; k < n; ++k) {
        std::string line = tag + "_" + std::to_string(k + 1);
        // Lines are 0.8 apart and centred on s.centre: 3 lines sit at -0.8, 0 and 0.8, 2 lines at
        // -0.4 and 0.4, and a single one in the middle.
        Vector2 at{s.centre.x,
                   s.centre.y + 0.8f * (static_cast<float>(k) - 0.5f * static_cast<float>(n - 1))};
        SceneObject* wound = Child(work_, "Wound_" + line, at);
        Draw(wound, Sprite("Wound", {s.size.x, 0.18f}, Color(0.85f, 0.15f, 0.2f, 1)), 6);
        SceneObject* stitch = Child(work_, "Stitch_" + line, at);
        Draw(stitch, Sprite("Stitch", {s.size.x, 0.12f}, Color(0.3f, 0.2f, 0.25f, 1)), 6);
        stitch->SetActive(false);
        step->objTurnOff.emplace_back(wound);
        // objTurnOff, objTurnOn and checkPoints share the line index, so the wound, its stitch and
        // its points can be matched by k.
        step->objTurnOn.emplace_back(stitch);
        SceneObject* points = Child(work_, "Suture_" + line, at);
        auto* check = points->AddComponent<CheckPoints>();
        // The points are fractions of the wound's length and stay inside its ends: a length of 2
        // puts them at -0.8, 0 and 0.8.
        for (float x : {-0.4f, 0.0f, 0.4f}) {
            // The size is read before the new element goes in, so the names run from Point_0 to
            // Point_2.
            check->pointsCheck.emplace_back(
                Child(points, Numbered("Point_", check->pointsCheck.size()), {x * s.size.x, 0.0f})
                    ->transform());
        }
        check->isCheckDone.assign(check->pointsCheck.size(), false);
        check->distanceCheck = 0.35f;
        step->checkPoints.emplace_back(check);
    }
    // One flag per line, on top of the flags per point that each checker keeps.
    step->isCheckBools.assign(step->checkPoints.size(), false);
    step->tutObjs.emplace_back(
        Arrow(work_, "ScarTut_" + tag, {s.centre.x - s.size.x * 0.5f - 0.4f, s.centre.y}));
    // The lambda captures nothing and takes the engine from the parent it is given, so it stays
    // usable after this builder and the recipe are gone. The parent must not be null.
    step->brush = [](engine::Transform* parent) -> SceneObject* {
        SceneObject* stroke = parent->gameObject()->engine().CreateObject("Stroke", parent);
        auto* line = stroke->AddComponent<engine::Polyline>();
        line->Thickness = 0.09f;
        line->color = Color(0.2f, 0.15f, 0.3f, 1);
        // Well above the wounds and stitches at order 6, so the player's stroke shows over them.
        line->sortingOrder = 25;
        return stroke;
    };
    return step;
}

ActionBase* LevelBuilder::BuildShampoo(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionShampoo>(i);
    // The recipe's shave flag selects the tooth variant here.
    step->typeShampoo = s.shave ? TypeShampoo::TOOTH : TypeShampoo::HAIR;
    SceneObject* foam = Child(work_, Numbered("Foam_", i + 1), s.centre);
    auto* check = foam->AddComponent<CheckItemShampoo>();
    check->actionShampoo = step;
    check->distanceCheck = 0.6f;
    engine::Ref<CheckItemShampoo> ref(check);
    for (engine::TweenAnimation* t : TweenTargets(foam, s, "Foam", Color(1, 1, 1, 1),
                                                  engine::TweenAnimationType::Scale, {0, 0, 1}, true, [ref] {
                                                      if (ref) ref->CheckFullDone();
                                                  })) {
        // The foam grows from nothing because the tween runs from zero scale. It stays inactive
        // until its spot is reached.
        t->gameObject()->SetActive(false);
        check->CreateBots.emplace_back(t);
    }
    check->isCheckDone.assign(check->CreateBots.size(), false);
    step->checkItemShampoo = check;
    // Kept for a comb step built later; a second shampoo step replaces it.
    lastShampoo_ = check;
    SceneObject* tool = ToolFor(i, s, step);
    step->cachedAnimator = tool->AddComponent<engine::Animator>();
    auto* anim = tool->AddComponent<AnimShampoo>();
    anim->actionShampoo = step;
    // The intro's end goes to the helper on the tool instead of StartsOnIntro. ObjectTweenFirst is
    // read here, so ToolFor must come first.
    Then(step->ObjectTweenFirst.get(), anim, &AnimShampoo::EndAnim);
    return step;
}

ActionBase* LevelBuilder::BuildBrush(size_t i, const StepRecipe& s) {
    SceneObject* stepObj = Child(steps_, StepName(i), {});
    // The type depends on the recipe, so NewStep is not used. Both kinds share the ActionBrushHair
    // fields filled below.
    ActionBrushHair* step = s.kind == StepKind::Bugspray ? stepObj->AddComponent<ActionBugspray>()
                                                         : stepObj->AddComponent<ActionBrushHair>();
    SceneObject* targets = Child(work_, Numbered("Brush_", i + 1), s.centre);
    auto* check = targets->AddComponent<CheckBrushHair>();
    check->distanceCheck = 0.6f;
    engine::Ref<CheckBrushHair> ref(check);
    // This flag picks the sprite, colour and tween: insects move 6 units up from where they sit,
    // bristles scale to 0.2.
    bool insects = s.kind == StepKind::Bugspray;
    // A comb's strokes shine and fade; insects fly off upwards.
    for (engine::TweenAnimation* t : TweenTargets(
             targets, s, insects ? "Insect" : "Bristle", insects ? Color(0.2f, 0.2f, 0.2f, 1) : s.layer,
             insects ? engine::TweenAnimationType::LocalMove : engine::TweenAnimationType::Scale,
             insects ? Vector3{0, 6, 0} : Vector3{0.2f, 0.2f, 1}, false, [ref] {
                 if (ref) ref->CheckFullDone();
             }))
        check->CreateBots.emplace_back(t);
    // One flag per target. The foam link below pairs by index, so it relies on both steps having
    // matching spots.
    check->isCheckDone.assign(check->CreateBots.size(), false);
    // The comb takes the foam of the shampoo step before it, spot for spot.
    if (!insects && lastShampoo_) check->checkItemShampoo = lastShampoo_;
    step->checkBrushHair = check;
    ToolFor(i, s, step);
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildLeech(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionLighterLeech>(i);
    SceneObject* leeches = Child(work_, Numbered("Leeches_", i + 1), s.centre);
    auto* check = leeches->AddComponent<LeechManager>();
    check->ActionLighter = step;
    check->distanceCheck = 0.6f;
    engine::Ref<LeechManager> ref(check);
    // A reached leech drops 8 units from its own place, and the end of that fall triggers the
    // check for completion.
    for (engine::TweenAnimation* t :
         TweenTargets(leeches, s, "Leech", Color(0.25f, 0.15f, 0.2f, 1),
                      engine::TweenAnimationType::LocalMove, {0, -8, 0}, false, [ref] {
                          if (ref) ref->CheckFullDone();
                      }))
        check->CreateBots.emplace_back(t);
    check->isCheckDone.assign(check->CreateBots.size(), false);
    step->leechManager = check;
    SceneObject* tool = ToolFor(i, s, step);
    step->cachedAnimator = tool->AddComponent<engine::Animator>();
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildPullOut(size_t i, const StepRecipe& s) {
    auto* step = NewStep<PullOutObjectsAction>(i);
    std::string tag = std::to_string(i + 1);
    SceneObject* thorns = Child(work_, "Thorns_" + tag, s.centre);
    // Scatter gives at least one place even when the recipe asks for none, so there is a thorn to
    // pull.
    std::vector<Vector2> at = Scatter(s);
    for (size_t k = 0; k < at.size(); ++k) {
        SceneObject* thorn = Child(thorns, Numbered("Thorn_", k + 1), at[k]);
        Draw(thorn, Sprite("Thorn", {0.2f, 0.7f}, s.layer), 8);
        // The grab area is larger than the 0.2 by 0.7 sprite, with 0.2 to spare on either side and
        // 0.1 above and below. As a trigger it detects touches without pushing other bodies.
        auto* box = thorn->AddComponent<engine::BoxCollider2D>();
        box->setSize({0.6f, 0.9f});
        box->setIsTrigger(true);
        step->draggableObjects.emplace_back(thorn->transform());
    }
    step->objTutFinger = Arrow(work_, "PullTut_" + tag, {at.front().x + 0.6f, at.front().y}, 9);
    return step;
}

}  // namespace TobiRK::Minigame::MakeUpASMR
