/*
 * Builds the steps in which a tool is brought to marked spots, or a tooth, hair piece or eye is
 * dragged into place. A builder makes an area at the recipe's centre whose checker holds the
 * spots, and for some steps also dock positions and tweens under the same index. A dock lies
 * kTipOffset below the point to touch, because the tool is placed by its pivot while its working
 * point sits above it. ToolFor must run before the intro's end is hooked; that end either starts
 * the work or calls a helper. BuildMoveEye replaces the tool with a tray and sets the intro
 * itself.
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
#include "minigames/makeup/makeup/ActionBotox.h"
#include "minigames/makeup/makeup/ActionClean.h"
#include "minigames/makeup/makeup/ActionEyeDrop.h"
#include "minigames/makeup/makeup/ActionIcePack.h"
#include "minigames/makeup/makeup/ActionLipo.h"
#include "minigames/makeup/makeup/ActionMedicine.h"
#include "minigames/makeup/makeup/ActionMoveEye.h"
#include "minigames/makeup/makeup/ActionMoveTongue.h"
#include "minigames/makeup/makeup/ActionMoveZip.h"
#include "minigames/makeup/makeup/ActionToothMove.h"
#include "minigames/makeup/makeup/LevelBuilder.h"
#include "minigames/makeup/makeup/RecipeSteps.h"

namespace TobiRK::Minigame::MakeUpASMR {

// The steps where the tool docks on spots, or a piece is dragged to its place.

using RecipeSteps::kSpot;

ActionBase* LevelBuilder::BuildBotox(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionBotox>(i);
    SceneObject* spots = Child(work_, Numbered("Spots_", i + 1), s.centre);
    auto* manager = spots->AddComponent<BotoxManager>();
    manager->actionBotox = step;
    manager->distanceCheck = 0.5f;
    step->botoxManager = manager;
    // A recipe with zero spots still gets one, so the step has something to finish.
    int n = std::max(1, s.spots);
    for (int k = 0; k < n; ++k) {
        // The row uses 80% of the width, which keeps the marks away from the edges: a width of 2
        // gives a row of 1.6.
        float x = Across(s.size.x * 0.8f, k, n);
        // Even spots sit low and odd ones high, which makes a zigzag: a height of 2 gives -0.3,
        // 0.3, -0.3.
        float y = (k % 2 == 0 ? -0.15f : 0.15f) * s.size.y;
        SceneObject* mark = Child(spots, Numbered("Spot_", k + 1), {x, y});
        manager->spriteBotox.emplace_back(Draw(mark, Sprite("Spot", {0.45f, 0.45f}, kSpot), 6));
        manager->pointsCheck.emplace_back(mark->transform());
        // With the spot at y 0.3, the dock is at -1.0, and a tool pivot placed there puts the tip
        // back at 0.3.
        manager->posMove.emplace_back(
            Child(spots, Numbered("Dock_", k + 1), {x, y - kTipOffset})->transform());
        // Index k names the same spot in the marks, points, docks and arrows, so a new list
        // belongs in this loop too.
        step->tutMoves.emplace_back(Arrow(spots, Numbered("Tut_", k + 1), {x, y + 0.5f}));
    }
    SceneObject* tool = ToolFor(i, s, step);
    auto* anim = tool->AddComponent<AnimBotox>();
    anim->actionBotox = step;
    step->animBotox = anim;
    // The intro ends in the helper's EndAnim, not in StartsOnIntro, so the helper needs its link
    // to the step before the intro plays.
    Then(step->ObjectTweenFirst.get(), anim, &AnimBotox::EndAnim);
    return step;
}

// Serves two kinds of step that share the ActionClean checks and differ in what is already on the
// customer. Any kind other than ToothMove is built as hair.
ActionBase* LevelBuilder::BuildPlace(size_t i, const StepRecipe& s) {
    std::string tag = std::to_string(i + 1);
    ActionClean* step = nullptr;
    SceneObject* stepObj = Child(steps_, StepName(i), {});
    if (s.kind == StepKind::ToothMove) {
        auto* tooth = stepObj->AddComponent<ActionToothMove>();
        SceneObject* old = Child(work_, "OldTooth_" + tag, s.centre);
        Draw(old, Sprite("OldTooth", s.size, s.layer), 5);
        // The old tooth is visible from the start and handed to the step, whereas the hair below
        // starts hidden.
        tooth->oldTooth = old;
        step = tooth;
    } else {
        auto* hair = stepObj->AddComponent<ActionMoveHair>();
        SceneObject* on = Child(work_, "HairOn_" + tag, s.centre);
        Draw(on, Sprite("HairOn", s.size, ToolColour(s.tool)), 5);
        // The placed hair waits inactive at its final position, so switching it on shows it
        // exactly where the dragged piece belongs.
        on->SetActive(false);
        hair->objOn = on;
        step = hair;
    }
    // Offer takes the base type, so phase, video lock and icon are set once for both kinds.
    Offer(step, s);
    // The piece itself is the working point; its one spot is its place.
    SceneObject* place = Child(work_, "Place_" + tag, s.centre);
    auto* check = place->AddComponent<CheckPoints>();
    check->pointsCheck.emplace_back(place->transform());
    // One place, hence one flag; the two lists must stay the same length.
    check->isCheckDone.assign(1, false);
    check->distanceCheck = 0.4f;
    step->checkPoints = check;
    SceneObject* tool = ToolFor(i, s, step);
    // Turns the recipe's size into a scale for the tool: a size of 0.5 by 1.3 gives 0.5 on both
    // axes.
    tool->transform()->setLocalScale({s.size.x / 1.0f, s.size.y / 2.6f, 1.0f});
    // The tip is switched off because the pivot does the touching here. Find may return null, so
    // the result is tested.
    if (engine::Transform* tip = tool->transform()->Find("Tip")) tip->gameObject()->SetActive(false);
    // Distance is measured from the piece's own pivot, so the place needs no kTipOffset
    // correction. This has to follow ToolFor, which creates the piece.
    step->tranformCheck = tool->transform();
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildIcePack(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionIcePack>(i);
    SceneObject* spots = Child(work_, Numbered("Swollen_", i + 1), s.centre);
    // This manager gets points and renderers but no dock positions, unlike the botox one.
    auto* manager = spots->AddComponent<IcePackManager>();
    manager->actionIcePack = step;
    manager->distanceCheck = 0.6f;
    std::vector<Vector2> at = Scatter(s);
    for (size_t k = 0; k < at.size(); ++k) {
        SceneObject* mark = Child(spots, Numbered("Swelling_", k + 1), at[k]);
        manager->spriteBotox.emplace_back(Draw(mark, Sprite("Swelling", {0.6f, 0.6f}, s.layer), 6));
        manager->pointsCheck.emplace_back(mark->transform());
    }
    // The flags are sized from the finished point list, so they match whatever number Scatter
    // returned.
    manager->isCheckDone.assign(manager->pointsCheck.size(), false);
    step->icePackManager = manager;
    ToolFor(i, s, step);
    StartsOnIntro(step);
    return step;
}

// Works on a single area, so the manager takes single pointers and s.spots plays no part.
ActionBase* LevelBuilder::BuildLipo(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionLipo>(i);
    std::string tag = std::to_string(i + 1);
    SceneObject* area = Child(work_, "Lipo_" + tag, s.centre);
    auto* manager = area->AddComponent<LipoManager>();
    manager->actionLipo = step;
    manager->distanceCheck = 0.6f;
    step->lipoManager = manager;
    SceneObject* slim = Child(area, "Slim", {});
    // A copy of the skin, darkened by 8% so the slim shape stands out from the skin around it; a
    // channel of 0.5 becomes 0.46. Alpha is left as it is.
    Color slimColour = recipe_.skin;
    slimColour.r *= 0.92f;
    slimColour.g *= 0.92f;
    slimColour.b *= 0.92f;
    // Narrower than the fat and one order below it, so the fat covers it even if both are active.
    Draw(slim, Sprite("Slim", {s.size.x * 0.7f, s.size.y}, slimColour), 5);
    slim->SetActive(false);
    manager->objTurnOn.emplace_back(slim);
    SceneObject* fat = Child(area, "Fat", {});
    manager->spriteBotox = Draw(fat, Sprite("Fat", s.size, s.layer), 6);
    manager->pointsCheck = fat->transform();
    // The fat sits at the area's origin, so the dock needs just the tip offset.
    manager->posMove = Child(area, "Dock", {0.0f, -kTipOffset})->transform();
    step->tutMove = Arrow(area, "Tut", {0.0f, s.size.y * 0.5f + 0.3f});
    SceneObject* tool = ToolFor(i, s, step);
    auto* anim = tool->AddComponent<LipoAnim>();
    anim->actionLipo = step;
    step->lipoAnim = anim;
    StartsOnIntro(step);
    return step;
}

// Pairs a wound with a hidden blob of cream at the same place. The blob's turning tween reports
// back to the manager when it ends.
ActionBase* LevelBuilder::BuildMedicine(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionMedicine>(i);
    std::string tag = std::to_string(i + 1);
    SceneObject* area = Child(work_, "Wounds_" + tag, s.centre);
    auto* manager = area->AddComponent<MedicineManager>();
    manager->actionMedicine = step;
    manager->distanceCheck = 0.6f;
    step->medicineManager = manager;
    std::vector<Vector2> at = Scatter(s);
    for (size_t k = 0; k < at.size(); ++k) {
        std::string n = std::to_string(k + 1);
        SceneObject* hurt = Child(area, "Hurt_" + n, at[k]);
        Draw(hurt, Sprite("Hurt", {0.5f, 0.35f}, s.layer), 6);
        manager->Hurts.emplace_back(hurt);
        manager->pointsCheck.emplace_back(hurt->transform());
        SceneObject* blob = Child(area, "Cream_" + n, at[k]);
        Draw(blob, Sprite("Cream", {0.7f, 0.55f}, Color(0.97f, 0.97f, 0.92f, 1)), 7);
        // Starts at zero size. The swirl below changes rotation, not scale, so it does not bring
        // the size back by itself.
        blob->transform()->setLocalScale({0.0f, 0.0f, 1.0f});
        auto* swirl = Tween(blob, engine::TweenAnimationType::LocalRotate, Vector3{0.0f, 0.0f, 180.0f}, 1.2f);
        Then(swirl, manager, &MedicineManager::CheckDone);
        // Switched off last, once the tween and its end callback are attached.
        blob->SetActive(false);
        // Hurts, pointsCheck and CleanDone are filled in the same pass, so index k ties a wound to
        // its cream.
        manager->CleanDone.emplace_back(swirl);
    }
    manager->isCheckDone.assign(manager->pointsCheck.size(), false);
    SceneObject* tool = ToolFor(i, s, step);
    auto* open = tool->AddComponent<AnimOpenMedi>();
    open->actionMedicine = step;
    step->animOpenMedi = open;
    // The end of the intro calls StartAnim on the step, so the opening of the medicine comes
    // between the slide-in and the work.
    Then(step->ObjectTweenFirst.get(), step, &ActionMedicine::StartAnim);
    return step;
}

ActionBase* LevelBuilder::BuildMoveTongue(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionMoveTongue>(i);
    std::string tag = std::to_string(i + 1);
    SceneObject* area = Child(work_, "Tongue_" + tag, s.centre);
    auto* check = area->AddComponent<CheckMoveTongue>();
    check->actionMoveTongue = step;
    check->distanceCheck = 0.5f;
    step->checkMoveTongue = check;
    SceneObject* tongue = Child(area, "Tongue", {});
    Draw(tongue, Sprite("Tongue", s.size, s.layer), 6);
    // The move is relative and the tongue starts at the area's origin, so it ends exactly on
    // TongueDown below. Change both -1.2 values together.
    auto* slide = Tween(tongue, engine::TweenAnimationType::LocalMove, Vector3{0.0f, -1.2f, 0.0f}, 0.8f);
    Then(slide, step, &ActionMoveTongue::End);
    step->MoveTougeDown = slide;
    step->pointDown = Child(area, "TongueDown", {0.0f, -1.2f})->transform();
    // The catch point lies above the middle: a height of 2 puts it at 0.6 and the dock at -0.7.
    // Both hang on the area, not on the tongue, so they stay put while it slides.
    check->pointsCheck = Child(area, "Catch", {0.0f, s.size.y * 0.3f})->transform();
    check->pointsMove = Child(area, "Dock", {0.0f, s.size.y * 0.3f - kTipOffset})->transform();
    ToolFor(i, s, step);
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildMoveZip(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionMoveZip>(i);
    std::string tag = std::to_string(i + 1);
    SceneObject* area = Child(work_, "Worms_" + tag, s.centre);
    auto* worms = area->AddComponent<WormZip>();
    worms->actionMoveZip = step;
    worms->distanceCheck = 0.5f;
    step->wormZip = worms;
    std::vector<Vector2> at = Scatter(s);
    for (size_t k = 0; k < at.size(); ++k) {
        std::string n = std::to_string(k + 1);
        SceneObject* worm = Child(area, "Worm_" + n, at[k]);
        Draw(worm, Sprite("Worm", {0.25f, 0.6f}, s.layer), 6);
        // The wriggle out: up and away, then the end event.
        auto* wriggle = Tween(worm, engine::TweenAnimationType::LocalMove, Vector3{0.6f, 1.6f, 0.0f}, 0.7f);
        // Each worm has its own end event, so the step is told once per wriggle that finishes.
        auto* end = worm->AddComponent<EndAnimZip>();
        end->actionMoveZip = step;
        Then(wriggle, end, &EndAnimZip::EndAnim);
        worms->wormsSpine.emplace_back(wriggle);
        // The point is the worm itself and moves with it, while the dock below belongs to the area
        // and stays where the worm began.
        worms->pointsCheck.emplace_back(worm->transform());
        worms->posMove.emplace_back(Child(area, "Dock_" + n, {at[k].x, at[k].y - kTipOffset})->transform());
    }
    worms->isCheckDone.assign(worms->pointsCheck.size(), false);
    ToolFor(i, s, step);
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildEyeDrop(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionEyeDrop>(i);
    Offer(step, s);
    std::string tag = std::to_string(i + 1);
    SceneObject* area = Child(work_, "RedEyes_" + tag, s.centre);
    auto* eyes = area->AddComponent<EyeChecks>();
    eyes->actionEyeDrop = step;
    eyes->distanceCheck = 0.5f;
    step->eyeChecks = eyes;
    int n = std::max(1, s.spots);
    for (int k = 0; k < n; ++k) {
        // Spreads the eyes over the full width; a single eye lands in the middle.
        float x = Across(s.size.x, k, n);
        SceneObject* red = Child(area, Numbered("Red_", k + 1), {x, 0.0f});
        // Drawn at order 2, beneath the old eyes that BuildMoveEye draws at 3.
        eyes->eyesRed.emplace_back(Draw(red, Sprite("RedEye", {0.9f, 0.45f}, s.layer), 2));
        eyes->pointsCheck.emplace_back(red->transform());
        // The extra 0.4 stops the tip above the eye, not on it: the dock is at -0.9, which puts
        // the tip at 0.4.
        eyes->posMove.emplace_back(
            Child(area, Numbered("Dock_", k + 1), {x, 0.4f - kTipOffset})->transform());
    }
    eyes->isCheckDone.assign(eyes->pointsCheck.size(), false);
    SceneObject* tool = ToolFor(i, s, step);
    auto* events = tool->AddComponent<EventAnimEyes>();
    events->eyeChecks = eyes;
    events->actionEyeDrop = step;
    engine::Ref<EventAnimEyes> eventsRef(events);
    // Written out because Then binds a single member and two calls are needed here. BatNap runs
    // before AnimOpenEnd, and one test of the reference covers both.
    step->ObjectTweenFirst->onComplete.Add([eventsRef] {
        if (!eventsRef) return;
        eventsRef->BatNap();
        eventsRef->AnimOpenEnd();
    });
    return step;
}

ActionBase* LevelBuilder::BuildMoveEye(size_t i, const StepRecipe& s) {
    auto* step = NewStep<ActionMoveEye>(i);
    Offer(step, s);
    std::string tag = std::to_string(i + 1);
    // The old eyes cover the face's eyes and move with them.
    Vector2 at = s.centre;
    SceneObject* parent = work_;
    // Without a face's eyes object, the old eyes go straight under work_ at the recipe's centre.
    if (eyes_) {
        Vector3 eyes = eyes_->transform()->localPosition();
        // Converts the centre into an offset from the eyes object: with the eyes at y 1.0 and a
        // centre at y 1.2, the offset is 0.2. This holds while eyes_ uses the same space as
        // s.centre and is neither scaled nor rotated.
        at = {s.centre.x - eyes.x, s.centre.y - eyes.y};
        parent = eyes_;
    }
    SceneObject* area = Child(parent, "OldEyes_" + tag, at);
    auto* check = area->AddComponent<CheckMoveEye>();
    check->actionMoveEye = step;
    check->distanceCheck = 0.5f;
    step->checkMoveEye = check;
    // Being at least one also matters for the tray below, which divides by n.
    int n = std::max(1, s.spots);
    for (int k = 0; k < n; ++k) {
        float x = Across(s.size.x, k, n);
        SceneObject* old = Child(area, Numbered("OldEye_", k + 1), {x, 0.0f});
        Draw(old, Sprite("OldEye", {1.05f, 0.6f}, s.layer), 3);
        check->eyeOlds.emplace_back(old);
        check->pointsCheck.emplace_back(old->transform());
    }
    check->isCheckDone.assign(check->pointsCheck.size(), false);
    // The tray of new eyes (one more than needed) slides in and starts the work.
    SceneObject* tray = Child(tools_, "EyeTray_" + tag, {0.0f, kToolRestY + 0.6f});
    Draw(tray, Sprite("EyeTray", {5.6f, 1.4f}, Color(0.95f, 0.93f, 0.97f, 1)), 19);
    for (int k = 0; k <= n; ++k) {
        // The loop includes k equal to n, so 2 old eyes give new ones at -1.8, 0 and 1.8, and 1
        // gives -1.8 and 1.8.
        float x = -1.8f + 3.6f * static_cast<float>(k) / static_cast<float>(n);
        SceneObject* eye = Child(tray, Numbered("NewEye_", k + 1), {x, 0.0f});
        Draw(eye, Sprite("Eye", {0.9f, 0.45f}, Color(0.25f, 0.2f, 0.3f, 1)), 20);
        auto* box = eye->AddComponent<engine::BoxCollider2D>();
        // Slightly larger than the 0.9 by 0.45 eye, which makes it easier to grab.
        box->setSize({1.0f, 0.7f});
        box->setIsTrigger(true);
        step->eyesFake.emplace_back(box);
    }
    // No ToolFor call fills this field here, so the tray's tween is stored by hand before
    // StartsOnIntro needs it. The last argument makes it run from x 9 back to where the tray was
    // placed.
    step->ObjectTweenFirst =
        Tween(tray, engine::TweenAnimationType::Move, {9.0f, kToolRestY + 0.6f, 0.0f}, 0.6f, true);
    // The tray stays hidden until its step brings it in.
    tray->SetActive(false);
    StartsOnIntro(step);
    return step;
}

}  // namespace TobiRK::Minigame::MakeUpASMR
