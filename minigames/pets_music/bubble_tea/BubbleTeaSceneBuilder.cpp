/*
 * Creates the objects of the bubble tea scene and hands them to the game manager, which holds the
 * references the round is played with. Small helpers build a character, the cup, the audio sources
 * and the HUD; Build calls them in an order where later steps read what earlier ones stored, such
 * as the level control that the lose screen needs. The characters have no drawn skeleton: a pose
 * table supplies animation names and lengths, and a callback from the puppet turns the name of a
 * started animation into a body colour and a caption. The whole build runs inside one activation
 * batch.
 */
#include "minigames/pets_music/bubble_tea/BubbleTeaSceneBuilder.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/MissionTimeBar.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/pets_music/bubble_tea/BubbleTeaAudioManager.h"
#include "minigames/pets_music/bubble_tea/BubbleTeaCup.h"
#include "minigames/pets_music/bubble_tea/BubbleTeaGameManager.h"
#include "minigames/pets_music/bubble_tea/PuppetEntity.h"

namespace Minigame::BubbleTea {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// Length of the countdown. A win takes six seconds of sipping, so a player can spend up to 19 of
// these 25 seconds waiting.
constexpr float kBarSeconds = 25.0f;

// One row of a pose table. The animation name is the key that joins the two uses of a row:
// Skeleton takes the length from it, and Character takes the colour and caption. The pointers
// refer to string literals, so a Pose can be copied freely.
struct Pose {
    const char* animation;
    float seconds;
    const char* caption;
    Color color;
};

// The drinker's and the watcher's animations, with what the scene shows for each.
const Pose kPlayerPoses[] = {{"1.idle", 1.0f, "", {0.98f, 0.82f, 0.7f, 1}},
                             {"2.tap", 0.5f, "...", {0.98f, 0.82f, 0.7f, 1}},
                             {"3.hut tra sua", 1.0f, "SLURP!", {1.0f, 0.75f, 0.6f, 1}},
                             {"4.no tap", 0.5f, "", {0.98f, 0.82f, 0.7f, 1}},
                             {"5.bi phat hien", 2.5f, "OOPS!", {0.85f, 0.7f, 0.95f, 1}},
                             {"6.idle2", 1.0f, "OOPS!", {0.85f, 0.7f, 0.95f, 1}},
                             {"7.bi go dau", 1.0f, "OUCH!", {0.9f, 0.5f, 0.5f, 1}}};
// Entry 0 has to stay the idle pose in both tables, because Character uses it for the first body
// colour, the starting animation and the loop the puppet returns to. The names must match the ones
// passed to the puppet, since a name missing here changes neither colour nor caption.
const Pose kWatcherPoses[] = {{"1.idle", 1.0f, "", {0.55f, 0.6f, 0.85f, 1}},
                              {"2.phat hien", 2.0f, "LOOKING", {0.95f, 0.8f, 0.35f, 1}},
                              {"3.phat hien2", 1.0f, "CAUGHT YOU!", {0.95f, 0.4f, 0.3f, 1}},
                              {"4.go dau", 1.0f, "BONK!", {0.9f, 0.3f, 0.25f, 1}}};

// Makes skeleton data that consists of named lengths, which is enough for the puppet to tell when
// an animation has ended. Taking the array by reference keeps its size, so the same code serves
// the seven player rows and the four watcher rows.
template <size_t N>
engine::SkeletonDataAsset Skeleton(const std::string& name, const Pose (&poses)[N]) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = name;
    for (const Pose& p : poses) data->AddAnimation(p.animation, p.seconds);
    return data;
}

// A character: a body image whose colour and caption follow the puppet's animation.
template <size_t N>
PuppetEntity* Character(SceneObject* parent, const std::string& name, const UiPlacement& at,
                        const Pose (&poses)[N], const std::string& title) {
    // The skeleton and the puppet sit on this root panel, while the pictures and labels are its
    // children, so moving or hiding the root takes the whole character along.
    SceneObject* root = UiFactory::AddPanel(parent, name, at);
    engine::Image* body = UiFactory::AddImage(root, "Body", UiPlacement::Stretch(), poses[0].color);
    // Decorative images give up raycasts so that they don't intercept the press that the game is
    // played with.
    body->raycastTarget = false;
    UiFactory::AddImage(root, "Head", UiPlacement::At({0.5f, 1}, {0, 170}, {260, 240}),
                        Color(1, 0.9f, 0.8f, 1))
        ->raycastTarget = false;
    // The caption starts empty to match row 0; later texts come from the OnPose callback below.
    engine::Text* caption =
        UiFactory::AddLabel(root, "Pose", UiPlacement::Center({0, -40}, {300, 90}), "", 50);
    UiFactory::AddLabel(root, "Name", UiPlacement::At({0.5f, 0}, {0, -70}, {400, 70}), title, 44);
    auto* skeleton = root->AddComponent<engine::SkeletonGraphic>();
    skeleton->raycastTarget = false;
    skeleton->skeletonDataAsset = Skeleton(name, poses);
    // The skeleton starts this animation itself, without passing through the puppet's SetTrack, so
    // OnPose isn't called for it. That is why the body was created with the colour of row 0
    // already.
    skeleton->startingAnimation = poses[0].animation;
    skeleton->startingLoop = true;
    auto* puppet = root->AddComponent<PuppetEntity>();
    puppet->UIAnimator = skeleton;
    puppet->idleAnimation = poses[0].animation;
    // The table is indexed by name and then copied into the callback, which goes on being called
    // long after this function has returned. With duplicate names emplace would keep the first
    // row.
    std::map<std::string, Pose> table;
    for (const Pose& p : poses) table.emplace(p.animation, p);
    // The callback holds Refs and tests them on each call, because the puppet may still report a
    // pose when an image or label is gone.
    engine::Ref<engine::Image> bodyRef(body);
    engine::Ref<engine::Text> captionRef(caption);
    puppet->OnPose = [table, bodyRef, captionRef](const std::string& animation) {
        auto it = table.find(animation);
        // An unknown name leaves the previous look in place. For a known one, such as "4.go dau"
        // on the watcher, the body turns to (0.9, 0.3, 0.25) and the caption reads "BONK!".
        if (it == table.end()) return;
        if (bodyRef) bodyRef->color = it->second.color;
        if (captionRef) captionRef->setText(it->second.caption);
    };
    return puppet;
}

