/*
 * Turns a level recipe into a tree of scene objects. Build creates the root with its controller
 * and conversation, then the customer, the tool and step holders, one step for each recipe entry,
 * the ending and the portrait factory. The small helpers for sprites, children, tweens, layers and
 * tools are the parts it assembles from. They write through level_, work_ and tools_, which Build
 * sets first, so the step builders cannot run on their own.
 */
#include "minigames/makeup/makeup/LevelBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/ActionBase.h"
#include "minigames/makeup/makeup/ActionChangeSprite.h"
#include "minigames/makeup/makeup/EndAction.h"
#include "minigames/makeup/makeup/EyeAnim.h"
#include "minigames/makeup/makeup/ItemBGActor.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/LevelConversation.h"

namespace TobiRK::Minigame::MakeUpASMR {

namespace {
// Sprites are sized in pixels but recipes in world units: a width of 0.3 units becomes 30 pixels.
constexpr float kPixelsPerUnit = 100.0f;
}  // namespace

LevelBuilder::LevelBuilder(engine::Engine& engine, const LevelRecipe& recipe, std::string prefix)
    : engine_(engine),
      recipe_(recipe),
      prefix_(std::move(prefix)),
      sprites_(engine::SpriteLibrary::Of(engine)) {}

std::string LevelBuilder::Sprite(const std::string& name, Vector2 worldSize, Color color) {
    std::string full = prefix_ + name;
    // The first call for a name fixes its size and colour, and later calls with other values get
    // that same sprite. A part that must look different therefore needs a name of its own.
    if (!sprites_.Contains(full)) {
        engine::Sprite s(full, {worldSize.x * kPixelsPerUnit, worldSize.y * kPixelsPerUnit});
        s.color = color;
        sprites_.Register(s);
    }
    return full;
}

engine::SpriteRenderer* LevelBuilder::Draw(SceneObject* o, const std::string& sprite, int order) {
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    // Expects the full name returned by Sprite, with the prefix; the short name would look up a
    // different entry.
    r->sprite = sprites_.Get(sprite);
    r->sortingOrder = order;
    return r;
}

engine::SceneObject* LevelBuilder::Child(SceneObject* parent, const std::string& name, Vector2 at) {
    SceneObject* o = engine_.CreateObject(name, parent->transform());
    o->transform()->setLocalPosition({at.x, at.y, 0.0f});
    return o;
}

engine::SceneObject* LevelBuilder::Arrow(SceneObject* parent, const std::string& name, Vector2 at,
                                         int order) {
    SceneObject* arrow = Child(parent, name, at);
    Draw(arrow, Sprite("TutArrow", {0.3f, 0.3f}, Color(1.0f, 0.9f, 0.2f, 1)), order);
    // Arrows start hidden, and whoever uses one has to switch it on.
    arrow->SetActive(false);
    return arrow;
}

engine::TweenAnimation* LevelBuilder::Tween(SceneObject* o, engine::TweenAnimationType type, Vector3 end,
                                            float duration, bool from) {
    auto* tween = o->AddComponent<engine::TweenAnimation>();
    tween->animationType = type;
    // For a LocalMove the end value is an offset from where the object stands; for the other types
    // it is taken as an absolute value.
    tween->isRelative = type == engine::TweenAnimationType::LocalMove;
    tween->endValueV3 = end;
    tween->isFrom = from;
    tween->duration = duration;
    // Adding the tween does not start it; it waits until it is played.
    tween->autoPlay = false;
    return tween;
}

void LevelBuilder::StartsOnIntro(ActionBase* step) {
    // Tool has to run for this step first, since it is what sets ObjectTweenFirst.
    Then(step->ObjectTweenFirst.get(), step, &ActionBase::StartTouchMove);
}

engine::ScratchCardManager* LevelBuilder::Layer(SceneObject* parent, const std::string& name, Vector2 at,
                                                Vector2 size, Color color, int order, bool counted) {
    SceneObject* o = Child(parent, name, at);
    Draw(o, Sprite(name, size, color), order);
    auto* card = o->AddComponent<engine::ScratchCard>();
    card->brushSize = 90.0f;
    auto* holder = o->AddComponent<engine::ScratchCardManager>();
    // The card and the sprite it works on sit on the same object here, unlike in Covered, where
    // they are split between cover and paint.
    holder->Card = card;
    holder->SpriteCard = o;
    // Only counted layers are listed with the level; the others are left to the caller through the
    // returned holder.
    if (counted) level_->scratchCardManagers.emplace_back(holder);
    return holder;
}

engine::ScratchCardManager* LevelBuilder::Covered(SceneObject* holderObj, const std::string& paintSprite,
                                                  Color paint, const std::string& coverSprite, Color cover,
                                                  Vector2 size, float brush) {
    SceneObject* layer = Child(holderObj, "Paint", {});
    // The paint lies at order 3 directly beneath the cover at order 4. The card goes on the cover,
    // so rubbing that away brings out the paint, while SpriteCard names the paint layer.
    Draw(layer, Sprite(paintSprite, size, paint), 3);
    SceneObject* coverObj = Child(holderObj, "Cover", {});
    Draw(coverObj, Sprite(coverSprite, size, cover), 4);
    auto* card = coverObj->AddComponent<engine::ScratchCard>();
    card->brushSize = brush;
    auto* holder = holderObj->AddComponent<engine::ScratchCardManager>();
    holder->Card = card;
    holder->SpriteCard = layer;
    level_->scratchCardManagers.emplace_back(holder);
    return holder;
}

engine::ScratchCardManager* LevelBuilder::Worn(const std::string& name, Vector2 at, Vector2 size,
                                               Color paint) {
    // The cover takes the customer's skin colour, so the paint stays unseen until it is rubbed
    // free.
    return Covered(Child(work_, name, at), name + "_Paint", paint, name + "_Cover", recipe_.skin, size,
                   70.0f);
}

CheckPoints* LevelBuilder::Points(SceneObject* parent, const std::string& name, Vector2 centre,
                                  Vector2 size) {
    SceneObject* o = Child(parent, name, centre);
    auto* check = o->AddComponent<CheckPoints>();
    // About one point per 0.9 units, with at least 2 across and 1 down. A size of 2.7 by 1.8 gives
    // 3 by 2, so 6 points.
    int nx = std::max(2, static_cast<int>(std::lround(size.x / 0.9f)));
    int ny = std::max(1, static_cast<int>(std::lround(size.y / 0.9f)));
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            // The points keep clear of the edges, covering the middle 70% of the width and 60% of
            // the height: a width of 2.7 puts the outer columns at -0.945 and 0.945. A single row
            // sits at 0, which also avoids dividing by ny - 1 = 0.
            float x = nx == 1 ? 0.0f : -size.x * 0.35f + size.x * 0.7f * static_cast<float>(i) / (nx - 1);
            float y = ny == 1 ? 0.0f : -size.y * 0.3f + size.y * 0.6f * static_cast<float>(j) / (ny - 1);
            // Numbered row by row: with 3 columns, the first point of the second row is Point_3.
            check->pointsCheck.emplace_back(Child(o, Numbered("Point_", j * nx + i), {x, y})->transform());
        }
    // Wider than the checker's default of 0.5, so the tip may pass a little further from each
    // point.
    check->distanceCheck = 0.6f;
    return check;
}

