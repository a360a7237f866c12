/*
 * Builds the scene that hosts the brainrot gameplays: ranking, battle, four quizzes and shooting.
 * Build registers the sprites, makes the level manager, camera, canvas, end screens and host, and
 * gives the host a table from gameplay type to a function that makes that gameplay. Those
 * functions run later: each creates a world root under the transform it is given and a panel of
 * the same name under the shared UI panel, but returns only the root. Sprites are looked up by
 * name, so their registration comes before the objects that draw them.
 */
#include "minigames/brainrot_voice/brainrot_host/BrainrotHostSceneBuilder.h"

#include <string>
#include <type_traits>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/brainrot_voice/brainrot_host/BrainRotData.h"
#include "minigames/brainrot_voice/brainrot_host/BrainrotMinigames.h"
#include "minigames/brainrot_voice/brainrot_host/UIMinigamesBrainrot.h"
#include "minigames/brainrot_voice/brainrot_host/battle/Enemy.h"
#include "minigames/brainrot_voice/brainrot_host/battle/EnemySpawner.h"
#include "minigames/brainrot_voice/brainrot_host/battle/EnemyUITracker.h"
#include "minigames/brainrot_voice/brainrot_host/battle/GameManagerBrainRot.h"
#include "minigames/brainrot_voice/brainrot_host/battle/PlayerSpineController.h"
#include "minigames/brainrot_voice/brainrot_host/battle/Projectile.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotAnswerOption.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotDifferenceManager.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotMemeTestManager.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotQuiz.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotQuizBG.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotQuizEmoji.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/Lobby.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/LobbyRenderer.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/SoundController.h"
#include "minigames/brainrot_voice/brainrot_host/ranking/BrainRotGameManager.h"
#include "minigames/brainrot_voice/brainrot_host/ranking/RankingSlot.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/AimShooting.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/BrainRotShootingManager.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/BrainrotMoving.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/BrainrotWanted.h"

