/*
 * Turns a small table of dresses into sprites, level templates and the level table.
 * RegisterCutDressLevels makes the sprites and registers one template per recipe; instantiating a
 * template runs BuildDress, which lays out the dress, its points and its hidden result marks. The
 * scissors come later: the level keeps BuildScissors as its moverTemplate and calls it from its
 * own Start. Sprites are found by name, so the names drawn here must match the registered ones.
 */
#include "minigames/makeup/cutdress/CutDressLevels.h"

#include <memory>
#include <string>

#include "core/kits/SceneKit.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "minigames/makeup/cutdress/CutDressLevel.h"
#include "minigames/makeup/cutdress/TapMoveLeft.h"

namespace TobiRK::Minigame::CutDress {

namespace {

using engine::Color;
using engine::SceneObject;

// One authored dress: its colour, the target height, which piece goes, and how fast the scissors sweep.
struct DressRecipe {
    Color colour;
    // Height in the level's own space. The dress spans -4 to 4 and the sweep runs from 3.6 to
    // -3.6, so a target outside the sweep could not be hit exactly.
    float target;
    // True makes the piece above the cut fall, false the piece below it.
    bool cutUp;
    float moveDuration;
};

// The order sets the level number, and each sweep is 0.1 seconds shorter than the one before, from
// 1.4 down to 0.8.
const DressRecipe kDresses[] = {
    {{0.95f, 0.45f, 0.6f, 1}, -1.5f, false, 1.4f}, {{0.45f, 0.6f, 0.95f, 1}, 0.5f, false, 1.3f},
    {{0.6f, 0.85f, 0.5f, 1}, 1.8f, true, 1.2f},    {{0.95f, 0.8f, 0.35f, 1}, -2.6f, false, 1.1f},
    {{0.7f, 0.45f, 0.85f, 1}, -0.6f, false, 1.0f}, {{0.95f, 0.55f, 0.35f, 1}, 2.4f, true, 0.9f},
    {{0.4f, 0.8f, 0.8f, 1}, -3.0f, false, 0.8f},
};

constexpr float kDressX = -0.6f;
const engine::Vector2 kDressSize{3.2f, 8.0f};
constexpr float kScissorsX = 2.2f;

SceneObject* Child(engine::Engine& e, SceneObject* parent, const std::string& name, float x, float y) {
    SceneObject* o = e.CreateObject(name, parent->transform());
    o->transform()->setLocalPosition({x, y, 0});
    return o;
}

// The scissors' blades snip open and shut on a loop.
engine::SkeletonDataAsset ScissorsSkeleton() {
    static const engine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<engine::SkeletonData>("cut_dress_scissors");
        d->AddBone("root");
        d->AddAnimation("snip", 0.4f);
        return d;
    }();
    return data;
}

SceneObject* BuildScissors(engine::Engine& e, engine::Transform* parent) {
    SceneObject* scissors = e.CreateObject("Scissors", parent);
    SceneKit::Draw(scissors, "CutDress_Scissors", 10);
    auto* anim = scissors->AddComponent<engine::SkeletonAnimation>();
    anim->skeletonDataAsset = ScissorsSkeleton();
    anim->startingAnimation = "snip";
    anim->loop = true;
    anim->Initialize(true);
    auto* mover = scissors->AddComponent<TapMoveLeft>();
    mover->animScissor = anim;
    // The line hangs from the scissors and so follows their sweep; its offset of -0.6 - 2.2 = -2.8
    // centres it on the dress.
    SceneObject* line = Child(e, scissors, "GuideLine", kDressX - kScissorsX, 0.0f);
    SceneKit::Draw(line, "CutDress_GuideLine", 9);
    mover->objLine = line;
    return scissors;
}

// n indexes kDresses unchecked and must be below its length; names and levelSTT use n + 1.
SceneObject* BuildDress(engine::Engine& e, engine::Transform* parent, size_t n) {
    const DressRecipe& r = kDresses[n];
    std::string tag = std::to_string(n + 1);
    SceneObject* root = e.CreateObject("CutDressLevel_" + tag, parent);
    auto* level = root->AddComponent<CutDressLevel>();
    level->isLevelCutUp = r.cutUp;
    level->moveDuration = r.moveDuration;
    level->levelSTT = static_cast<int>(n) + 1;
    // The engine is captured by reference and must outlive the level.
    level->moverTemplate = [&e](engine::Transform* p) { return BuildScissors(e, p); };

    SceneObject* before = Child(e, root, "Before", 0, 0);
    SceneObject* dress = Child(e, before, "Dress", kDressX, 0);
    SceneKit::Draw(dress, "CutDress_Dress_" + tag, 2);
    // 8 x 0.5 + 0.4 = 4.4 is the straps' centre, so their height of 0.8 rests on the dress top at
    // 4.
    SceneObject* straps = Child(e, before, "Straps", kDressX, kDressSize.y * 0.5f + 0.4f);
    SceneKit::Draw(straps, "CutDress_Straps", 1);
    level->dress = dress;
    level->objBefore = before;

    level->startPoint = Child(e, root, "StartPoint", kScissorsX, 3.6f);
    level->endPoint = Child(e, root, "EndPoint", kScissorsX, -3.6f);
    // An empty marker: UpdateScore measures the cut against its height, and the hint line is drawn
    // at the same spot.
    level->truePoint = Child(e, root, "TruePoint", kDressX, r.target);
    SceneObject* hint = Child(e, root, "Hint", kDressX, r.target);
    SceneKit::Draw(hint, "CutDress_Hint", 8);
    // Stays hidden until SpawnLevel shows it, which happens while the tutorial is not done.
    hint->SetActive(false);
    level->objHint = hint;
    SceneObject* win = Child(e, root, "Win", 2.6f, 2.0f);
    SceneKit::Draw(win, "CutDress_Win", 12);
    win->SetActive(false);
    level->objWin = win;
    SceneObject* lose = Child(e, root, "Lose", 2.6f, 2.0f);
    SceneKit::Draw(lose, "CutDress_Lose", 12);
    lose->SetActive(false);
    level->objLose = lose;
    return root;
}

}  // namespace