engine::SceneObject* LevelBuilder::Tool(const std::string& name, const std::string& kind, ActionBase* step) {
    SceneObject* tool = Child(tools_, name, {kToolRestX, kToolRestY});
    Draw(tool, Sprite("Tool_" + kind, {1.0f, 2.6f}, ToolColour(kind)), 20);
    SceneObject* tip = Child(tool, "Tip", {0.0f, kTipOffset});
    Draw(tip, Sprite("Tool_Tip", {0.35f, 0.35f}, Color(1, 1, 1, 1)), 21);
    // This tween runs from its end value: the tool comes in from x = 9 and arrives at its rest
    // position after 0.6 s.
    auto* intro = Tween(tool, engine::TweenAnimationType::Move, {9.0f, kToolRestY, 0.0f}, 0.6f, true);
    // The step moves the whole tool but measures reach at the tip, so the tip's offset decides
    // where the tool works.
    step->ObjectUpdate = tool->transform();
    step->tranformCheck = tip->transform();
    step->ObjectTweenFirst = intro;
    // Hidden at first, so that the tools of later steps do not show while an earlier one is
    // played.
    tool->SetActive(false);
    return tool;
}

engine::Color LevelBuilder::ToolColour(const std::string& kind) {
    if (kind == "Syringe") return {0.75f, 0.9f, 1.0f, 1};
    if (kind == "Lipstick") return {0.8f, 0.15f, 0.3f, 1};
    if (kind == "Razor") return {0.6f, 0.65f, 0.75f, 1};
    if (kind == "Brush" || kind == "Blush" || kind == "Shadow") return {0.55f, 0.35f, 0.2f, 1};
    if (kind == "Puff") return {1.0f, 0.85f, 0.9f, 1};
    if (kind == "Scissors" || kind == "Pick") return {0.7f, 0.7f, 0.78f, 1};
    if (kind == "Lighter") return {0.95f, 0.45f, 0.15f, 1};
    if (kind == "Vacuum") return {0.4f, 0.4f, 0.5f, 1};
    if (kind == "Tooth") return {1.0f, 1.0f, 0.95f, 1};
    if (kind == "HairPiece") return {0.35f, 0.22f, 0.15f, 1};
    if (kind == "Towel") return {0.95f, 0.95f, 1.0f, 1};
    if (kind == "Cannula" || kind == "Tongs") return {0.75f, 0.78f, 0.85f, 1};
    if (kind == "Dropper") return {0.5f, 0.8f, 1.0f, 1};
    if (kind == "Cream") return {0.95f, 0.95f, 0.85f, 1};
    // Kinds not named above share this light blue, so a new kind still gets a visible tool.
    return {0.35f, 0.75f, 0.95f, 1};
}