namespace TobiRK::Minigame::BrainRot::Minigames {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

const Color kPurple{0.45f, 0.35f, 0.75f, 1};

// RegisterArt and MakeShot both take the name from here, which keeps the registered sprite and the
// drawn one in step. Skin 2 gives BattleShot2_Round.
std::string ShotSprite(int skin) {
    return "BattleShot" + std::to_string(skin) + "_Round";
}

// Runs before the gameplay builders, which refer to these sprites by plain strings. Players, shots
// and tier bars come in fours; a fifth skin needs an entry in both skins and shots and a higher
// bound in the loops that count to 4, here and in MakeBattle.
void RegisterArt(engine::Engine& engine) {
    RegisterBrainrotArt(engine);
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    SceneKit::Sprite(library, "RankTop1_Round", {90, 90}, {1.0f, 0.82f, 0.2f, 1});
    SceneKit::Sprite(library, "RankTop2_Round", {90, 90}, {0.8f, 0.82f, 0.86f, 1});
    SceneKit::Sprite(library, "RankTop3_Round", {90, 90}, {0.85f, 0.55f, 0.3f, 1});
    const Color skins[] = {
        {0.95f, 0.6f, 0.3f, 1}, {0.4f, 0.8f, 0.95f, 1}, {0.7f, 0.5f, 0.95f, 1}, {0.5f, 0.9f, 0.5f, 1}};
    for (int i = 0; i < 4; ++i)
        SceneKit::Sprite(library, "BattlePlayer_" + std::to_string(i), {180, 180}, skins[i]);
    // Each skin fires a shot of its own.
    const float shots[] = {50, 62, 44, 56};
    // A shot takes its skin's colour moved 35 percent towards white, so it stays related to the
    // player but stands out from it. For skin 0 the green channel goes from 0.6 to 0.6 + 0.4 *
    // 0.35 = 0.74.
    for (int i = 0; i < 4; ++i)
        SceneKit::Sprite(library, ShotSprite(i), {shots[i], shots[i]},
                         Color::Lerp(skins[i], Color::white(), 0.35f));
    SceneKit::Sprite(library, "BattleBarBack", {100, 20}, {0.15f, 0.1f, 0.15f, 1});
    // The same four colours are given to the icon tracker in MakeBattle, so a tier's bar and its
    // icon colour match; change both lists together. The sprite names count from 1 while the array
    // counts from 0, so tiers[0] becomes BattleBarTier1.
    const Color tiers[] = {
        {0.3f, 0.9f, 0.3f, 1}, {0.3f, 0.6f, 1.0f, 1}, {0.9f, 0.4f, 0.9f, 1}, {1.0f, 0.75f, 0.2f, 1}};
    for (int i = 0; i < 4; ++i)
        SceneKit::Sprite(library, "BattleBarTier" + std::to_string(i + 1), {100, 20}, tiers[i]);
}

// The quiz sound controller with its source and clips; the spoken question lasts as long as its clip.
::Minigame::ValdekJO::SoundController* Voice(SceneObject* parent, const std::string& question,
                                             const std::string& right, const std::string& lose,
                                             const std::string& shot) {
    engine::Engine& engine = parent->engine();
    SceneObject* obj = engine.CreateObject("SoundController", parent->transform());
    auto* source = obj->AddComponent<engine::AudioSource>();
    // The source must stay silent when it wakes; sounds are to start only when something asks the
    // controller for them.
    source->playOnAwake = false;
    auto* sound = obj->AddComponent<::Minigame::ValdekJO::SoundController>();
    sound->audioSource = source;
    engine::AudioClipLibrary& library = engine::AudioClipLibrary::Of(engine);
    // Resolves a clip name in three steps: an empty name gives a null clip, a name already in the
    // library gives the known clip, and otherwise a new clip is registered with the given length.
    // For a known clip the seconds argument is ignored, so the lengths below are only fallbacks.
    // The lambda holds the library by reference and is used only inside this function.
    auto clip = [&library](const std::string& name, float seconds) -> engine::AudioClipRef {
        if (name.empty()) return nullptr;
        if (engine::AudioClipRef known = library.Find(name)) return known;
        return library.Register(name, seconds);
    };
    sound->whoIsAudioClip = clip(question, 1.4f);
    sound->correctAnswerClip = clip(right, 0.6f);
    sound->loseSoundClip = clip(lose, 1.0f);
    sound->shootingSoundClip = clip(shot, 0.3f);
    return sound;
}

// Three character pictures that change every two seconds over a lobby's title.
void LobbyPictures(SceneObject* lobby) {
    auto* cycler = lobby->AddComponent<::Minigame::ValdekJO::Lobby>();
    cycler->brainRotCharacterData = CharacterTable();
    for (int i = 0; i < 3; ++i) {
        std::string name = "Picture_";
        // The pictures stand at x = -260, 0 and 260; being 220 wide, they leave gaps of 40 between
        // them. The image goes into imageSlots in the same left-to-right order.
        engine::Image* slot = UiFactory::AddImage(
            lobby, name.append(std::to_string(i)),
            UiPlacement::Center({-260.0f + 260.0f * static_cast<float>(i), 600}, {220, 220}), "");
        // The pictures are decoration and must not catch taps meant for the lobby's button or for
        // what lies behind them.
        slot->raycastTarget = false;
        cycler->imageSlots.emplace_back(slot);
    }
}

// The ranking gameplay: the drawn character on top, seven rank rows under it.
SceneObject* MakeRanking(engine::Transform* parent, SceneObject* ui) {
    engine::Engine& engine = parent->gameObject()->engine();
    // Components are added first and get their fields on the lines after, so the whole wiring sits
    // between the begin and the end of the activation batch. An early return added in between
    // would leave the batch open.
    engine.BeginActivationBatch();
    SceneObject* root = engine.CreateObject("Ranking", parent);
    SceneObject* panel = UiFactory::AddPanel(ui, "Ranking");
    auto* gm = root->AddComponent<Ranking::BrainRotGameManager>();
    gm->characterData = CharacterTable();
    // These are indices into CharacterTable, so they depend on the row order there: 0 is
    // Zapzapino, 4 Crunchetta, 7 Tootaroo, 11 Thundermelon, then 1, 5 and 8. There are seven of
    // them, one for each rank row.
    gm->presetCharacterIndices = {0, 4, 7, 11, 1, 5, 8};
    gm->spriteTop = {"RankTop1_Round", "RankTop2_Round", "RankTop3_Round"};
    gm->soundAll = SceneKit::Sounds(root, "SoundAll", {"brainrot_roll"});
    SceneObject* current = UiFactory::AddPanel(panel, "Current", UiPlacement::Center({0, 600}, {600, 420}));
    gm->currentCharacterImage =
        UiFactory::AddImage(current, "Character", UiPlacement::Center({0, 40}, {300, 300}), "");
    gm->currentCharacterImage->raycastTarget = false;
    gm->characterNameText =
        UiFactory::AddLabel(current, "TxtName", UiPlacement::Center({0, -160}, {600, 80}), "", 56);
    // The picture and the name are both children of this panel, so switching the one object off
    // hides the drawn character as a whole.
    gm->objOffEnd = current;
    gm->rankingSlotsParent = UiFactory::AddPanel(panel, "Slots", UiPlacement::Center({0, -170}, {860, 860}));
    // Makes one rank row on demand. The index counts from 0 but the object name from 1, so i = 0
    // makes Slot_1. Rows are 110 high at a step of 122, leaving 12 between them; seven rows take 6
    // * 122 + 110 = 842, which fits the 860 of the Slots panel. An eighth row would not fit.
    gm->rankingSlotPrefab = [](SceneObject* slots, int i) {
        std::string name = "Slot_";
        engine::Button* btn = UiFactory::AddButton(
            slots, name.append(std::to_string(i + 1)),
            UiPlacement::At({0.5f, 1}, {0, -6.0f - 122.0f * static_cast<float>(i)}, {840, 110}), "", {},
            Color(0.25f, 0.2f, 0.45f, 1));
        SceneObject* o = btn->gameObject();
        auto* slot = o->AddComponent<Ranking::RankingSlot>();
        slot->button = btn;
        slot->txtSlotText =
            UiFactory::AddLabel(o, "TxtRank", UiPlacement::Center({-360, 0}, {100, 100}), "", 60);
        // A short scale kick on the rank number. With autoPlay off it waits until the slot plays
        // it through doMoveText, instead of running as soon as the row appears.
        auto* jolt = slot->txtSlotText->gameObject()->AddComponent<engine::TweenAnimation>();
        jolt->animationType = engine::TweenAnimationType::PunchScale;
        jolt->endValueV3 = {0.4f, 0.4f, 0};
        jolt->duration = 0.3f;
        jolt->vibrato = 4;
        jolt->autoPlay = false;
        slot->doMoveText = jolt;
        // The character's picture and name share this parent, so the slot can show or hide them
        // with one switch. It starts hidden because a new row has no character yet. The Top image
        // is a child of the row itself and is switched separately.
        SceneObject* icon = UiFactory::AddPanel(o, "Icon", UiPlacement::Stretch());
        slot->slotImage =
            UiFactory::AddImage(icon, "Character", UiPlacement::Center({-220, 0}, {96, 96}), "");
        slot->slotImage->raycastTarget = false;
        slot->txtName = UiFactory::AddLabel(icon, "TxtName", UiPlacement::Center({60, 0}, {420, 80}), "", 44);
        icon->SetActive(false);
        slot->objIcon = icon;
        slot->imgTop = UiFactory::AddImage(o, "Top", UiPlacement::Center({350, 0}, {80, 80}), "");
        slot->imgTop->raycastTarget = false;
        slot->imgTop->gameObject()->SetActive(false);
        return slot;
    };
    // The finger hint is a banner over the rows; it takes no taps and starts hidden. The manager
    // receives the object rather than the image, so its label appears and disappears with it.
    engine::Image* finger = UiFactory::AddImage(panel, "Finger", UiPlacement::Center({0, 290}, {640, 80}),
                                                Color(1, 0.85f, 0.2f, 1));
    finger->raycastTarget = false;
    UiFactory::AddLabel(finger->gameObject(), "Text", UiPlacement::Stretch(), "TAP A RANK FOR IT!", 44)
        ->color = Color(0.2f, 0.1f, 0.1f, 1);
    finger->gameObject()->SetActive(false);
    gm->objFinger = finger->gameObject();
    engine.EndActivationBatch();
    return root;
}

// Makes one enemy at a world position under the given parent. The body is kinematic, so gravity
// and collisions do not move it and its motion has to come from code. The renderers are created
// before the Enemy component, which is then handed all three together with the bar pictures, where
// index 0 belongs to tier 1.
Battle::Enemy* MakeEnemy(SceneObject* parent, engine::Vector3 at) {
    engine::Engine& engine = parent->engine();
    SceneObject* o = engine.CreateObject("Enemy", parent->transform());
    o->transform()->setPosition(at);
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    body->setBodyType(engine::RigidbodyType2D::Kinematic);
    o->AddComponent<engine::BoxCollider2D>()->setSize({2.0f, 2.0f});
    engine::SpriteRenderer* sprite = SceneKit::Draw(o, "", 5);
    sprite->transform()->setLocalScale({1, 1, 1});
    // The bar is a child of the enemy and so travels with it. At y = 1.4 it sits 0.4 above the
    // collider, whose top edge is at y = 1. The sorting orders 5, 6 and 7 put the enemy behind the
    // backing and the backing behind the fill; backing and fill share one scale so that a full bar
    // covers the same width.
    SceneObject* back = engine.CreateObject("BarBack", o->transform());
    back->transform()->setLocalPosition({0, 1.4f, 0});
    back->transform()->setLocalScale({2.0f, 1, 1});
    engine::SpriteRenderer* backSprite = SceneKit::Draw(back, "BattleBarBack", 6);
    SceneObject* fill = engine.CreateObject("Bar", o->transform());
    fill->transform()->setLocalPosition({0, 1.4f, -0.01f});
    fill->transform()->setLocalScale({2.0f, 1, 1});
    engine::SpriteRenderer* fillSprite = SceneKit::Draw(fill, "BattleBarTier1", 7);
    auto* enemy = o->AddComponent<Battle::Enemy>();
    enemy->spriteRenderer = sprite;
    enemy->bgBar = backSprite;
    enemy->healthBar = fillSprite;
    enemy->spriteHealth = {"BattleBarTier1", "BattleBarTier2", "BattleBarTier3", "BattleBarTier4"};
    return enemy;
}

// Makes one shot at a world position with the picture of the given skin. Only the picture depends
// on the skin: the drawn sizes run from 44 to 62, but the collider radius is 0.25 for each of
// them, so choosing a skin does not change what a shot can hit.
void MakeShot(engine::Engine& engine, engine::Transform* parent, engine::Vector3 at, int skin) {
    SceneObject* o = engine.CreateObject("Projectile", parent);
    o->transform()->setPosition(at);
    SceneKit::Draw(o, ShotSprite(skin), 8);
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    // Without gravity the shot is not pulled down on its way up to the enemies. The collider is a
    // trigger, so an overlap is reported without the shot bouncing off or pushing what it meets.
    body->setGravityScale(0.0f);
    auto* collider = o->AddComponent<engine::CircleCollider2D>();
    collider->setRadius(0.25f);
    collider->setIsTrigger(true);
    o->AddComponent<Battle::Projectile>();
}

// The player's skeleton for a chooser skin: its picture and its idle, attack, win and lose animations.
SceneObject* MakePlayerSkin(engine::Engine& engine, engine::Transform* parent, int skin) {
    // Built once on the first call and shared by all skins and all later battles, so a change to
    // this asset reaches every player object. It has a single bone and the animations carry only a
    // name and a length in seconds; the visible difference between skins is the sprite drawn
    // below.
    static const engine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<engine::SkeletonData>("battle_brainrot");
        d->AddBone("root");
        d->AddAnimation("idle", 1.2f);
        d->AddAnimation("attack", 0.25f);
        d->AddAnimation("win", 0.8f);
        d->AddAnimation("lose", 0.6f);
        return d;
    }();
    SceneObject* o = engine.CreateObject("Skin" + std::to_string(skin), parent);
    SceneKit::Draw(o, "BattlePlayer_" + std::to_string(skin), 5);
    auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = data;
    // The skeleton is set up from its data asset, so this call has to come after the asset is
    // assigned.
    skeleton->Initialize(true);
    return o;
}

