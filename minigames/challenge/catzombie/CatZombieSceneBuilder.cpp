/*
 * Builds the candy shooter's scene in code and wires its parts together. The manager gets
 * MakeBullet as its fxBullet and the cat's fall as DoCatDie; the zombie gets its walk, death and
 * hit burst as callbacks, so positions and tweens live here while the rules stay in the
 * components. A defeat runs from the walk's end through ZombieMove::LoseGame and DoCatDie to the
 * manager's LoseGame. Sprites are registered first, and the manager has to exist before the cat
 * and the zombie that are wired to it.
 */
#include "minigames/challenge/catzombie/CatZombieSceneBuilder.h"

#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/LabelBackdrop.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/catzombie/CatvsZombieManager.h"
#include "minigames/challenge/catzombie/FxBullet.h"
#include "minigames/challenge/catzombie/ZombieMove.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::CatZombie {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

constexpr float kGroundY = -3.0f;
// Has to lie within the zombie's collider, which spans y -3.1 to -0.7, or the candies would pass
// it by.
constexpr float kMuzzleY = -1.7f;

// The names are the link to the SpriteAt calls below: a name changed here has to change there too.
void RegisterSprites(engine::Engine& engine) {
    SceneKit::UnitSprite(engine, "Zombie_Floor", {8.0f, 3.5f}, {0.45f, 0.6f, 0.35f, 1});
    SceneKit::UnitSprite(engine, "Zombie_Cat", {1.2f, 1.6f}, {1.0f, 0.65f, 0.25f, 1});
    SceneKit::UnitSprite(engine, "Zombie_CatHead", {1.0f, 0.8f}, {1.0f, 0.7f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "Zombie_CatMouth", {0.3f, 0.25f}, {0.55f, 0.1f, 0.15f, 1});
    SceneKit::UnitSprite(engine, "Zombie_Body", {1.0f, 1.6f}, {0.45f, 0.7f, 0.45f, 1});
    SceneKit::UnitSprite(engine, "Zombie_Head", {0.9f, 0.8f}, {0.55f, 0.8f, 0.5f, 1});
    SceneKit::UnitSprite(engine, "Zombie_Arm", {0.9f, 0.22f}, {0.45f, 0.7f, 0.45f, 1});
    SceneKit::UnitSprite(engine, "Zombie_BarBack", {1.4f, 0.2f}, {0.2f, 0.2f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "Zombie_BarFill", {1.4f, 0.2f}, {0.9f, 0.2f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "Zombie_Candy_ball", {0.3f, 0.3f}, {1.0f, 0.4f, 0.7f, 1});
    SceneKit::UnitSprite(engine, "Zombie_Glow_ball", {0.45f, 0.45f}, {1.0f, 0.85f, 0.9f, 0.5f});
}

// Called for each shot with the manager's object as parent. That object is left at its default
// position, so the local start point is meant as a scene position.
FxBullet* MakeBullet(SceneObject* parent) {
    SceneObject* obj = parent->CreateChild("FxBullet");
    // ZombieMove ignores a collider without this tag.
    obj->setTag(FxBullet::kTag);
    obj->transform()->setLocalPosition({-1.95f, kMuzzleY, 0});
    SceneKit::SpriteAt(obj, "Candy", "Zombie_Candy_ball", {0, 0, 0}, 8);
    auto* bullet = obj->AddComponent<FxBullet>();
    bullet->psNow = SceneKit::SpriteAt(obj, "PsNow", "Zombie_Glow_ball", {-0.12f, 0, 0}, 7)->gameObject();
    auto* body = obj->AddComponent<engine::Rigidbody2D>();
    // FxBullet moves the transform itself, so gravity must not pull the candy off its straight
    // line.
    body->setGravityScale(0.0f);
    auto* collider = obj->AddComponent<engine::CircleCollider2D>();
    collider->setRadius(0.15f);
    collider->setIsTrigger(true);  // bullets pass each other
    return bullet;
}

// The point is a world position, so it is set after parenting and the burst appears where the
// candy was, not at the zombie's centre. The object is removed after one second; otherwise every
// hit would leave one behind.
void PsEnd(SceneObject* parent, engine::Vector3 at) {
    engine::ParticleSystem* ps = TapSceneParts::Burst(parent, "PsEnd", {1.0f, 0.5f, 0.8f, 1});
    ps->transform()->setPosition(at);
    ps->Play();
    parent->engine().Destroy(ps->gameObject(), 1.0f);
}

SceneObject* BuildCat(engine::Scene& scene, CatvsZombieManager* manager) {
    SceneObject* cat = scene.CreateObject("Cat");
    cat->transform()->setPosition({-2.6f, kGroundY + 0.8f, 0});
    manager->spriteCat = SceneKit::SpriteAt(cat, "Body", "Zombie_Cat", {0, 0, 0}, 4);
    SceneKit::SpriteAt(cat, "Head", "Zombie_CatHead", {0.1f, 1.1f, 0}, 5);
    SceneObject* open =
        SceneKit::SpriteAt(cat, "ObjCatOpen", "Zombie_CatMouth", {0.45f, 1.0f, 0}, 6)->gameObject();
    // The mouth starts closed; each shot shows it for kShotPose seconds.
    open->SetActive(false);
    manager->objCatOpen = open;
    manager->DoCatDie = [cat](CatvsZombieManager* m) {
        // The manager is held as a Ref and tested when the tween ends, since it may be gone by
        // then. The lose screen therefore waits for the 0.6 s fall.
        engine::Ref<CatvsZombieManager> ref = m;
        engine::Tweens::DOLocalRotate(cat->transform(), {0, 0, 90}, 0.6f).OnComplete([ref] {
            if (ref) ref->LoseGame();
        });
    };
    return cat;
}

void BuildZombie(engine::Scene& scene, CatvsZombieManager* manager) {
    SceneObject* zombie = scene.CreateObject("Zombie");
    zombie->transform()->setPosition({CatZombieSceneBuilder::kZombieStartX, kGroundY + 0.8f, 0});
    auto* move = zombie->AddComponent<ZombieMove>();
    move->manager = manager;
    // The visible body is a child of its own, so swaying it turns neither the health bar nor the
    // collider, which belong to the root.
    SceneObject* spine = zombie->CreateChild("SpineZombie");
    SceneKit::SpriteAt(spine, "Body", "Zombie_Body", {0, 0, 0}, 4);
    SceneKit::SpriteAt(spine, "Head", "Zombie_Head", {-0.05f, 1.15f, 0}, 5);
    SceneKit::SpriteAt(spine, "Arm", "Zombie_Arm", {-0.6f, 0.4f, 0}, 6);
    move->spineZombie = spine;
    SceneObject* bar = zombie->CreateChild("HeartBar");
    bar->transform()->setLocalPosition({0, 2.0f, 0});
    SceneKit::SpriteAt(bar, "Back", "Zombie_BarBack", {0, 0, 0}, 9);
    SceneObject* fill = bar->CreateChild("ImgHeartZombie");
    // The pivot sits on the bar's left end and the sprite half a width (0.7) to its right. Scaling
    // the pivot to 0.5 puts the sprite's centre at -0.35 with a width of 0.7, so it covers -0.7 to
    // 0 and shrinks from the right only.
    fill->transform()->setLocalPosition({-0.7f, 0, 0});
    SceneKit::SpriteAt(fill, "Fill", "Zombie_BarFill", {0.7f, 0, 0}, 10);
    move->imgHeartZombie = fill;
    auto* body = zombie->AddComponent<engine::Rigidbody2D>();
    // The walk tween moves the zombie, so physics forces must not.
    body->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* collider = zombie->AddComponent<engine::BoxCollider2D>();
    // Half a unit to each side: at the walk's end, x -1.3, the left edge is at -1.8. A new candy
    // starts at x -1.95 with radius 0.15, so its right edge just meets it.
    collider->setSize({1.0f, 2.4f});
    collider->setOffset({0, 0.3f});
    move->psEnd = PsEnd;
    move->DoZombieMove = [](ZombieMove* z) {
        engine::Ref<ZombieMove> ref = z;
        // From 2.6 to -1.3 is 3.9 units in 15 s, a steady 0.26 per second with linear easing. The
        // returned handle lets ZombieMove pause the walk at the killing hit.
        return engine::Tweens::DOMoveX(z->transform(), CatZombieSceneBuilder::kZombieReachX,
                                       CatZombieSceneBuilder::kWalkSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([ref] {
                if (ref) ref->LoseGame();
            });
    };
    move->DoZombieDie = [](ZombieMove* z) {
        if (!z->spineZombie) return;
        engine::Tweens::DOLocalRotate(z->spineZombie->transform(), {0, 0, -90}, 0.5f);
        engine::Tweens::DOLocalMoveY(z->spineZombie->transform(), -0.5f, 0.5f);
    };
}

}  // namespace

void CatZombieSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // Everything up to EndActivationBatch is created and wired as one batch. The Start methods of
    // the manager and the zombie read fields that are set only after their components are added,
    // such as game and DoZombieMove.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    ChallengeSceneKit::Camera(scene, 6.35f, {0.55f, 0.5f, 0.7f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "CatZombie";
    game->ownProgress = true;  // one level, kept by no key
    // The win is declared at the killing hit itself; 1.5 s is longer than the 0.5 s tweens that
    // DoZombieDie starts then.
    game->winDelay = ZombieMove::kWinDelay;
    SceneKit::SpriteAt(scene.CreateObject("Ground"), "Sprite", "Zombie_Floor", {0, kGroundY - 1.6f, 0}, 0);
    auto* manager = scene.CreateObject("CatvsZombieManager")->AddComponent<CatvsZombieManager>();
    manager->game = game;
    // The order matters: ZombieMove picks the sounds by index, 0 for a hit and 1 for the cat.
    manager->soundAll = SceneKit::Sounds(scene, "SoundAll", {"Zombie_Hit", "Zombie_CatDown"});
    manager->fxBullet = MakeBullet;
    BuildCat(scene, manager);
    BuildZombie(scene, manager);
    SceneObject* hint =
        UiFactory::AddPanel(canvas, "TxtHint", UiPlacement::At({0.5f, 1.0f}, {0, -420}, {900, 100}));
    engine::Text* hintText =
        UiFactory::AddLabel(hint, "Text", UiPlacement::Stretch(), "Tap fast: candy stops the zombie", 48);
    // Taps over UI objects don't fire, so the hint's text must not catch them.
    hintText->raycastTarget = false;
    LabelBackdrop::Add(hintText);
    ChallengeSceneKit::EndScreens(canvas, game);
    engine.EndActivationBatch();
}

}  // namespace Challenge::CatZombie
