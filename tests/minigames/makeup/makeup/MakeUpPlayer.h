/*
 * Plays make-up levels through injected pointer input, so that tests can reach a win without
 * knowing a level's steps. PlayToWin repeats Step, which looks at what is on screen, makes one
 * fitting move and returns false when there is nothing to do but wait. Step deals with prompts and
 * screens first, then choices, then the current step, whose unfinished targets it reads from that
 * step's own checker. Scrub drags a tool by its working point, while PointerPass moves the bare
 * pointer. Progress is read from the game on every move, so the player remembers nothing between
 * moves.
 */
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/UIGameWin.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "hub/ui/PopupRateGame.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/ActionBotox.h"
#include "minigames/makeup/makeup/ActionBrushHair.h"
#include "minigames/makeup/makeup/ActionClean.h"
#include "minigames/makeup/makeup/ActionCleanMask.h"
#include "minigames/makeup/makeup/ActionCutHair.h"
#include "minigames/makeup/makeup/ActionEyeDrop.h"
#include "minigames/makeup/makeup/ActionFireWarm.h"
#include "minigames/makeup/makeup/ActionIcePack.h"
#include "minigames/makeup/makeup/ActionLighterLeech.h"
#include "minigames/makeup/makeup/ActionLipo.h"
#include "minigames/makeup/makeup/ActionMakeUp.h"
#include "minigames/makeup/makeup/ActionMask.h"
#include "minigames/makeup/makeup/ActionMedicine.h"
#include "minigames/makeup/makeup/ActionMoveEye.h"
#include "minigames/makeup/makeup/ActionMoveTongue.h"
#include "minigames/makeup/makeup/ActionMoveZip.h"
#include "minigames/makeup/makeup/ActionMultiClean.h"
#include "minigames/makeup/makeup/ActionPokeDirt.h"
#include "minigames/makeup/makeup/ActionScar.h"
#include "minigames/makeup/makeup/ActionShampoo.h"
#include "minigames/makeup/makeup/ActionSuck.h"
#include "minigames/makeup/makeup/ActionWashHair.h"
#include "minigames/makeup/makeup/ActionWax.h"
#include "minigames/makeup/makeup/ItemChoose.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/MakeUpManager.h"
#include "minigames/makeup/makeup/PullOutObjectsAction.h"
#include "minigames/makeup/makeup/UIControllerMakeUp.h"
#include "minigames/makeup/makeup/UIConversation.h"
#include "minigames/makeup/makeup/UIGameplay.h"
#include "minigames/makeup/makeup/UIUpgrade.h"

namespace makeuptest {

namespace mu = TobiRK::Minigame::MakeUpASMR;

// The analytics events of one name the backend stand-in wrote to its JSON-lines file.
inline std::vector<nlohmann::json> Events(engine::Engine& engine, const std::string& name) {
    engine::PlatformServices& services = engine.System<engine::PlatformServices>();
    services.analytics();
    // Events still held in memory would be missing from the file without this.
    services.simulatedAnalytics()->FlushLog();
    std::ifstream file(services.simulatedAnalytics()->LogPath());
    std::vector<nlohmann::json> out;
    std::string line;
    // The whole log is read on each call, so the result holds matching events from earlier in the
    // run too, in the order they were written.
    while (std::getline(file, line)) {
        // The last argument turns exceptions off: a broken or half-written line comes back as
        // discarded and is skipped below.
        auto record = nlohmann::json::parse(line, nullptr, false);
        if (!record.is_discarded() && record.value("kind", "") == "event" && record.value("name", "") == name)
            out.push_back(record);
    }
    return out;
}

// Plays a make-up level the way a player would: taps through the conversation, picks the first free
// option of a choice, drags each tool over its targets, takes the upgrade and the photo.
class MakeUpPlayer {
public:
    explicit MakeUpPlayer(engine::Engine& engine) : engine_(engine), driver_(engine) {}

    engine::UiDriver& driver() { return driver_; }

    // Looked up on each call because the manager changes with its scene; null means that no
    // make-up scene is open.
    static mu::UIControllerMakeUp* Ui() {
        mu::MakeUpManager* m = mu::MakeUpManager::Ins();
        return m ? m->UiController.get() : nullptr;
    }
    // Null both without a manager and while the scene shows its list with no level open.
    static mu::LevelController* Level() {
        mu::MakeUpManager* m = mu::MakeUpManager::Ins();
        return m ? m->levelController.get() : nullptr;
    }