// The battle gameplay: the player at the bottom, the enemies coming from the top, the icon row and hints.
SceneObject* MakeBattle(engine::Transform* parent, SceneObject* ui, SceneObject* screens) {
    engine::Engine& engine = parent->gameObject()->engine();
    engine.BeginActivationBatch();
    SceneObject* root = engine.CreateObject("Battle", parent);
    SceneObject* panel = UiFactory::AddPanel(ui, "Battle");
    auto* gm = root->AddComponent<Battle::GameManagerBrainRot>();
    gm->soundAllWeapon = SceneKit::Sounds(
        root, "SoundAllWeapon", {"battle_shot_0", "battle_shot_1", "battle_shot_2", "battle_shot_3"});
    gm->soundAllLose = SceneKit::Sounds(root, "SoundAllLose",
                                        {"battle_lose_0", "battle_lose_1", "battle_lose_2", "battle_lose_3"});

    SceneObject* playerObj = engine.CreateObject("Player", root->transform());
    playerObj->transform()->setPosition({0, -6.3f, 0});
    auto* player = playerObj->AddComponent<Battle::PlayerSpineController>();
    // Index i stands for the same skin in the template paths, in the projectile factories and in
    // the chooser's pictures further down. Keep the lists the same length and in the same order,
    // or a chosen picture would bring another skin's body or shots.
    for (int i = 0; i < 4; ++i) {
        std::string path = "BrainrotBattle/Player" + std::to_string(i);
        // The template registry belongs to the engine, not to this battle, so the paths may
        // already be there when a second battle is built in the same run. The check keeps each
        // path from being registered twice.
        if (!engine.templates().Has(path))
            engine.templates().Register(path, [i](engine::Engine& en, engine::Transform* under) {
                return MakePlayerSkin(en, under, i);
            });
        player->skeletonAnimationAll.push_back(path);
    }
    // Skin 0 is the starting player. It can be instantiated only after the loop has registered its
    // path, and it goes with projectilePrefabAll[0], which is set as the current shot below.
    SceneObject* skin = engine.Instantiate(player->skeletonAnimationAll[0], playerObj->transform());
    player->skeletonAnimation = skin->GetComponent<engine::SkeletonAnimation>();
    SceneObject* shoot = engine.CreateObject("ShootPoint", root->transform());
    // Shots start 1.1 above the player at y = -6.3. The point hangs on the battle root and not on
    // the player, so moving the player object does not move it.
    shoot->transform()->setPosition({0, -5.2f, 0});
    player->shootPoint = shoot;
    // The projectile factories are stored and run later, so they capture by value. The engine goes
    // in as a pointer, because capturing the reference by value would mean copying the engine
    // itself.
    engine::Engine* e = &engine;
    engine::Ref<SceneObject> rootRef(root);
    for (int i = 0; i < 4; ++i)
        player->projectilePrefabAll.push_back([e, rootRef, i](engine::Vector3 at) {
            // The root is tested on each call, and with an empty reference no shot is made. Shots
            // are created under the battle root, so they belong to the battle and not to the
            // player.
            if (rootRef) MakeShot(*e, rootRef->transform(), at, i);
        });
    player->projectilePrefab = player->projectilePrefabAll[0];
    engine::Image* tut = UiFactory::AddImage(panel, "Tut", UiPlacement::At({0.5f, 0}, {0, 560}, {760, 100}),
                                             Color(0, 0, 0, 0.55f));
    tut->raycastTarget = false;
    UiFactory::AddLabel(tut->gameObject(), "Text", UiPlacement::Stretch(), "TAP ANYWHERE TO SHOOT", 48);
    tut->gameObject()->SetActive(false);
    player->objTut = tut->gameObject();
    gm->playerSpineController = player;

    SceneObject* spawnerObj = engine.CreateObject("EnemySpawner", root->transform());
    auto* spawner = spawnerObj->AddComponent<Battle::EnemySpawner>();
    spawner->database = TieredCharacterTable();
    // Enemies have a path of ten units, from y = 5 down to y = -5. The target lies just above the
    // shoot point at -5.2 and 1.3 above the player, so the path ends before the player's own
    // position.
    SceneObject* spawn = engine.CreateObject("SpawnPoint", root->transform());
    spawn->transform()->setPosition({0, 5.0f, 0});
    SceneObject* target = engine.CreateObject("TargetPoint", root->transform());
    target->transform()->setPosition({0, -5.0f, 0});
    spawner->spawnPoint = spawn;
    spawner->targetPoint = target;
    spawner->enemyPrefab = [](SceneObject* p, engine::Vector3 at) { return MakeEnemy(p, at); };
    SceneObject* row =
        UiFactory::AddPanel(panel, "EnemyIcons", UiPlacement::At({0.5f, 1}, {0, -150}, {800, 160}));
    auto* tracker = row->AddComponent<EnemyUITracker>();
    tracker->iconContainer = row;
    // These repeat the tier bar colours of RegisterArt in the same order, tier 1 first.
    tracker->enemyColors = {
        {0.3f, 0.9f, 0.3f, 1}, {0.3f, 0.6f, 1.0f, 1}, {0.9f, 0.4f, 0.9f, 1}, {1.0f, 0.75f, 0.2f, 1}};
    spawner->enemyUITracker = tracker;
    gm->enemySpawner = spawner;

    // A picture with a label and no Button: its raycast is off, so it receives no tap itself. The
    // manager gets just the object, to show or hide it.
    engine::Image* tap = UiFactory::AddImage(panel, "TapToPlay", UiPlacement::Center({0, -80}, {600, 110}),
                                             Color(1, 0.85f, 0.2f, 1));
    tap->raycastTarget = false;
    UiFactory::AddLabel(tap->gameObject(), "Text", UiPlacement::Stretch(), "TAP TO PLAY", 56)->color =
        Color(0.2f, 0.1f, 0.1f, 1);
    gm->btnTapToPlay = tap->gameObject();

    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(screens);
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(engine);
    // Fetches the sprites themselves and not their names, so RegisterArt must have run before a
    // battle is built.
    for (int i = 0; i < 4; ++i)
        chooser->spriteSkin.push_back(sprites.Get("BattlePlayer_" + std::to_string(i)));
    chooser->textVideo = "video_skin_brainrot_battle";
    gm->uIChooseSkinAll = chooser;
    engine.EndActivationBatch();
    return root;
}