std::vector<engine::Vector2> LevelBuilder::Scatter(Vector2 size, int n) {
    std::vector<Vector2> out;
    for (int k = 0; k < n; ++k) {
        // Spreads n spots over the middle 80% of the width, alternating between lower and upper
        // quarter lines. For size 5 by 2 and n = 3 they are (-2, -0.5), (0, 0.5) and (2, -0.5). A
        // lone spot is centred across, which avoids dividing by zero.
        float t = n == 1 ? 0.5f : static_cast<float>(k) / static_cast<float>(n - 1);
        out.push_back({-size.x * 0.4f + size.x * 0.8f * t, (k % 2 == 0 ? -0.25f : 0.25f) * size.y});
    }
    return out;
}

std::vector<engine::Vector2> LevelBuilder::Scatter(const StepRecipe& s) {
    // A recipe with no spots, or a negative number, still yields one, so the step has something to
    // work on.
    return Scatter(s.size, std::max(1, s.spots));
}

float LevelBuilder::Across(float span, int k, int n) {
    // Even spacing centred on 0: a span of 4 with n = 3 gives -2, 0 and 2, and a single item sits
    // at 0.
    return n == 1 ? 0.0f : -span * 0.5f + span * static_cast<float>(k) / static_cast<float>(n - 1);
}

std::vector<engine::TweenAnimation*> LevelBuilder::TweenTargets(SceneObject* parent, const StepRecipe& s,
                                                                const std::string& sprite, Color colour,
                                                                engine::TweenAnimationType type, Vector3 end,
                                                                bool from, std::function<void()> done) {
    std::vector<engine::TweenAnimation*> out;
    std::vector<Vector2> at = Scatter(s);
    for (size_t k = 0; k < at.size(); ++k) {
        // Target names count from 1 although k counts from 0.
        std::string name = Numbered("Target_", k + 1);
        SceneObject* target = Child(parent, name, at[k]);
        Draw(target, Sprite(sprite, {0.5f, 0.5f}, colour), 6);
        engine::TweenAnimation* tween = Tween(target, type, end, 0.4f, from);
        // Each target gets its own copy of the callback, so it runs once per finished tween; a
        // caller waiting for the whole set has to count the calls.
        tween->onComplete.Add(done);
        out.push_back(tween);
    }
    return out;
}

ActionBase* LevelBuilder::BuildStep(size_t i, const StepRecipe& s) {
    // Related kinds share a builder, which gets the whole recipe entry and can still tell them
    // apart by s.kind. There is no default branch, so a compiler that warns about unhandled enum
    // values can point out a kind added without a case.
    switch (s.kind) {
        case StepKind::Clean:
            return BuildClean(i, s);
        case StepKind::MultiClean:
            return BuildMulti(i, s);
        case StepKind::Botox:
            return BuildBotox(i, s);
        case StepKind::Colour:
            return BuildColour(i, s);
        case StepKind::Swap:
            return BuildSwap(i);
        case StepKind::CleanMask:
            return BuildCleanMask(i, s);
        case StepKind::CutHair:
            return BuildCutHair(i, s);
        case StepKind::Wax:
            return BuildWax(i, s);
        case StepKind::Suck:
            return BuildSuck(i, s);
        case StepKind::Poke:
            return BuildPoke(i, s);
        case StepKind::FireWarm:
            return BuildFireWarm(i, s);
        case StepKind::MoveHair:
        case StepKind::ToothMove:
            return BuildPlace(i, s);
        case StepKind::Scar:
            return BuildScar(i, s);
        case StepKind::Mask:
        case StepKind::MaskOnly:
            return BuildMask(i, s);
        case StepKind::Shampoo:
            return BuildShampoo(i, s);
        case StepKind::BrushHair:
        case StepKind::Bugspray:
            return BuildBrush(i, s);
        case StepKind::WashHair:
            return BuildWash(i, s);
        case StepKind::Leech:
            return BuildLeech(i, s);
        case StepKind::Restore:
        case StepKind::MultiRestore:
            return BuildRestore(i, s);
        case StepKind::PullOut:
            return BuildPullOut(i, s);
        case StepKind::IcePack:
            return BuildIcePack(i, s);
        case StepKind::Lipo:
            return BuildLipo(i, s);
        case StepKind::Medicine:
            return BuildMedicine(i, s);
        case StepKind::MoveTongue:
            return BuildMoveTongue(i, s);
        case StepKind::MoveZip:
            return BuildMoveZip(i, s);
        case StepKind::EyeDrop:
            return BuildEyeDrop(i, s);
        case StepKind::MoveEye:
            return BuildMoveEye(i, s);
    }
    // Reached only by a value outside the listed kinds; Build accepts the null.
    return nullptr;
}