    // Needs an open make-up scene, as it uses the manager's camera without a check.
    engine::Vector2 Screen(engine::Vector3 world) const {
        mu::MakeUpManager* m = mu::MakeUpManager::Ins();
        engine::Vector3 s = m->mainCamera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    bool ClickObject(engine::SceneObject* object) {
        // A missing or hidden object is refused here, so a click counts as a move only when its
        // target was active.
        if (!object || !object->activeInHierarchy()) return false;
        engine::Vector3 corners[4];
        object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the
        // rectangle.
        return driver_.ClickAt(
            engine::RectTransform::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f));
    }

    // Drags the tool of a step so that its working point passes over each target, holds it there for
    // a while when asked, then lets go.
    void Scrub(mu::ActionBase* step, const std::vector<engine::Vector3>& targets, double holdSeconds = 0.0) {
        engine::Input& in = engine::Input::Of(engine_);
        engine::Vector3 tool = step->ObjectUpdate->position();
        engine::Vector3 tip = step->tranformCheck->position();
        // The pointer carries the tool, but it is the working point that has to touch the targets.
        // With the tool at (0, 0) and its tip at (1, 2), the offset is (1, 2); for a target at (5,
        // 5) the pointer goes to (4, 3), which brings the tip to (5, 5).
        engine::Vector3 offset{tip.x - tool.x, tip.y - tool.y, 0};
        engine::Vector2 at = Screen(tool);
        in.InjectPointerDown(0, at);
        // A frame after each input lets the game handle the press before the first move arrives.
        engine_.RunFrames(1);
        engine::Vector3 from = tool;
        for (const engine::Vector3& t : targets) {
            engine::Vector3 to{t.x - offset.x, t.y - offset.y, 0};
            // Eight short moves with a frame each carry the tip over the points in between, so
            // targets on the way can be touched too. The last one has k = 1 and ends exactly on
            // the target.
            for (int i = 1; i <= 8; ++i) {
                float k = static_cast<float>(i) / 8.0f;
                engine::Vector3 p{from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, 0};
                in.InjectPointerMove(0, Screen(p));
                engine_.RunFrames(1);
            }
            from = to;
        }
        // The pointer is still down here, so the tool rests on the last target for the whole time.
        if (holdSeconds > 0.0) engine_.RunSeconds(holdSeconds);
        // Lifted where the drag ended; with no targets that is still the tool's starting point.
        in.InjectPointerUp(0, Screen(from));
        engine_.RunFrames(1);
    }

    // The pointer itself pressed on the first point, moved through the others and lifted.
    void PointerPass(const std::vector<engine::Vector3>& points) {
        // The list must hold at least one point, as the first and the last are read without a
        // check. Callers with a list of varying length return before this when it is empty.
        engine::Input& in = engine::Input::Of(engine_);
        in.InjectPointerDown(0, Screen(points.front()));
        engine_.RunFrames(1);
        // With a single point this loop does not run, and the pass is a plain press and release.
        for (size_t k = 1; k < points.size(); ++k)
            for (int i = 1; i <= 8; ++i) {
                float t = static_cast<float>(i) / 8.0f;
                const engine::Vector3& a = points[k - 1];
                const engine::Vector3& b = points[k];
                in.InjectPointerMove(0, Screen({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0}));
                engine_.RunFrames(1);
            }
        in.InjectPointerUp(0, Screen(points.back()));
        engine_.RunFrames(1);
    }

    // The positions of a checker's targets not reached yet.
    template <typename Targets>
    static std::vector<engine::Vector3> Unreached(const Targets& targets, const std::vector<bool>& done) {
        std::vector<engine::Vector3> out;
        // A target without a flag yet counts as not reached: with three targets and one flag set
        // to true, the second and third are returned. Null targets are skipped.
        for (size_t i = 0; i < targets.size(); ++i)
            if ((i >= done.size() || !done[i]) && targets[i])
                out.push_back(targets[i]->transform()->position());
        return out;
    }
    // Scrubs over the targets left; false (wait for their tweens) when none is.
    bool ScrubLeft(mu::ActionBase* step, const std::vector<engine::Vector3>& left) {
        // An empty drag would still press and lift the tool, so it is left out, and the caller
        // waits instead.
        if (left.empty()) return false;
        Scrub(step, left);
        return true;
    }

