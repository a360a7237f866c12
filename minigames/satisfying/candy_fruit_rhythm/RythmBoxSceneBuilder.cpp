/*
 * Builds the whole rhythm box scene in code: sprites and note clips, camera, player, pads and a
 * small canvas. The pad sprites are registered first because the pads load them by name later. The
 * player's object stays inactive while its songs and pads are filled in, and is switched on at the
 * end. Pads alternate between the sprite and the tween kind, and both go into the player's single
 * list.
 */
#include "minigames/satisfying/candy_fruit_rhythm/RythmBoxSceneBuilder.h"

#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/ui/BannerBand.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/UiFactory.h"
#include "minigames/satisfying/candy_fruit_rhythm/RythmAnimBase.h"
#include "minigames/satisfying/candy_fruit_rhythm/RythmBoxPlayer.h"

namespace Parvand::Game1 {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// Build indexes this table by pad number, so kPads must not exceed its six entries.
const Color kPadColors[] = {{0.95f, 0.35f, 0.4f, 1},  {0.3f, 0.7f, 0.95f, 1},  {0.98f, 0.8f, 0.25f, 1},
                            {0.45f, 0.85f, 0.45f, 1}, {0.7f, 0.45f, 0.95f, 1}, {1.0f, 0.55f, 0.25f, 1}};

std::string Name(const char* stem, int i) {
    return std::string(stem).append(std::to_string(i));
}

void Sprite(engine::Engine& engine, const std::string& name, Color color) {
    SceneKit::Sprite(engine, name, {300.0f, 300.0f}, color);
}

engine::AudioClipRef Note(engine::Engine& engine, int song, int note) {
    engine::AudioClipLibrary& library = engine::AudioClipLibrary::Of(engine);
    std::string name = Name("RythmBox_Song", song).append("_Note").append(std::to_string(note));
    // The lookup comes first so that a clip already in the library under this name is used, and a
    // new one is registered only when none is found.
    if (engine::AudioClipRef clip = library.Find(name)) return clip;
    return library.Register(name, RythmBoxSceneBuilder::kNoteSeconds);
}

}  // namespace

void RythmBoxSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    for (int i = 0; i < kPads; ++i) {
        Color c = kPadColors[i];
        Sprite(engine, Name("RythmBox_Pad", i), c);
        // The pressed look is the same colour at 60 percent: a red of 0.95 becomes 0.57, with
        // alpha kept at 1.
        Sprite(engine, Name("RythmBox_PadPressed", i), Color(c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1));
    }
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    SceneObject* cam = scene.CreateObject("RythmBoxCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 8.0f;
    camera->backgroundColor = {0.12f, 0.1f, 0.2f, 1};

    SceneObject* box = scene.CreateObject("RythmBoxPlayer");
    // RythmBoxPlayer::Start links the pads and draws a song, so it must not run while both lists
    // are still empty.
    box->SetActive(false);
    auto* player = box->AddComponent<RythmBoxPlayer>();
    auto* source = box->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    player->audioSource = source;
    player->mainCamera = camera;
    // kSongNotes needs an entry for each of these three songs, giving its number of notes.
    for (int s = 0; s < 3; ++s) {
        DataRythmBox song;
        for (int n = 0; n < kSongNotes[s]; ++n) song.listNoteOfSong.push_back(Note(engine, s, n));
        player->listDataRythmBox.push_back(song);
    }
    for (int i = 0; i < kPads; ++i) {
        SceneObject* pad = box->CreateChild(Name("Pad", i));
        // Two columns, filled row by row through the integer division: pad 3 lands at (2, 0) and
        // pad 4 at (-2, -3.6).
        pad->transform()->setPosition(
            {(i % 2 == 0 ? -2.0f : 2.0f), 3.6f - 3.6f * static_cast<float>(i / 2), 0});
        auto* r = pad->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::SpriteLibrary::Load(Name("RythmBox_Pad", i));
        r->sortingOrder = 5;
        RythmAnimBase* anim = nullptr;
        if (i % 2 == 0) {
            auto* s = pad->AddComponent<RythmAnimSprite>();
            s->staySprite = Name("RythmBox_Pad", i);
            s->pressedSprite = Name("RythmBox_PadPressed", i);
            s->spriteRenderer = r;
            anim = s;
        } else {
            auto* t = pad->AddComponent<RythmAnimTween>();
            // Squashed while held, sprung back on release.
            auto tween = [pad](float scale) {
                auto* a = pad->AddComponent<engine::TweenAnimation>();
                a->animationType = engine::TweenAnimationType::Scale;
                a->endValueV3 = {scale, scale, 1};
                a->duration = 0.08f;
                // The tween waits for PlayTween instead of starting with the scene, and it
                // survives its own end so that it can be rewound for the next press.
                a->autoPlay = false;
                a->autoKill = false;
                return a;
            };
            t->listTweenPressed.emplace_back(tween(0.82f));
            t->listTweenReleased.emplace_back(tween(1.0f));
            anim = t;
        }
        // Centres lie 4 apart across and 3.6 down, so these 3 by 3 areas leave gaps of 1 and 0.6
        // and a press hits one pad at most.
        anim->halfSize = {1.5f, 1.5f};
        player->pads.push_back(anim);
    }
    SceneObject* canvas = UiFactory::CreateCanvas(scene, "RythmBoxCanvas");
    UiFactory::AddLabel(canvas, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -200}, {800, 100}), "RHYTHM BOX",
                        70);
    // The button's callback keeps this reference and tests it before use, as the click comes long
    // after Build has returned.
    engine::Ref<RythmBoxPlayer> self = player;
    UiFactory::AddButton(
        canvas, "BtnAutoPlay", UiPlacement::At({0.5f, 0.0f}, {0, kBannerBandHeight + 30.0f}, {420, 120}),
        "PLAY A SONG",
        [self] {
            if (self) self->Play();
        },
        Color(0.35f, 0.8f, 0.5f, 1));
    box->SetActive(true);
    engine.EndActivationBatch();
}

}  // namespace Parvand::Game1