const CutDressLevelItemDB& RegisterCutDressLevels(engine::Engine& engine) {
    static CutDressLevelItemDB db;
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    SceneKit::UnitSprite(library, "CutDress_Scissors", {1.2f, 0.7f}, Color(0.75f, 0.78f, 0.85f, 1));
    SceneKit::UnitSprite(library, "CutDress_GuideLine", {2.8f, 0.06f}, Color(1, 1, 1, 0.8f));
    SceneKit::UnitSprite(library, "CutDress_Hint", {3.8f, 0.12f}, Color(1.0f, 0.85f, 0.1f, 1));
    SceneKit::UnitSprite(library, "CutDress_Straps", {2.0f, 0.8f}, Color(0.9f, 0.9f, 0.95f, 1));
    SceneKit::UnitSprite(library, "CutDress_Win", {1.6f, 1.0f}, Color(0.2f, 0.8f, 0.35f, 1));
    SceneKit::UnitSprite(library, "CutDress_Lose", {1.6f, 1.0f}, Color(0.9f, 0.25f, 0.25f, 1));
    // The table is static, so it is emptied first; a second call would otherwise list the dresses
    // twice.
    db.levelItems.clear();
    size_t count = sizeof(kDresses) / sizeof(kDresses[0]);
    for (size_t n = 0; n < count; ++n) {
        std::string tag = std::to_string(n + 1);
        SceneKit::UnitSprite(library, "CutDress_Dress_" + tag, kDressSize, kDresses[n].colour);
        SceneKit::UnitSprite(library, "CutDress_Icon_" + tag, {3.0f, 3.6f}, kDresses[n].colour);
        std::string path("CutDress/Level_");
        path.append(tag);
        // n is captured by value because the template can run after this loop has ended.
        engine.templates().Register(
            path, [n](engine::Engine& e, engine::Transform* parent) { return BuildDress(e, parent, n); });
        // With seven dresses, n % 2 marks levels 2, 4 and 6, and n % 3 gives levels 3 and 6 the
        // stage background.
        db.levelItems.push_back(
            {path, "CutDress_Icon_" + tag, n % 2 == 1, n % 3 == 2 ? "CutDress_BG_Stage" : ""});
    }
    SceneKit::UnitSprite(library, "CutDress_BG", {1200, 2000}, Color(0.98f, 0.93f, 0.86f, 1));
    SceneKit::UnitSprite(library, "CutDress_BG_Stage", {1200, 2000}, Color(0.9f, 0.88f, 0.98f, 1));
    return db;
}

}  // namespace TobiRK::Minigame::CutDress