// Adds a source that stays silent until it is told to play. The loop flag is what separates the
// one-shot effects source from the looping effects and the music.
engine::AudioSource* Source(SceneObject* obj, bool loop) {
    auto* source = obj->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    return source;
}

// Three child objects carry one source apiece, so a one-shot effect, a looping effect and the
// music can sound together without taking each other's clip or loop setting.
BubbleTeaAudioManager* BuildAudio(engine::Scene& scene) {
    SceneObject* obj = scene.CreateObject("AudioManager");
    auto* audio = obj->AddComponent<BubbleTeaAudioManager>();
    audio->sfxSource = Source(obj->CreateChild("Sfx"), false);
    audio->sfxLoopSource = Source(obj->CreateChild("SfxLoop"), true);
    audio->BGMSource = Source(obj->CreateChild("Music"), true);
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(scene.engine());
    // The music is the one clip bound to its source here. The others are stored on the audio
    // manager, which has to choose a source when it plays them.
    audio->BGMSource->clip = clips.Get("BubbleTea_Music");
    audio->detect = clips.Get("BubbleTea_Detect");
    audio->detected = clips.Get("BubbleTea_Detected");
    audio->giggle = clips.Get("BubbleTea_Giggle");
    audio->hit = clips.Get("BubbleTea_Hit");
    audio->suckEnd = clips.Get("BubbleTea_SuckEnd");
    audio->suckIn = clips.Get("BubbleTea_SuckIn");
    audio->suckStart = clips.Get("BubbleTea_SuckStart");
    audio->surprise = clips.Get("BubbleTea_Surprise");
    return audio;
}

// The cup is a child of the drinker, so its placement is relative to that panel and it follows the
// drinker when the panel moves.
BubbleTeaCup* BuildCup(SceneObject* drinker) {
    SceneObject* cup = UiFactory::AddPanel(drinker, "Cup", UiPlacement::At({1, 0.5f}, {120, 40}, {170, 300}));
    UiFactory::AddImage(cup, "Glass", UiPlacement::Stretch(), Color(0.9f, 0.95f, 1, 0.6f))->raycastTarget =
        false;
    engine::Image* tea = UiFactory::AddImage(cup, "Tea", UiPlacement::At({0.5f, 0}, {0, 10}, {150, 250}),
                                             Color(0.78f, 0.58f, 0.4f, 1));
    tea->raycastTarget = false;
    // With the pivot on the bottom edge, a change of height or vertical scale moves the surface of
    // the tea while its base stays put. The position is set again afterwards because it is
    // measured to the pivot: the base lies 10 units above the cup's lower edge, and the 250 unit
    // tea reaches 260 of the cup's 300.
    tea->rectTransform()->setPivot({0.5f, 0});
    tea->rectTransform()->setAnchoredPosition({0, 10});
    UiFactory::AddImage(cup, "Straw", UiPlacement::At({0.5f, 1}, {-20, 90}, {24, 200}),
                        Color(0.9f, 0.3f, 0.4f, 1))
        ->raycastTarget = false;
    auto* component = cup->AddComponent<BubbleTeaCup>();
    // The cup component receives the tea's rectangle alone; glass and straw stay as built.
    component->sr = tea->rectTransform();
    return component;
}

