/*
 * Builds the whole rhythm scene in code, with plain coloured sprites in place of art. Build
 * registers the sprites, creates the controller, then passes it through BuildBand, BuildLane and
 * BuildHud, which create the objects and store them in the controller's fields. Sounds, end
 * screens and the skin choosers follow. Objects find their pictures by name, so registration has
 * to come first and the names must match throughout.
 */
#include "minigames/challenge/catrotate/CatRotateSceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseHighscore.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/catrotate/AnimalManage.h"
#include "minigames/challenge/catrotate/CatRotateController.h"
#include "minigames/challenge/catrotate/PointTap.h"
#include "minigames/challenge/catrotate/TapTapCat.h"
#include "minigames/challenge/catrotate/UICatRotate.h"
#include "minigames/challenge/catrotate/UIChooseSkinObject.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/SkinManagerAll.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::CatRotate {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// One skin, whose name becomes part of two sprite names: "Mint" gives "Cat_Mint" for the band and
// "CatPlayer_Mint" for the player.
struct Skin {
    const char* name;
    Color color;
};
// The order matters: the player's skin manager and the choosers are both filled from this list, so
// position 3 is Mint in each. The band has five cats drawn without repeats, four dancers and the
// DJ, so keep at least five entries.
const Skin kSkins[] = {
    {"Ginger", {0.95f, 0.6f, 0.25f, 1}}, {"Snow", {0.95f, 0.95f, 0.95f, 1}},
    {"Shadow", {0.3f, 0.3f, 0.35f, 1}},  {"Mint", {0.45f, 0.9f, 0.7f, 1}},
    {"Rose", {0.95f, 0.5f, 0.7f, 1}},    {"Sky", {0.45f, 0.7f, 1.0f, 1}},
    {"Lemon", {1.0f, 0.9f, 0.35f, 1}},
};
// One x for each dancer, mirrored around the middle of the floor. BuildBand reads exactly four.
const float kDancerX[] = {-3.2f, -1.1f, 1.1f, 3.2f};
const float kLaneStart = 6.5f;  // local x of a new note; the ring is at 0
// Lies beyond the ring, so a note that nobody taps can slide past it and count as missed before
// its slide ends.
const float kLaneEnd = -1.8f;
// Time for the whole slide. A note covers 6.5 + 1.8 = 8.3 units in 5.5 s, about 1.51 units a
// second, so it reaches the ring about 4.3 s after it sets off and has 1.2 s left beyond it.
// Changing either end or this time shifts the notes against the music.
const float kNoteSeconds = 5.5f;