void LevelBuilder::BuildEnd(SceneObject* root) {
    auto* end = Child(root, "EndAction", {})->AddComponent<EndAction>();
    level_->endAction = end;
    // EndAction switches this object off when its upgrade step begins, which hides all the tools
    // at once.
    end->objMain = tools_;
    SceneObject* first = Child(root, "PoseFirst", {0.0f, -0.8f});
    // Order -1 puts the frame behind the customer, who is drawn at 0, and the extra unit of width
    // and height lets it show around the body.
    Draw(first, Sprite("Frame_First", {recipe_.body.x + 1.0f, recipe_.body.y + 1.0f}, Color(1, 1, 1, 0.35f)),
         -1);
    first->SetActive(false);
    SceneObject* second = Child(root, "PoseSecond", {0.0f, -0.8f});
    Draw(second,
         Sprite("Frame_Second", {recipe_.body.x + 1.4f, recipe_.body.y + 1.4f},
                Color(1.0f, 0.84f, 0.3f, 0.6f)),
         -1);
    // Placed 0.9 above the body's top edge: a body 6 high puts it at y = 3.9. As a child of the
    // second pose it appears and disappears with it.
    SceneObject* crown = Child(second, "Crown", {0.0f, recipe_.body.y * 0.5f + 0.9f});
    Draw(crown, Sprite("Crown", {2.4f, 1.2f}, Color(1.0f, 0.8f, 0.1f, 1)), 30);
    second->SetActive(false);
    // A child of the root and not of the second pose, because ChangeSecond switches it on
    // separately.
    SceneObject* star = Child(root, "FxStar", {2.4f, 3.2f});
    Draw(star, Sprite("Sparkle", {0.8f, 0.8f}, Color(1, 1, 0.6f, 1)), 31);
    star->SetActive(false);
    end->objFirst = first;
    end->objSecond = second;
    end->fxStar = star;
    // EndAction looks these names up as they stand, so they carry no level prefix, unlike the
    // names returned by Sprite.
    end->bgFirst = "MakeUp_Background_First";
    end->bgSecond = "MakeUp_Background_Second";
}