// A picture quiz: its lobby with the tap-to-play button, then the timer bar, the question and the answers.
template <typename Quiz>
SceneObject* MakeQuiz(engine::Transform* parent, SceneObject* ui, const char* name, const char* title,
                      const char* key, int options, bool pictureQuestion) {
    engine::Engine& engine = parent->gameObject()->engine();
    engine.BeginActivationBatch();
    SceneObject* root = engine.CreateObject(name, parent);
    SceneObject* panel = UiFactory::AddPanel(ui, name);
    // The three tables and the sound controller are set for whichever quiz type is built, so each
    // type passed as Quiz needs members with these names. The emoji quiz replaces its level data
    // further down.
    auto* quiz = root->AddComponent<Quiz>();
    quiz->levelKey = key;
    // One answer is right and the rest are wrong, so a quiz with four options needs three wrong
    // candidates. It is derived from the same number that lays out the buttons, which keeps the
    // two equal.
    quiz->wrongCandidates = options - 1;
    quiz->brainRotCharacterData = TieredCharacterTable();
    quiz->brainRotData = CharacterTable();
    quiz->brainrotLevelData = QuizLevels();
    quiz->soundController = Voice(root, "quiz_question", "quiz_right", "quiz_lose", "");

    SceneObject* lobby = UiFactory::AddPanel(panel, "Lobby");
    UiFactory::AddLabel(lobby, "Title", UiPlacement::Center({0, 300}, {960, 200}), title, 96);
    quiz->tapToPlayButton =
        UiFactory::AddButton(lobby, "BtnTapToPlay", UiPlacement::Center({0, -100}, {560, 180}), "TAP TO PLAY",
                             {}, Color(0.3f, 0.75f, 0.35f, 1));
    LobbyPictures(lobby);
    quiz->lobbyPanel = lobby;

    SceneObject* play = UiFactory::AddPanel(panel, "Gameplay");
    SceneObject* time = UiFactory::AddPanel(play, "Time", UiPlacement::At({0.5f, 1}, {0, -300}, {820, 50}));
    UiFactory::AddImage(time, "Back", UiPlacement::Stretch(), Color(0.1f, 0.08f, 0.2f, 1))->raycastTarget =
        false;
    engine::Image* fill =
        UiFactory::AddImage(time, "Fill", UiPlacement::Stretch(4), Color(1.0f, 0.8f, 0.2f, 1));
    fill->raycastTarget = false;
    // A filled image is shortened by its fill amount while its rectangle stays the same, so the
    // timer can run down without moving or stretching the bar.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    quiz->fillBar = fill;
    quiz->objTime = time;
    // Compiled only for the emoji quiz, so dataBrainrotEmoji, imgMerge1 and imgMerge2 need not
    // exist on the other types. This branch ignores pictureQuestion. It must stay after the common
    // setup, because it clears the level data assigned there and takes its questions from the
    // emoji entries instead.
    if constexpr (std::is_same_v<Quiz, ::Minigame::ValdekJO::BrainrotQuizEmoji>) {
        quiz->dataBrainrotEmoji.emojiEntries = EmojiEntries();
        quiz->brainrotLevelData = {};
        quiz->soundAll = SceneKit::Sounds(root, "SoundAll", {"emoji_question", "emoji_right", "emoji_lose"});
        // The two halves are 140 wide and centred at x = -70 and 70, so they meet exactly at x = 0
        // and read as one 280 by 280 picture. Their 1 to 2 shape matches the 110 by 220 sprites
        // registered for them.
        quiz->imgMerge1 =
            UiFactory::AddImage(play, "ImgMerge1", UiPlacement::Center({-70, 410}, {140, 280}), "");
        quiz->imgMerge1->raycastTarget = false;
        quiz->imgMerge2 =
            UiFactory::AddImage(play, "ImgMerge2", UiPlacement::Center({70, 410}, {140, 280}), "");
        quiz->imgMerge2->raycastTarget = false;
    } else if (pictureQuestion) {
        // Picture or text is chosen at run time, so both branches are compiled and each quiz type
        // other than the emoji one must have questionImage as well as question. Only the chosen
        // one is set here.
        quiz->questionImage =
            UiFactory::AddImage(play, "Question", UiPlacement::Center({0, 410}, {280, 280}), "");
        quiz->questionImage->raycastTarget = false;
    } else {
        quiz->question =
            UiFactory::AddLabel(play, "Question", UiPlacement::Center({0, 470}, {960, 140}), "", 72);
    }
    // Two options share one row of large cells, four make a 2 by 2 square, and other counts above
    // two use three columns. Six options give 3 * 320 = 960, the same width as the title and the
    // text question.
    int columns = options <= 2 ? 2 : options == 4 ? 2 : 3;
    float cell = options <= 2 ? 420.0f : options == 4 ? 380.0f : 320.0f;
    // Rounds up, so an incomplete last row still counts: six options in three columns give (6 + 2)
    // / 3 = 2 rows, and five give 2 as well.
    int rows = (options + columns - 1) / columns;
    for (int i = 0; i < options; ++i) {
        int col = i % columns;
        int row = i / columns;
        // Centres the grid on x = 0 and y = -100, with row 0 on top. For four options, answer 3 is
        // in column 1 and row 1, so x = 0.5 * 380 = 190 and y = -100 - 190 = -290. The top row is
        // then centred at y = 90 and, with buttons 350 high, ends at 265, just under a question
        // picture whose lower edge is at 270.
        float x = (static_cast<float>(col) - (static_cast<float>(columns) - 1.0f) / 2.0f) * cell;
        float y = -100.0f - (static_cast<float>(row) - (static_cast<float>(rows) - 1.0f) / 2.0f) * cell;
        std::string answerName = "Answer_";
        engine::Button* btn = UiFactory::AddButton(play, answerName.append(std::to_string(i)),
                                                   UiPlacement::Center({x, y}, {cell - 30, cell - 30}), "",
                                                   {}, Color(1, 1, 1, 1));
        auto* answer = btn->gameObject()->AddComponent<::Minigame::ValdekJO::BrainrotAnswerOption>();
        answer->button = btn;
        answer->characterImage =
            UiFactory::AddImage(btn->gameObject(), "Character", UiPlacement::Stretch(20), "");
        // The picture covers most of the button; with raycasts on it would be the first thing a
        // tap meets instead of the button's own image.
        answer->characterImage->raycastTarget = false;
        quiz->answers.emplace_back(answer);
    }
    // Both marks are created after the answers, so as later siblings they are drawn over the
    // buttons. They start hidden, and the quiz receives their objects to switch on.
    engine::Image* tick = UiFactory::AddImage(play, "Tick", UiPlacement::Center({0, 0}, {140, 140}),
                                              "icon_star", Color(0.3f, 1.0f, 0.3f, 1));
    tick->raycastTarget = false;
    tick->gameObject()->SetActive(false);
    quiz->tickEffect = tick->gameObject();
    engine::Image* wrong = UiFactory::AddImage(play, "Wrong", UiPlacement::Center({0, -100}, {200, 200}),
                                               "icon_close", Color(1.0f, 0.2f, 0.2f, 1));
    wrong->raycastTarget = false;
    wrong->gameObject()->SetActive(false);
    quiz->wrongEffect = wrong->gameObject();
    // A quiz opens on its lobby. The gameplay panel is switched off as one piece after all its
    // children are made, so the timer, question and answers appear together when it is switched
    // on.
    play->SetActive(false);
    quiz->gameplayPanel = play;
    engine.EndActivationBatch();
    return root;
}