// Adds each picture under the name that the rest of the scene asks for. A new skin in kSkins gets
// its band and player sprites here without further work.
void RegisterSprites(engine::Engine& engine) {
    for (const Skin& s : kSkins) {
        SceneKit::UnitSprite(engine, std::string("Cat_").append(s.name), {1.4f, 1.6f}, s.color);
        SceneKit::UnitSprite(engine, std::string("CatPlayer_").append(s.name), {1.8f, 2.0f}, s.color);
    }
    SceneKit::UnitSprite(engine, "Cat_Floor", {9.0f, 5.6f}, {0.25f, 0.15f, 0.35f, 1});
    SceneKit::UnitSprite(engine, "Cat_DJTable", {3.0f, 0.8f}, {0.15f, 0.15f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "Cat_Lane", {9.0f, 1.2f}, {0.1f, 0.1f, 0.16f, 1});
    // Mostly transparent, so the lane shows through the ring.
    SceneKit::UnitSprite(engine, "Cat_Ring", {1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.35f});
    SceneKit::UnitSprite(engine, "Cat_Note0", {0.7f, 0.7f}, {1.0f, 0.4f, 0.5f, 1});
    SceneKit::UnitSprite(engine, "Cat_Note1", {0.7f, 0.7f}, {0.4f, 0.8f, 1.0f, 1});
    SceneKit::UnitSprite(engine, "Cat_Note2", {0.7f, 0.7f}, {1.0f, 0.85f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "Cat_NoteFail", {0.7f, 0.7f}, {0.35f, 0.35f, 0.35f, 1});
    SceneKit::UnitSprite(engine, "Cat_EmojiGreatA", {1.0f, 1.0f}, {0.4f, 0.9f, 1.0f, 1});
    SceneKit::UnitSprite(engine, "Cat_EmojiGreatB", {1.0f, 1.0f}, {0.5f, 1.0f, 0.6f, 1});
    SceneKit::UnitSprite(engine, "Cat_EmojiPerfect", {1.2f, 1.2f}, {1.0f, 0.85f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "Cat_LightEnd", {9.0f, 16.0f}, {1.0f, 1.0f, 0.8f, 0.15f});
    SceneKit::UnitSprite(engine, "Cat_DJFast", {3.4f, 0.3f}, {0.3f, 1.0f, 0.9f, 1});
    // The hearts and the time bar are 1 by 1 because their size on screen comes from their
    // placement in BuildHud.
    SceneKit::UnitSprite(engine, "Cat_Heart", {1, 1}, {0.95f, 0.25f, 0.35f, 1});
    SceneKit::UnitSprite(engine, "Cat_HeartBroken", {1, 1}, {0.35f, 0.3f, 0.35f, 1});
    SceneKit::UnitSprite(engine, "Cat_TimeBar", {1, 1}, {0.4f, 1.0f, 0.5f, 1});
}

// Gives the names in table order, which the skin choice relies on.
std::vector<std::string> SkinNames() {
    std::vector<std::string> names;
    for (const Skin& s : kSkins) names.emplace_back(s.name);
    return names;
}

// Adds a text in the world, placed relative to its parent. Sorting order 20 puts it over the band,
// the player and the lane, which use 0 to 8, and under the closing light at 30.
engine::TextMeshWorld* WorldLabel(SceneObject* parent, const std::string& name, engine::Vector3 local,
                                  const std::string& text, float size) {
    SceneObject* obj = parent->CreateChild(name);
    obj->transform()->setLocalPosition(local);
    auto* label = obj->AddComponent<engine::TextMeshWorld>();
    label->text = text;
    label->fontSize = size;
    label->sortingOrder = 20;
    return label;
}

// The band on its floor and the player in front.
void BuildBand(engine::Scene& scene, CatRotateController* c) {
    SceneObject* band = scene.CreateObject("AnimalManage");
    auto* animals = band->AddComponent<AnimalManage>();
    animals->nameSkins = SkinNames();
    animals->spritePrefix = "Cat_";
    // Sorting orders run from back to front: the floor at 0, the cats at 2, the DJ's table at 3 so
    // that it covers his lower half, the fast effect at 4 and the player at 5.
    animals->Background = SceneKit::SpriteAt(band, "Background", "Cat_Floor", {0, 0.6f, 0}, 0);
    animals->AnimalDJ = SceneKit::SpriteAt(band, "AnimalDJ", "Cat_Ginger", {0, 2.3f, 0}, 2);
    SceneKit::SpriteAt(band, "DJTable", "Cat_DJTable", {0, 1.6f, 0}, 3);
    // The cats all begin as Ginger; the controller's Start calls Init on the band, which has the
    // list of names to dress them from. The count must match kDancerX.
    for (int i = 0; i < 4; ++i)
        animals->AnimalsDance.push_back(SceneKit::SpriteAt(
            band, std::string("Dancer").append(std::to_string(i)), "Cat_Ginger", {kDancerX[i], -0.4f, 0}, 2));
    c->objFxDJFast = SceneKit::SpriteAt(band, "FxDJFast", "Cat_DJFast", {0, 1.1f, 0}, 4)->gameObject();
    // Stays off until BeginDance, which stops the calm effect and turns this one on.
    c->objFxDJFast->SetActive(false);
    c->fxDJCalm = TapSceneParts::Burst(band, "FxDJCalm", {0.6f, 0.6f, 1.0f, 1});
    // Looping with a steady 6 particles a second turns the burst into a stream that plays from the
    // start until BeginDance stops it.
    c->fxDJCalm->looping = true;
    c->fxDJCalm->emission.rateOverTime = 6.0f;
    c->fxDJCalm->playOnAwake = true;
    c->fxDJCalm->transform()->setLocalPosition({0, 2.3f, 0});
    c->fxNova = TapSceneParts::Burst(band, "FxNova", {1.0f, 0.9f, 0.4f, 1});
    c->fxNova->transform()->setLocalPosition({0, -0.4f, 0});
    c->objLightEnd = SceneKit::SpriteAt(band, "LightEnd", "Cat_LightEnd", {0, 0, 0}, 30)->gameObject();
    // Hidden until EndGame. At sorting order 30 it then lies over everything else in the world.
    c->objLightEnd->SetActive(false);
    c->animalManage = animals;

    SceneObject* player = scene.CreateObject("Player");
    player->transform()->setPosition({0, -2.9f, 0});
    auto* body = player->AddComponent<engine::SpriteRenderer>();
    body->sprite = engine::SpriteLibrary::Load("CatPlayer_Ginger");
    body->sortingOrder = 5;
    auto controller = std::make_shared<engine::AnimatorController>("CatPlayer");
    // Animator parameters are looked up by name, so code that sets one has to use exactly these
    // spellings.
    controller->AddFloat("Blend").AddFloat("Blend1").AddBool("isDance").AddBool("isEnd");
    animals->aniPlayer = player->AddComponent<engine::Animator>();
    animals->aniPlayer->setRuntimeAnimatorController(controller);
    auto* skins = player->AddComponent<SkinManagerAll>();
    skins->skinNames = SkinNames();
    skins->spritePrefix = "CatPlayer_";
    // The manager changes the sprite on the same renderer that shows Ginger above, so a choice
    // replaces the picture and adds no second body.
    skins->skeletonMecanim = body;
    c->skinManagerAll = skins;
    c->objTextYou = WorldLabel(player, "TxtYou", {-1.6f, 0.6f, 0}, "YOU", 44)->gameObject();
    c->txtCombo = WorldLabel(player, "TxtCombo", {2.7f, 0.9f, 0}, "", 52);
    c->txtCombo->gameObject()->SetActive(false);
    c->renderEmoji = SceneKit::SpriteAt(player, "Emoji", "Cat_EmojiPerfect", {2.7f, -0.2f, 0}, 21);
    c->renderEmoji->gameObject()->SetActive(false);
    // GetGreat picks position 0 or 1 and GetPerfect asks for 2, so the perfect picture must stay
    // last.
    c->spritesEmoji = {"Cat_EmojiGreatA", "Cat_EmojiGreatB", "Cat_EmojiPerfect"};
    // The floor's pulse while the dance runs.
    c->doScaleBegin.push_back(engine::Tweens::DOScale(animals->Background->transform(), 1.03f, 0.3f)
                                  .SetLoops(-1, engine::LoopType::Yoyo)
                                  .SetAutoKill(false));
    // Held until BeginDance plays it. The floor grows to 1.03 in 0.3 s and shrinks back, one pulse
    // every 0.6 s; without auto kill the handle stays usable for EndGame's pause.
    c->doScaleBegin.back().Pause();
    // The DJ nods to the beat while the dance runs.
    c->dotweenReset.push_back(engine::Tweens::DOLocalMoveY(animals->AnimalDJ->transform(), 2.45f, 0.2f)
                                  .SetLoops(-1, engine::LoopType::Yoyo)
                                  .SetAutoKill(false));
    // Held until BeginDance restarts it. The DJ moves from y 2.3 to 2.45 in 0.2 s and back, a full
    // nod every 0.4 s.
    c->dotweenReset.back().Pause();
}

// Puts the lane's origin on the ring, so a note's local x is its distance from the judging point:
// positive before it, negative after.
void BuildLane(engine::Scene& scene, CatRotateController* c) {
    SceneObject* lane = scene.CreateObject("TapTapCat");
    lane->transform()->setPosition({-2.5f, -5.6f, 0});
    auto* tap = lane->AddComponent<TapTapCat>();
    tap->controller = c;
    // The offset of 2.5 undoes the lane's own -2.5 and centres the strip in the world. Strip, ring
    // and notes use 6, 7 and 8, so notes pass over the ring.
    SceneKit::SpriteAt(lane, "Lane", "Cat_Lane", {2.5f, 0, 0}, 6);
    SceneKit::SpriteAt(lane, "Ring", "Cat_Ring", {0, 0, 0}, 7);
    tap->objTextTap = WorldLabel(lane, "TxtTap", {-1.4f, 0, 0}, "TAP", 44)->gameObject();
    // Makes one note on request. It captures nothing, so it stays valid after the builder has
    // returned.
    tap->makePointTap = [](SceneObject* parent) {
        SceneObject* obj = parent->CreateChild("PointTap");
        obj->transform()->setLocalPosition({kLaneStart, 0, 0});
        auto* note = obj->AddComponent<PointTap>();
        note->spriteRendererTap = obj->AddComponent<engine::SpriteRenderer>();
        note->spriteRendererTap->sortingOrder = 8;
        note->spritePoint = {"Cat_Note0", "Cat_Note1", "Cat_Note2"};
        note->spriteFail = "Cat_NoteFail";
        // Slide reads endX and seconds when it starts, so both have to be set before the note is
        // handed over.
        note->endX = kLaneEnd;
        note->seconds = kNoteSeconds;
        return note;
    };
    tap->makeFx = [](SceneObject* parent, engine::Vector3 local, int kind) {
        static const Color kColors[] = {{0.5f, 0.5f, 0.5f, 1}, {1.0f, 0.85f, 0.3f, 1}, {0.4f, 0.9f, 1.0f, 1}};
        // kind indexes the colours unchecked, so it must be 0, 1 or 2. Kind 0 is the grey
        // "FxDown"; the other two are gold and blue and share the name "FxUp".
        auto* fx = TapSceneParts::Burst(parent, kind == 0 ? "FxDown" : "FxUp", kColors[kind]);
        fx->transform()->setLocalPosition(local);
        // Each effect removes its own object when it stops; otherwise they would pile up over a
        // dance.
        fx->stopAction = engine::ParticleSystemStopAction::Destroy;
        fx->Play();
    };
    c->tapTapCat = tap;
}

// Hearts, the time bar and the scores over the floor.
void BuildHud(SceneObject* canvas, CatRotateController* c) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UICatRotate");
    auto* hud = root->AddComponent<UICatRotate>();
    hud->isDisableWhenClosed = true;
    hud->spriteBreak = "Cat_HeartBroken";
    // As many hearts as kHearts, spaced 120 apart around the centre: x runs from -240 to 240, with
    // the third at 0.
    for (int i = 0; i < 5; ++i) {
        auto* heart = UiFactory::AddImage(
            root, std::string("Heart").append(std::to_string(i)),
            UiPlacement::At({0.5f, 1.0f}, {-240.0f + 120.0f * static_cast<float>(i), -260}, {90, 90}),
            "Cat_Heart");
        // A heart that took raycasts would count as UI under the pointer, and PressedOutsideUi
        // would drop a tap made over it.
        heart->raycastTarget = false;
        hud->imgHeart.push_back(heart);
    }
    // Larger than the bar by 20 across and 12 down, which leaves a dark rim of 10 at the sides and
    // 6 above and below.
    auto* back = UiFactory::AddImage(root, "TimeBack", UiPlacement::At({0.5f, 1.0f}, {0, -350}, {620, 36}),
                                     Color(0.1f, 0.1f, 0.15f, 0.8f));
    back->raycastTarget = false;
    hud->imgTime = UiFactory::AddImage(root, "ImgTime", UiPlacement::At({0.5f, 1.0f}, {0, -350}, {600, 24}),
                                       "Cat_TimeBar");
    // The fill amount that Update sets shows only on an image of the Filled type.
    hud->imgTime->type = engine::Image::Type::Filled;
    hud->imgTime->raycastTarget = false;
    c->txtScoreNow = UiFactory::AddLabel(root, "TxtScoreNow",
                                         UiPlacement::At({0.5f, 1.0f}, {0, -440}, {500, 110}), "0", 90);
    c->txtHighscore = UiFactory::AddLabel(
        root, "TxtHighscore", UiPlacement::At({0.5f, 1.0f}, {0, -530}, {700, 70}), "HIGHSCORE: 0", 44);
    c->uICatRotate = hud;
    hud->Show(true, false);

    SceneObject* tut =
        UiFactory::AddPanel(canvas, "ObjTut", UiPlacement::At({0.5f, 0.0f}, {0, 420}, {900, 100}));
    UiFactory::AddImage(tut, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.75f))
        ->raycastTarget = false;
    UiFactory::AddLabel(tut, "Text", UiPlacement::Stretch(10), "Tap when a note reaches the ring", 48)
        ->raycastTarget = false;
    // Start shows it at level 0, BeginDance hides it, and it returns for the tutorial pause until
    // ResumeGame.
    tut->SetActive(false);
    c->objTut = tut;
}

}  // namespace