    // A move for the steps that are not plain spot scrubs; nullopt when the step is not one of them.
    std::optional<bool> ToolMove(mu::ActionBase* step) {
        if (auto* shampoo = dynamic_cast<mu::ActionShampoo*>(step)) {
            mu::CheckItemShampoo* c = shampoo->checkItemShampoo.get();
            return ScrubLeft(step, Unreached(c->CreateBots, c->isCheckDone));
        }
        if (auto* brush = dynamic_cast<mu::ActionBrushHair*>(step)) {
            mu::CheckBrushHair* c = brush->checkBrushHair.get();
            return ScrubLeft(step, Unreached(c->CreateBots, c->isCheckDone));
        }
        if (auto* wash = dynamic_cast<mu::ActionWashHair*>(step)) {
            mu::CheckWashHair* c = wash->checkWashHair.get();
            return ScrubLeft(step, Unreached(c->CreateBots, c->isCheckDone));
        }
        if (auto* ice = dynamic_cast<mu::ActionIcePack*>(step)) {
            mu::IcePackManager* c = ice->icePackManager.get();
            std::vector<engine::Vector3> left;
            // The same rule as in Unreached, written out because these points are transforms
            // themselves.
            for (size_t i = 0; i < c->pointsCheck.size(); ++i)
                if (i >= c->isCheckDone.size() || !c->isCheckDone[i])
                    left.push_back(c->pointsCheck[i]->position());
            return ScrubLeft(step, left);
        }
        if (auto* lipo = dynamic_cast<mu::ActionLipo*>(step)) {
            mu::LipoManager* c = lipo->lipoManager.get();
            // This checker has one point and one flag, so there is no list to go through.
            if (c->isCheckDone) return false;
            return ScrubLeft(step, {c->pointsCheck->position()});
        }
        if (auto* medicine = dynamic_cast<mu::ActionMedicine*>(step)) {
            mu::MedicineManager* c = medicine->medicineManager.get();
            return ScrubLeft(step, Unreached(c->Hurts, c->isCheckDone));
        }
        if (auto* tongue = dynamic_cast<mu::ActionMoveTongue*>(step)) {
            mu::CheckMoveTongue* c = tongue->checkMoveTongue.get();
            if (c->isCheckDone) return false;
            return ScrubLeft(step, {c->pointsCheck->position()});
        }
        if (auto* worms = dynamic_cast<mu::ActionMoveZip*>(step)) {
            mu::WormZip* c = worms->wormZip.get();
            // Takes the first unfinished point and stops; the next one is left for a later move.
            for (size_t i = 0; i < c->pointsCheck.size(); ++i)
                if (!c->isCheckDone[i]) return ScrubLeft(step, {c->pointsCheck[i]->position()});
            return false;
        }
        if (auto* drops = dynamic_cast<mu::ActionEyeDrop*>(step)) {
            mu::EyeChecks* c = drops->eyeChecks.get();
            for (size_t i = 0; i < c->pointsCheck.size(); ++i)
                if (!c->isCheckDone[i]) return ScrubLeft(step, {c->pointsCheck[i]->position()});
            return false;
        }
        if (auto* swap = dynamic_cast<mu::ActionMoveEye*>(step)) {
            // A new eye from the tray, pressed and dragged onto the first old eye left.
            mu::CheckMoveEye* c = swap->checkMoveEye.get();
            // Stays null when the tray has no active eye left, which also ends the search for a
            // place below and makes the move false.
            engine::Transform* eye = nullptr;
            for (auto& e : swap->eyesFake)
                if (e && e->gameObject()->activeInHierarchy()) {
                    eye = e->transform();
                    break;
                }
            for (size_t i = 0; eye && i < c->pointsCheck.size(); ++i)
                if (!c->isCheckDone[i]) {
                    // Pressed on the eye itself, as the eye is what gets dragged and no tool
                    // offset applies.
                    PointerPass({eye->position(), c->pointsCheck[i]->position()});
                    return true;
                }
            return false;
        }
        if (auto* leech = dynamic_cast<mu::ActionLighterLeech*>(step)) {
            mu::LeechManager* c = leech->leechManager.get();
            return ScrubLeft(step, Unreached(c->CreateBots, c->isCheckDone));
        }
        if (auto* wax = dynamic_cast<mu::ActionWax*>(step)) {
            std::vector<engine::Vector3> strips;
            mu::CheckWax* check = wax->checkWax.get();
            for (size_t i = 0; i < check->objChecks.size(); ++i)
                if (i >= check->isCheckDone.size() || !check->isCheckDone[i])
                    strips.push_back(check->objChecks[i]->position());
            if (strips.empty()) return false;
            // One stroke runs through the remaining strips in list order.
            PointerPass(strips);
            return true;
        }
        if (auto* suck = dynamic_cast<mu::ActionSuck*>(step)) {
            mu::CheckSuck* check = suck->checkSuck.get();
            std::vector<engine::Vector3> loose;
            for (size_t i = 0; i < check->CreateBots.size(); ++i)
                if (i >= check->isCheckDone.size() || !check->isCheckDone[i])
                    loose.push_back(check->CreateBots[i]->position());
            // The tip's own position as target makes a drag of zero length, so the tool stays
            // where it is and is just held for the second below.
            if (loose.empty()) loose.push_back(step->tranformCheck->position());  // caught: hold on
            Scrub(step, loose, 1.0);
            return true;
        }
        if (auto* poke = dynamic_cast<mu::ActionPokeDirt*>(step)) {
            mu::CheckItemPoke* check = poke->checkItemPoke.get();
            // The counter is the index of the current spot; once it equals the number of spots,
            // none is left to poke.
            if (check->intCheck >= static_cast<int>(check->CreateBots.size())) return false;
            engine::Vector3 spot = check->pointCheck->position();
            // The second target lies half a unit to the right, so the tool is drawn across the
            // spot and does not just stop on it.
            Scrub(step, {spot, {spot.x + 0.5f, spot.y, 0}});
            return true;
        }
        if (auto* fire = dynamic_cast<mu::ActionFireWarm*>(step)) {
            // There is no test for being finished here: the move is repeated, five seconds of
            // warming at a time, until the level goes on to another step.
            Scrub(step, {fire->spriteIce->transform()->position()}, 5.0);
            return true;
        }
        return std::nullopt;
    }