// The shooting gameplay: the wanted row and the timer on screen, the crosshair and the moving target in the
// world.
SceneObject* MakeShooting(engine::Transform* parent, SceneObject* ui) {
    namespace shooting = ::Minigame::ValdekJO::BrainrotShooting;
    engine::Engine& engine = parent->gameObject()->engine();
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    // These two sprites belong to this gameplay alone and are registered here instead of in
    // RegisterArt. They must come before the Draw calls below that name them.
    SceneKit::Sprite(library, "ShootCrosshair_Round", {120, 120}, {1.0f, 0.2f, 0.2f, 0.55f});
    SceneKit::Sprite(library, "ShootFx_Round", {160, 160}, {1.0f, 0.9f, 0.4f, 0.8f});
    engine.BeginActivationBatch();
    SceneObject* root = engine.CreateObject("Shooting", parent);
    SceneObject* panel = UiFactory::AddPanel(ui, "Shooting");
    auto* gm = root->AddComponent<shooting::BrainRotShootingManager>();
    gm->brainRotCharacterData = CharacterTable();
    gm->brainRotGOData = TieredCharacterTable();
    gm->brainrotLevelData = QuizLevels();
    gm->soundController = Voice(root, "shoot_question", "", "shoot_lose", "shoot_shot");

    // The target and the crosshair share this parent, so their local positions are measured from
    // the same origin, 0.6 below the middle of the world. Moving the field moves both and keeps
    // the aim intact.
    SceneObject* field = engine.CreateObject("Field", root->transform());
    field->transform()->setPosition({0, -0.6f, 0});
    SceneObject* target = engine.CreateObject("Target", field->transform());
    auto* moving = target->AddComponent<shooting::BrainrotMoving>();
    moving->spriteRenderer = SceneKit::Draw(target, "", 5);
    // The target is hittable within a 1.4 by 1.4 box, whatever picture it carries. It is switched
    // off until a round brings it out.
    target->AddComponent<engine::BoxCollider2D>()->setSize({1.4f, 1.4f});
    target->SetActive(false);
    gm->brainrotMoving = moving;
    // Character pictures for a world-space lobby; the lobby of this gameplay is a UI panel, so the
    // cycler waits switched off until a lobby of sprites shows it.
    SceneObject* pictures = engine.CreateObject("LobbyRenderer", root->transform());
    auto* cycler = pictures->AddComponent<::Minigame::ValdekJO::LobbyRenderer>();
    cycler->brainRotCharacterData = TieredCharacterTable();
    for (int i = 0; i < 3; ++i) {
        SceneObject* slot = engine.CreateObject("Picture_" + std::to_string(i), pictures->transform());
        slot->transform()->setLocalPosition({-2.2f + 2.2f * static_cast<float>(i), 2.5f, 0});
        cycler->imageSlots.emplace_back(SceneKit::Draw(slot, "", 4));
    }
    pictures->SetActive(false);
    SceneObject* cross = engine.CreateObject("Crosshair", field->transform());
    SceneKit::Draw(cross, "ShootCrosshair_Round", 9)->transform()->setLocalScale({1, 1, 1});
    auto* aim = root->AddComponent<shooting::AimShooting>();
    aim->shootingPoint = cross;
    gm->aimShooting = aim;
    // The effect hangs on the root and not on the field, so its local position differs from the
    // target's by the field's offset. Its order of 10 draws it over the crosshair at 9 and the
    // target at 5.
    SceneObject* fx = engine.CreateObject("FxShoot", root->transform());
    SceneKit::Draw(fx, "ShootFx_Round", 10);
    fx->SetActive(false);
    gm->fxShoot = fx;

    SceneObject* lobby = UiFactory::AddPanel(panel, "Lobby");
    // The backdrop has the same colour as the camera background set in Build, so the lobby looks
    // like the empty scene; change the two together.
    UiFactory::AddImage(lobby, "Back", UiPlacement::Stretch(), Color(0.3f, 0.22f, 0.5f, 1));
    UiFactory::AddLabel(lobby, "Title", UiPlacement::Center({0, 300}, {960, 200}), "SHOOT THE WANTED", 88);
    gm->tapToPlayButton =
        UiFactory::AddButton(lobby, "BtnTapToPlay", UiPlacement::Center({0, -100}, {560, 180}), "TAP TO PLAY",
                             {}, Color(0.3f, 0.75f, 0.35f, 1));
    LobbyPictures(lobby);
    gm->lobbyPanel = lobby;
    SceneObject* play = UiFactory::AddPanel(panel, "Gameplay");
    SceneObject* time = UiFactory::AddPanel(play, "Time", UiPlacement::At({0.5f, 1}, {0, -300}, {820, 50}));
    UiFactory::AddImage(time, "Back", UiPlacement::Stretch(), Color(0.1f, 0.08f, 0.2f, 1))->raycastTarget =
        false;
    engine::Image* fill =
        UiFactory::AddImage(time, "Fill", UiPlacement::Stretch(4), Color(1.0f, 0.8f, 0.2f, 1));
    fill->raycastTarget = false;
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    gm->fillBar = fill;
    gm->objTime = time;
    SceneObject* row = UiFactory::AddPanel(play, "Wanted", UiPlacement::At({0.5f, 1}, {0, -380}, {900, 150}));
    gm->brainrotWantedListParent = row;
    // Makes one tile of the wanted row. Tiles are 130 wide at a step of 150, so five of them run
    // from x = -300 to 300 and sit centred in the row. Five is also the longest name list in
    // QuizLevels; a shorter list starts at the same left edge, and a seventh tile would be centred
    // at 600, outside the 900 wide row.
    gm->brainrotWantedPrefab = [](SceneObject* list, int i) {
        std::string name = "Wanted_";
        float x = -300.0f + 150.0f * static_cast<float>(i);
        engine::Image* back =
            UiFactory::AddImage(list, name.append(std::to_string(i)), UiPlacement::Center({x, 0}, {130, 130}),
                                Color(1, 1, 1, 0.9f));
        back->raycastTarget = false;
        auto* wanted = back->gameObject()->AddComponent<shooting::BrainrotWanted>();
        wanted->characterImage =
            UiFactory::AddImage(back->gameObject(), "Character", UiPlacement::Stretch(10), "");
        wanted->characterImage->raycastTarget = false;
        // The cross is created after the character picture so that it is drawn on top of it, and
        // stays hidden until the tile is marked through gotKilledEffect.
        engine::Image* x2 = UiFactory::AddImage(back->gameObject(), "Killed", UiPlacement::Stretch(),
                                                "icon_close", Color(1, 0.15f, 0.15f, 1));
        x2->raycastTarget = false;
        x2->gameObject()->SetActive(false);
        wanted->gotKilledEffect = x2->gameObject();
        return wanted;
    };
    UiFactory::AddLabel(play, "Hint", UiPlacement::At({0.5f, 0}, {0, 260}, {900, 80}),
                        "TAP WHEN IT IS IN THE SIGHT", 44)
        ->raycastTarget = false;
    // Switched off last, as in the quizzes: the lobby shows first, and the manager holds both
    // panels to swap them.
    play->SetActive(false);
    gm->gameplayPanel = play;
    engine.EndActivationBatch();
    return root;
}
}  // namespace

void BrainrotHostSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // Comes before everything else, since the gameplay functions stored below draw the registered
    // sprites by name and may run as soon as the host starts a level.
    RegisterArt(engine);
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    SceneObject* cam = scene.CreateObject("BrainrotCamera");
    // The tag is how a lookup of the main camera finds this one. The gameplays place their objects
    // at fixed world positions, such as the player at y = -6.3, so a smaller orthographicSize can
    // push them out of view.
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = Color(0.3f, 0.22f, 0.5f, 1);

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "BrainrotCanvas", -1);
    // Gameplay panels go under this object and the end screens under a sub canvas with order 10,
    // so a win, lose or skin screen is drawn above whichever gameplay is open.
    SceneObject* ui = UiFactory::AddPanel(canvas, "Gameplay");
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 10);

    SceneObject* hostObj = scene.CreateObject("BrainrotMinigames");
    // The level control sits on the same object as the host, which gets a direct pointer to it, so
    // both live and die together. The quizzes are given level keys of their own, separate from
    // this one.
    auto* level = hostObj->AddComponent<LevelControl>();
    level->LEVEL_KEY = "LevelBrainrotHost";
    auto* host = hostObj->AddComponent<BrainrotMinigames>();
    host->levelControl = level;
    host->uiRoot = ui;
    auto* endScreens = screens->AddComponent<UIMinigamesBrainrot>();
    endScreens->UIGameWin = Pelican::BuildUIGameWin(screens);
    endScreens->UIGameLose = Pelican::BuildUILoseNormal(screens);
    host->uiMinigamesBrainrot = endScreens;
    // The table's functions outlive this call, so they capture references by value and resolve
    // them with get only when a gameplay is made. Capturing the local pointers' addresses would
    // leave them dangling once Build returns.
    engine::Ref<SceneObject> uiRef(ui);
    engine::Ref<SceneObject> screensRef(screens);
    host->dataLevels.gameplayTemplates = {
        {TypeGameplay::RANKING, [uiRef](engine::Transform* p) { return MakeRanking(p, uiRef.get()); }},
        {TypeGameplay::BATTLE,
         [uiRef, screensRef](engine::Transform* p) { return MakeBattle(p, uiRef.get(), screensRef.get()); }},
        {TypeGameplay::QUIZ_WHO_IS,
         [uiRef](engine::Transform* p) {
             // Four options with a text question: three wrong candidates in a 2 by 2 grid. Each
             // quiz passes its own level key, so the keys must stay distinct.
             return MakeQuiz<::Minigame::ValdekJO::BrainrotMemeTestManager>(
                 p, uiRef.get(), "QuizWhoIs", "WHO IS IT?", "BrainrotQuizMemeLvl", 4, false);
         }},
        {TypeGameplay::QUIZ_DIFFENCE,
         [uiRef](engine::Transform* p) {
             // Two options make a single row with one right and one wrong picture, centred at x =
             // -210 and 210.
             return MakeQuiz<::Minigame::ValdekJO::BrainrotDifferenceManager>(
                 p, uiRef.get(), "QuizDifference", "SPOT THE REAL ONE", "BrainrotQuizDifferenceLvl", 2,
                 false);
         }},
        {TypeGameplay::SHOOTING, [uiRef](engine::Transform* p) { return MakeShooting(p, uiRef.get()); }},
        {TypeGameplay::QUIZ_MERGE,
         [uiRef](engine::Transform* p) {
             // The last argument has no effect for this type, because the emoji branch of MakeQuiz
             // sets up the two halves without reading it.
             return MakeQuiz<::Minigame::ValdekJO::BrainrotQuizEmoji>(
                 p, uiRef.get(), "QuizMerge", "MERGED WHO?", "BrainrotQuizMergeLvl", 4, false);
         }},
        {TypeGameplay::QUIZ_BG,
         [uiRef](engine::Transform* p) {
             // The one quiz that asks with a picture, and the one with six answers, laid out as
             // two rows of three.
             return MakeQuiz<::Minigame::ValdekJO::BrainrotQuizBG>(p, uiRef.get(), "QuizBG", "WHOSE PICTURE?",
                                                                   "BrainrotQuizBGLvl", 6, true);
         }},
    };
    // Every gameplay type, in play order; past the end a random level is played.
    host->dataLevels.levels = {{TypeGameplay::RANKING},     {TypeGameplay::QUIZ_WHO_IS},
                               {TypeGameplay::BATTLE},      {TypeGameplay::QUIZ_DIFFENCE},
                               {TypeGameplay::QUIZ_BG},     {TypeGameplay::BATTLE},
                               {TypeGameplay::QUIZ_MERGE},  {TypeGameplay::SHOOTING},
                               {TypeGameplay::QUIZ_WHO_IS}, {TypeGameplay::RANKING}};
    // Ends the batch only after the host has its templates and its level list, so that it does not
    // start with an empty table.
    engine.EndActivationBatch();
}

}  // namespace TobiRK::Minigame::BrainRot::Minigames