void LevelBuilder::BuildPortrait() {
    // The finished-look picture: the customer and, per choice, the option kept.
    const LevelRecipe* recipe = &recipe_;
    // The sprite is registered now and its full name is copied into the factory, which has no
    // access to the builder when it runs later.
    std::string portrait = Sprite("Portrait", {4.0f, 5.0f}, recipe_.skin);
    // The factory keeps a bare pointer to the recipe, so the recipe must stay alive for as long as
    // pictures may be made. A new picture is built on each call and belongs under the given
    // parent.
    level_->itemBgActor = [recipe, portrait](engine::Transform* pictureParent) -> SceneObject* {
        using engine::UiFactory;
        using engine::UiPlacement;
        SceneObject* picture = UiFactory::AddPanel(pictureParent->gameObject(), "ItemBGActor",
                                                   UiPlacement::Center({0, 0}, {600, 700}));
        UiFactory::AddImage(picture, "Portrait", UiPlacement::Center({0, 60}, {420, 520}), portrait)
            ->raycastTarget = false;
        auto* actor = picture->AddComponent<ItemBGActor>();
        int slot = 0;
        for (const StepRecipe& s : recipe->steps) {
            // Only steps that offer a choice take a slot, and slot numbers skip the rest: with a
            // Normal Clean step, then a Colour step, then a Mask step in another phase, the last
            // two get slots 0 and 1. Stored options are read by these numbers, so changing this
            // test or the step order shifts them.
            bool chooses = s.kind == StepKind::Colour || s.phase != ActionPhase::Normal;
            if (!chooses) continue;
            std::string name("Choice_");
            name.append(std::to_string(slot));
            // Slots stand 130 apart from x = -200, so the third one is at -200 + 260 = 60.
            SceneObject* row = UiFactory::AddPanel(
                picture, name,
                UiPlacement::Center({-200.0f + 130.0f * static_cast<float>(slot), -300}, {110, 110}));
            auto* choose = row->AddComponent<ItemBGChoose>();
            // A Colour step offers its own list; any other choosing step has exactly two looks,
            // green as option 0 and the layer's colour as option 1.
            std::vector<Color> looks = s.kind == StepKind::Colour
                                           ? s.options
                                           : std::vector<Color>{Color(0.4f, 0.85f, 0.5f, 1), s.layer};
            for (size_t k = 0; k < looks.size(); ++k) {
                std::string option("Option_");
                option.append(std::to_string(k));
                engine::Image* img = UiFactory::AddImage(row, option, UiPlacement::Stretch(), looks[k]);
                img->raycastTarget = false;
                // The position in this list is the option number TurnOn receives, so images must
                // be added in the order of the looks.
                choose->itemTurnOffOn.emplace_back(img->gameObject());
            }
            actor->itemBGChoose.emplace_back(choose);
            ++slot;
        }
        return picture;
    };
}

engine::SceneObject* LevelBuilder::Build(engine::Transform* parent) {
    SceneObject* root = engine_.CreateObject("Level", parent);
    // Must exist before any step is built, as Layer, Covered and BuildEnd store their results in
    // it.
    level_ = root->AddComponent<LevelController>();
    level_->typeLevel = recipe_.type;
    auto* talk = root->AddComponent<LevelConversation>();
    talk->nameActor = recipe_.name;
    talk->writerLevel = recipe_.lines;
    talk->isHaveWorm = recipe_.worm;
    talk->typeSex = recipe_.voice;
    level_->levelConversation = talk;
    level_->AudioActor = nullptr;

    work_ = Child(root, "Work", {});
    SceneObject* body = Child(work_, "Customer", {0.0f, -0.8f});
    Draw(body, Sprite("Customer", recipe_.body, recipe_.skin), 0);
    if (recipe_.face) {
        SceneObject* eyes = Child(work_, "Eyes", {0.0f, 0.6f});
        eyes_ = eyes;
        // The animation sits on the parent of both eyes, so moving that one object keeps the pair
        // together.
        level_->eyeAnim = eyes->AddComponent<EyeAnim>();
        for (float side : {-1.0f, 1.0f}) {
            SceneObject* eye = Child(eyes, side < 0 ? "EyeLeft" : "EyeRight", {1.2f * side, 0.0f});
            Draw(eye, Sprite("Eye", {0.9f, 0.45f}, Color(0.25f, 0.2f, 0.3f, 1)), 1);
        }
        SceneObject* hair = Child(work_, "Hair", {0.0f, recipe_.body.y * 0.5f - 0.3f});
        Draw(hair, Sprite("Hair", {recipe_.body.x + 0.4f, 1.6f}, recipe_.hair), 2);
    }
    mood_ = Child(work_, "Mood", {0.0f, -2.0f});
    Draw(mood_, Sprite("Mood_Sad", {2.0f, 0.3f}, Color(0.5f, 0.3f, 0.3f, 1)), 1);
    // Both holders have to be in place before the loop: Tool hangs its objects under tools_, and
    // BuildEnd needs it later.
    tools_ = Child(root, "Tools", {});
    steps_ = Child(root, "Steps", {});
    for (size_t i = 0; i < recipe_.steps.size(); ++i) {
        const StepRecipe& s = recipe_.steps[i];
        ActionBase* step = BuildStep(i, s);
        if (step && s.zoomIn) {
            step->isZoomOut = false;
            // Aims the camera 2 units below the step's centre: a centre of (1, 0.5) gives (1,
            // -1.5, -10).
            step->targetCameraPos = {s.centre.x, s.centre.y - 2.0f, -10.0f};
        }
        // A null step is stored too, so that levelSteps[i] stays in line with entry i of the
        // recipe.
        level_->levelSteps.emplace_back(step);
    }
    BuildEnd(root);

    BuildPortrait();
    return root;
}

}  // namespace TobiRK::Minigame::MakeUpASMR