    static std::vector<engine::Vector3> Unmarked(const mu::CheckPoints* check) {
        std::vector<engine::Vector3> out;
        // Flags may be fewer than points; a point without one counts as unmarked.
        for (size_t i = 0; i < check->pointsCheck.size(); ++i)
            if (i >= check->isCheckDone.size() || !check->isCheckDone[i])
                out.push_back(check->pointsCheck[i]->position());
        return out;
    }

    // One move of play; false when nothing could be done.
    bool Step() {
        mu::UIControllerMakeUp* ui = Ui();
        // Without a scene there is nothing to click, and the caller lets time pass until one is
        // there.
        if (!ui) return false;
        // The app's rate prompt (after the fourth win) is answered first.
        for (auto* rate : engine_.FindObjectsOfType<Pelican::UI::PopupRateGame>())
            if (rate->gameObject()->activeInHierarchy() && rate->btnNoThanks)
                return ClickObject(rate->btnNoThanks->gameObject());
        // The screens come before the work on the step, because while one of them is shown it is
        // the screen that has to be answered.
        if (ui->uiConversation && ui->uiConversation->IsShow())
            return ClickObject(ui->uiConversation->btnFakeNext->gameObject());
        if (ui->uiUpgrade && ui->uiUpgrade->IsShow())
            return ClickObject(ui->uiUpgrade->btnUpgrade->gameObject());
        if (ui->uiEnd && ui->uiEnd->IsShow()) return ClickObject(ui->uiEnd->btnCamera->gameObject());
        mu::UIGameplay* play = ui->uiGameplay.get();
        mu::LevelController* level = Level();
        // May be null; the casts below then give null as well, and the start check further down
        // returns false.
        mu::ActionBase* step = level ? level->CurrentStep() : nullptr;
        if (play && play->UIChoose && play->UIChoose->activeInHierarchy()) {
            auto* colour = dynamic_cast<mu::ActionMakeUp*>(step);
            // A colour step keeps its panel open after a choice. Once the next button is active it
            // has to be pressed, or the first option would be picked again on every move.
            if (colour && play->btnNext->gameObject()->activeInHierarchy())
                return ClickObject(play->btnNext->gameObject());
            for (auto& option : play->itemChooses)
                if (option && option->gameObject()->activeInHierarchy() && !option->isWatchVideo)
                    return ClickObject(option->btnChoose->gameObject());
            // Reached when no free option was active, so what is left here costs a video.
            for (auto& option : play->itemChooses)
                if (option && option->gameObject()->activeInHierarchy()) {
                    bool clicked = ClickObject(option->btnChoose->gameObject());
                    // The video has to play out and give its reward before the next move looks at
                    // the panel.
                    engine_.RunSeconds(4.0);
                    return clicked;
                }
            // The panel is open but no option is active yet, so this is a wait and not a reason to
            // work on the step behind it.
            return false;
        }
        // Stitching needs no start of work: one stroke over every line not yet traced.
        if (auto* scar = dynamic_cast<mu::ActionScar*>(step)) {
            std::vector<engine::Vector3> points;
            for (size_t i = 0; i < scar->checkPoints.size(); ++i)
                if (i >= scar->isCheckBools.size() || !scar->isCheckBools[i])
                    for (const auto& p : scar->checkPoints[i]->pointsCheck) points.push_back(p->position());
            // The second condition stops new strokes once the step is already handing over to the
            // next one.
            if (points.empty() || scar->isNextLevel) return false;
            PointerPass(points);
            return true;
        }
        // Pulling out needs no start of work: each thorn dragged two units up.
        if (auto* pull = dynamic_cast<mu::PullOutObjectsAction*>(step)) {
            // Unlike the target lists above, a thorn without a flag is skipped here, so nothing is
            // pulled before the flags exist.
            for (size_t i = 0; i < pull->draggableObjects.size(); ++i)
                if (i < pull->isCompleted.size() && !pull->isCompleted[i]) {
                    engine::Vector3 at = pull->draggableObjects[i]->position();
                    PointerPass({at, {at.x, at.y + 2.0f, 0}});
                    return true;
                }
            return false;
        }
        // The steps from here on take tool input only after their start, so a drag made earlier
        // would be wasted.
        if (!step || !step->isStartUpdate) return false;
        if (auto* botox = dynamic_cast<mu::ActionBotox*>(step)) {
            mu::BotoxManager* spots = botox->botoxManager.get();
            for (size_t i = 0; i < spots->pointsCheck.size(); ++i)
                if (!spots->isCheckDone[i]) {
                    // One spot per move; the flags are read again before the next spot is chosen.
                    Scrub(step, {spots->pointsCheck[i]->position()});
                    return true;
                }
            return false;
        }
        // An empty result means that the step is of another kind and the search goes on below. A
        // result of false is passed on as it is: the kind was known, but there was nothing to do.
        if (std::optional<bool> moved = ToolMove(step)) return *moved;
        mu::CheckPoints* check = nullptr;
        // These steps share one type of checker. A cast that does not fit gives null and leaves
        // the pointer as it was.
        if (auto* clean = dynamic_cast<mu::ActionClean*>(step)) check = clean->checkPoints.get();
        if (auto* mask = dynamic_cast<mu::ActionCleanMask*>(step)) check = mask->checkPoints.get();
        if (auto* cut = dynamic_cast<mu::ActionCutHair*>(step)) check = cut->checkPoints.get();
        if (auto* face = dynamic_cast<mu::ActionMask*>(step)) check = face->checkPoints.get();
        if (auto* colour = dynamic_cast<mu::ActionMakeUp*>(step)) check = colour->checkPoints.get();
        if (!check) return false;
        std::vector<engine::Vector3> targets = Unmarked(check);
        // The points are marked but the step has not moved on yet, so the caller has to wait.
        if (targets.empty()) return false;
        Scrub(step, targets);
        return true;
    }

    // Plays until the win screen shows (or the moves run out).
    bool PlayToWin(int maxMoves = 200) {
        // The win screen is looked for before each move, so nothing is clicked once it is up.
        for (int i = 0; i < maxMoves; ++i) {
            mu::UIControllerMakeUp* ui = Ui();
            if (ui && ui->uiGameWin && ui->uiGameWin->IsShow()) return true;
            // A failed move waits 0.35 seconds in all, this wait and the one below. With the
            // default limit, a stuck level gives up after 200 such rounds, about 70 seconds of
            // game time.
            if (!Step()) engine_.RunSeconds(0.25);
            engine_.RunSeconds(0.1);
        }
        return false;
    }

private:
    // Held by reference, so the engine has to outlive the player.
    engine::Engine& engine_;
    engine::UiDriver driver_;
};

}  // namespace makeuptest