void CatRotateSceneBuilder::Build(engine::Scene& scene) {
    // This local shares its name with the namespace. Names such as engine::SpriteLibrary still
    // work below, because lookup before :: ignores variables.
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // The controller's Start uses the band, the lane, the HUD and the chooser, so the objects are
    // all created and linked inside one batch.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    ChallengeSceneKit::Camera(scene, 8.0f, {0.12f, 0.08f, 0.18f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* c = scene.CreateObject("CatRotateController")->AddComponent<CatRotateController>();
    BuildBand(scene, c);
    BuildLane(scene, c);
    BuildHud(canvas, c);
    // The music has its own player, so pausing it for the tutorial leaves the hit sounds alone. In
    // the second player the order is fixed by the calls PlayFxSound(0), (1) and (2).
    c->soundAllBG = SceneKit::Sounds(scene, "SoundAll", {"CatRotate_Music"});
    c->soundAll =
        SceneKit::Sounds(scene, "SoundAll", {"CatRotate_Perfect", "CatRotate_Great", "CatRotate_Miss"});
    c->uiWin = Pelican::BuildUIGameWin(canvas);
    c->uILoseHighscore = Pelican::BuildUILoseHighscore(canvas);
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(canvas);
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    // Shows the player's sprites rather than the band's, in the order of the skin manager's names,
    // so that the picture chosen is the skin worn.
    for (const std::string& skin : SkinNames())
        chooser->spriteSkin.push_back(library.Get("CatPlayer_" + skin));
    c->uIChooseSkinAll = chooser;
    // The second chooser, with the same skins; nothing opens it, so it waits hidden beside the first.
    UIChooseSkinAll* second = Pelican::BuildUIChooseSkinAll(
        canvas,
        [](SceneObject* root) -> UIChooseSkinAll* { return root->AddComponent<UIChooseSkinObject>(); },
        "UIChooseSkinObject");
    second->spriteSkin = chooser->spriteSkin;
    engine.EndActivationBatch();
}

}  // namespace Challenge::CatRotate