// Fills in the manager's levelControl, timeBar and textTut. It has to run before the lose screen
// is set up, because that screen copies levelControl from the manager.
void BuildHud(SceneObject* canvas, engine::Scene& scene, BubbleTeaGameManager* gm) {
    auto* level = scene.CreateObject("LevelControl")->AddComponent<LevelControl>();
    level->LEVEL_KEY = BubbleTeaGameManager::kLevelKey;
    level->levelText = UiFactory::AddLabel(canvas, "TextLevel",
                                           UiPlacement::At({0.5f, 1}, {0, -220}, {500, 90}), "LEVEL 1", 64);
    gm->levelControl = level;

    SceneObject* bar =
        UiFactory::AddPanel(canvas, "TimeBar", UiPlacement::At({0.5f, 1}, {0, -330}, {800, 60}));
    UiFactory::AddImage(bar, "Back", UiPlacement::Stretch(-6), Color(0.15f, 0.15f, 0.2f, 1))->raycastTarget =
        false;
    engine::Image* fill =
        UiFactory::AddImage(bar, "Fill", UiPlacement::Stretch(), Color(0.35f, 0.8f, 0.4f, 1));
    fill->raycastTarget = false;
    // A filled, horizontal image can be shortened sideways through its fill amount, which leaves
    // the rectangle and the backing behind it unchanged.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    auto* time = bar->AddComponent<MissionTimeBar>();
    time->totalTime = kBarSeconds;
    time->fillImage = fill;
    gm->timeBar = time;

    // Backing and text share one panel, so the manager can hide the whole tutorial through a
    // single reference.
    SceneObject* tut =
        UiFactory::AddPanel(canvas, "TextTut", UiPlacement::At({0.5f, 0}, {0, 180}, {960, 130}));
    UiFactory::AddImage(tut, "Back", UiPlacement::Stretch(), Color(0, 0, 0, 0.55f))->raycastTarget = false;
    UiFactory::AddLabel(tut, "Text", UiPlacement::Stretch(8), "HOLD TO SIP, LET GO BEFORE IT LOOKS!", 46);
    gm->textTut = tut;
}

}  // namespace

void BubbleTeaSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // The batch stays open until the end of the build because fields are assigned after
    // AddComponent returns. Activating a component earlier would let it start with missing
    // references or default settings.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "BubbleTeaCanvas", -1);
    // The manager is created before the background, which takes its colour from the manager's
    // sprite1.
    auto* gm = scene.CreateObject("BubbleTeaGameManager")->AddComponent<BubbleTeaGameManager>();
    engine::Image* bg = UiFactory::AddImage(canvas, "Background", UiPlacement::Stretch(), gm->sprite1);
    bg->raycastTarget = false;
    gm->bgSprite = bg;
    UiFactory::AddImage(canvas, "Table", UiPlacement::At({0.5f, 0}, {0, 420}, {1080, 160}),
                        Color(0.6f, 0.42f, 0.3f, 1))
        ->raycastTarget = false;

    // The player comes first because the cup is attached to the player's object on the next step.
    gm->player =
        Character(canvas, "Player", UiPlacement::At({0.5f, 0}, {-220, 580}, {300, 420}), kPlayerPoses, "YOU");
    gm->bubbleTeaCup = BuildCup(gm->player->gameObject());
    gm->enemy = Character(canvas, "Watcher", UiPlacement::At({0.5f, 0}, {250, 780}, {320, 460}),
                          kWatcherPoses, "MOM");

    SceneObject* warn = UiFactory::AddPanel(canvas, "Warning", UiPlacement::Center({420, 380}, {150, 150}));
    UiFactory::AddImage(warn, "Sign", UiPlacement::Stretch(), Color(1, 0.8f, 0.1f, 1))->raycastTarget = false;
    UiFactory::AddLabel(warn, "Text", UiPlacement::Stretch(), "!", 130);
    auto* warnSkeleton = warn->AddComponent<engine::SkeletonGraphic>();
    warnSkeleton->raycastTarget = false;
    auto warnData = std::make_shared<engine::SkeletonData>();
    warnData->name = "Warning";
    warnData->AddAnimation("warning", 1.0f);
    warnSkeleton->skeletonDataAsset = warnData;
    auto* warnPuppet = warn->AddComponent<PuppetEntity>();
    warnPuppet->UIAnimator = warnSkeleton;
    // The warning has no idle animation, so after a one-shot ends the puppet shouldn't look for a
    // loop to return to.
    warnPuppet->autoIdle = false;
    warn->SetActive(false);
    gm->warning = warnPuppet;
    // Placed at the same point and size as the warning, so the two signs would overlap if both
    // were active. It is a plain object without a puppet, shown and hidden through its active
    // state.
    SceneObject* question =
        UiFactory::AddPanel(canvas, "QuestionMark", UiPlacement::Center({420, 380}, {150, 150}));
    UiFactory::AddImage(question, "Sign", UiPlacement::Stretch(), Color(0.95f, 0.45f, 0.2f, 1))
        ->raycastTarget = false;
    UiFactory::AddLabel(question, "Text", UiPlacement::Stretch(), "?", 130);
    question->SetActive(false);
    gm->questionMark = question;

    BuildHud(canvas, scene, gm);
    gm->audioManager = BuildAudio(scene);

    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    gm->uiGameWin = Pelican::BuildUIGameWin(screens);
    UILoseNormal* lose = Pelican::BuildUILoseNormal(screens);
    // Reads the reference that BuildHud stored, so the lose screen and the manager work with the
    // same level control.
    lose->levelControl = gm->levelControl;
    gm->uiLose = lose;
    engine.EndActivationBatch();
}

}  // namespace Minigame::BubbleTea
