/*
 * Assembles the whole scene in code and hands its parts to LevelPinWoodController. Sprites are
 * registered first, because the post, the cats and the chooser refer to them by name. The rest is
 * created inside one activation batch, in which the references between the parts are filled in.
 * Two conventions tie the parts together: pins enter at the height kPinY, and sprite lists hold
 * three cats per skin, in skin order.
 */
#include "minigames/challenge/pinwood/PinWoodSceneBuilder.h"

#include <string>
#include <vector>

#include "core/kits/LabelBackdrop.h"
#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/pinwood/LevelPinWoodController.h"
#include "minigames/challenge/pinwood/PinWoodParts.h"
#include "minigames/challenge/pinwood/SoundManager.h"
#include "minigames/challenge/pinwood/UIChooseSkinPinWood.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/GameSoundPlayer.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::PinWood {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector3;

constexpr float kCountdownSeconds = 40.0f;
constexpr float kPinY = -5.0f;
// The post's right face is at -2.6 + 1.4 / 2 = -1.9, which is Pin::kDriveX; a change of kPostX or
// kPostWidth has to be matched there.
constexpr float kPostX = -2.6f;
constexpr float kPostWidth = 1.4f;
constexpr int kTargetMin = 10;
constexpr int kTargetMax = 14;
// kSkinColors and kSkinNames are indexed up to kSkins - 1 without a check, so a new skin needs an
// entry in both.
constexpr int kSkins = 4;
const Color kSkinColors[] = {
    {0.95f, 0.75f, 0.45f, 1}, {0.55f, 0.55f, 0.6f, 1}, {0.2f, 0.2f, 0.22f, 1}, {0.95f, 0.95f, 0.95f, 1}};
const char* kSkinNames[] = {"Ginger", "Grey", "Black", "Snow"};

// Gives the name under which a sprite is registered and later looked up: skin 1, j 2, dead gives
// PW_CatDead_Grey2. The skin has to be 0 to kSkins - 1.
std::string CatSprite(int skin, int j, bool dead) {
    std::string name = dead ? "PW_CatDead_" : "PW_Cat_";
    name.append(kSkinNames[skin]);
    name.append(std::to_string(j));
    return name;
}

void RegisterSprites(engine::Engine& engine) {
    for (int s = 0; s < kSkins; ++s)
        for (int j = 0; j < 3; ++j) {
            Color c = kSkinColors[s];
            // Cats of one skin differ by shade, 1, 0.92 and 0.84, so Ginger's red goes 0.95,
            // 0.874, 0.798. The dead ones use half the plain colour, whatever j is.
            float shade = 1.0f - 0.08f * static_cast<float>(j);
            SceneKit::UnitSprite(engine, CatSprite(s, j, false), {0.8f, 0.8f},
                                 {c.r * shade, c.g * shade, c.b * shade, 1});
            SceneKit::UnitSprite(engine, CatSprite(s, j, true), {0.8f, 0.8f},
                                 {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1});
        }
    SceneKit::UnitSprite(engine, "PW_PostBase", {kPostWidth, 10.0f}, {0.55f, 0.38f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "PW_Segment", {kPostWidth, 1.9f}, {0.6f, 0.42f, 0.22f, 1});
    SceneKit::UnitSprite(engine, "PW_Roof", {2.8f, 0.3f}, {0.4f, 0.28f, 0.15f, 1});
    SceneKit::UnitSprite(engine, "PW_Marker", {2.6f, 0.08f}, {0.95f, 0.2f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "PW_PinSteel", {2.4f, 0.4f}, {0.75f, 0.78f, 0.85f, 1});
    SceneKit::UnitSprite(engine, "PW_PinBrass", {2.4f, 0.4f}, {0.85f, 0.7f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "PW_PinLine", {11.4f, 0.04f}, {1, 1, 1, 0.35f});
}

// Makes a pin that can wait: parent and ActMoveDone stay empty here, and Drive skips whichever is
// still unset when the pin arrives.
Pin* NewPin(SceneObject* parent) {
    SceneObject* obj = parent->CreateChild("Pin");
    // Cat::OnCollisionEnter2D looks for this tag to tell a pin from the roof or another cat.
    obj->setTag("Player");
    auto* pin = obj->AddComponent<Pin>();
    // The pin's left tip is its position: driven to x -1.9 it reaches the post's face.
    pin->spriteRenderer = SceneKit::SpriteAt(obj, "Look", "PW_PinSteel", {1.2f, 0, 0}, 6);
    pin->listSpr = {"PW_PinSteel", "PW_PinBrass"};
    auto* body = obj->AddComponent<engine::Rigidbody2D>();
    body->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->setSize({2.4f, 0.4f});
    // Puts the box over the sprite, from the tip to 2.4 right of it. With a y offset of 0, the
    // position compared in Cat::IsHit is the middle of the pin's height.
    box->setOffset({1.2f, 0});
    return pin;
}

SceneObject* NewSegment(SceneObject* post) {
    SceneObject* segment = post->CreateChild("Segment");
    // Raised by half of 1.96, so the segment's origin is its lower end and Wood::Build can stack
    // by multiples of 1.96.
    SceneKit::SpriteAt(segment, "Look", "PW_Segment", {0, 0.98f, 0}, 1);
    return segment;
}

void BuildPost(engine::Scene& scene, LevelPinWoodController* c) {
    SceneObject* post = scene.CreateObject("Wood");
    // This is y -0.12, so a pin at kPinY lies at local -4.88, the -5 + 0.12 in Wood::MarkerHeight.
    post->transform()->setPosition({kPostX, kPinY + 4.88f, 0});
    auto* wood = post->AddComponent<Wood>();
    wood->offsetY = -1.5f;
    wood->objCot = NewSegment;
    // Ten high around local -3.04, the base ends at 1.96, where the first added segment begins.
    SceneKit::SpriteAt(post, "Base", "PW_PostBase", {0, 1.96f - 5.0f, 0}, 1);
    wood->pointDich = SceneKit::SpriteAt(post, "Target", "PW_Marker", {0, 0, 0}, 2)->gameObject();
    c->wood = wood;
    SceneObject* roof = SceneKit::SpriteAt(post, "Roof", "PW_Roof", {0, 0, 0}, 2)->gameObject();
    roof->AddComponent<engine::BoxCollider2D>()->setSize({2.8f, 0.3f});
    c->roof = roof;
    SceneObject* start = scene.CreateObject("PosStart");
    start->transform()->setPosition({2.6f, kPinY, 0});
    c->posStart = start;
    SceneKit::SpriteAt(scene.CreateObject("PinLine"), "Look", "PW_PinLine", {0, kPinY, 0}, 0);
}

void BuildCats(engine::Scene& scene, LevelPinWoodController* c) {
    for (int j = 0; j < 3; ++j) {
        std::string name = "Cat";
        name.append(std::to_string(j));
        SceneObject* obj = scene.CreateObject(name);
        auto* cat = obj->AddComponent<Cat>();
        cat->spriteRenderer = SceneKit::SpriteAt(obj, "Look", CatSprite(0, j, false), {0, 0, 0}, 8);
        auto* body = obj->AddComponent<engine::Rigidbody2D>();
        // Kinematic until Cat::StartPlay, so gravity does not move the cats beforehand.
        body->setBodyType(engine::RigidbodyType2D::Kinematic);
        body->setFreezeRotation(true);
        body->setMass(4.0f);
        cat->rigi = body;
        auto* box = obj->AddComponent<engine::BoxCollider2D>();
        // Half the cat and half the pin make 0.4 + 0.2 = 0.6, so a cat resting on a pin is within
        // Cat::kHitReach of 0.7.
        box->setSize({0.8f, 0.8f});
        cat->boxCollider = box;
        // Skin is the outer loop, which gives index 3 x skin + k: skin 2, place 1 is entry 7. Both
        // lists need the same order, as Cat::Die reuses the live sprite's index in deadSprites.
        for (int s = 0; s < kSkins; ++s)
            for (int k = 0; k < 3; ++k) {
                cat->liveSprites.push_back(CatSprite(s, k, false));
                cat->deadSprites.push_back(CatSprite(s, k, true));
            }
        cat->numSkinNow = j;
        c->listCats.push_back(cat);
    }
}

UIChooseSkinPinWood* BuildChooser(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UIChooseSkinPinWood", UiPlacement::Stretch());
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.7f));
    UiFactory::AddLabel(root, "Title", UiPlacement::Center({0, 420}, {900, 110}), "CHOOSE THE CATS", 72);
    auto* chooser = root->AddComponent<UIChooseSkinPinWood>();
    // Makes one offer button with three cat images and returns it with its video mark, which is
    // null when video is false. The images are added in order j, which UIChooseSkinPinWood::Fill
    // relies on.
    auto offer = [root](const std::string& name, float x, std::vector<engine::Ref<engine::Image>>& images,
                        bool video) -> std::pair<engine::Button*, SceneObject*> {
        engine::Button* button = UiFactory::AddButton(root, name, UiPlacement::Center({x, 60}, {400, 400}),
                                                      "", {}, Color(0.95f, 0.95f, 1.0f, 1));
        for (int j = 0; j < 3; ++j) {
            std::string cat = "Cat";
            cat.append(std::to_string(j));
            engine::Image* img = UiFactory::AddImage(
                button->gameObject(), cat,
                UiPlacement::Center({-110.0f + 110.0f * static_cast<float>(j), 0}, {80, 80}), "");
            img->raycastTarget = false;
            images.push_back(img);
        }
        SceneObject* mark = nullptr;
        if (video) {
            engine::Image* v = UiFactory::AddImage(
                button->gameObject(), "Video", UiPlacement::At({1, 1}, {-50, -40}, {100, 80}), "icon_video");
            v->raycastTarget = false;
            mark = v->gameObject();
        }
        return {button, mark};
    };
    auto one = offer("BtnSkinOne", -235, chooser->imgSkinOne, true);
    auto two = offer("BtnSkinTwo", 235, chooser->imgSkinTwo, true);
    auto trial = offer("BtnSkinTrial", 0, chooser->imgSkinTrial, false);
    chooser->btnSkinOne = one.first;
    chooser->objVideo1 = one.second;
    chooser->btnSkinTwo = two.first;
    chooser->objVideo2 = two.second;
    chooser->btnSkinTrial = trial.first;
    UiFactory::AddLabel(trial.first->gameObject(), "Text", UiPlacement::At({0.5f, 0}, {0, 20}, {380, 70}),
                        "TRY FREE", 44);
    // The trial button shows 400 x 0.7 = 280 wide. Beside it, Init shrinks the side buttons to 320
    // at -335 and 335, which leaves 35 between neighbours.
    trial.first->transform()->setLocalScale({0.7f, 0.7f, 1});
    chooser->btnClose = UiFactory::AddButton(root, "BtnClose", UiPlacement::Center({0, -330}, {420, 130}),
                                             "NO THANKS", {}, Color(0.55f, 0.55f, 0.6f, 1));
    // The same order as in BuildCats, so an index means the same cat in both; the twelve entries
    // make SkinCount return 4.
    for (int s = 0; s < kSkins; ++s)
        for (int j = 0; j < 3; ++j) {
            chooser->listSpritesLive.push_back(CatSprite(s, j, false));
            chooser->listSpritesDie.push_back(CatSprite(s, j, true));
        }
    root->SetActive(false);
    return chooser;
}

}  // namespace

void PinWoodSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // UIChooseSkinPinWood::Awake binds only buttons that are already set, so they have to be in
    // place before it runs.
    engine.BeginActivationBatch();
    auto* c = scene.CreateObject("LevelPinWoodController")->AddComponent<LevelPinWoodController>();
    c->camera = ChallengeSceneKit::Camera(scene, 10.0f, {0.6f, 0.8f, 0.95f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "PinWood";
    game->ownProgress = true;
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);
    c->game = game;
    c->missionTime = game->missionTime;
    c->missionCount = TapSceneParts::Counter(canvas, kTargetMin, kTargetMax);
    auto* sound = GameSoundPlayer::Create<SoundManager>(scene, "SoundManager");
    sound->audioCat = sound->Clip("PW_Cat");
    sound->audioHit = sound->Clip("PW_CatHit");
    sound->audioPinHit = sound->Clip("PW_PinIn");
    c->prefabPin = NewPin;
    BuildPost(scene, c);
    BuildCats(scene, c);
    engine::Text* finger = UiFactory::AddLabel(
        canvas, "Finger", UiPlacement::At({0.5f, 0}, {0, 260}, {1000, 90}), "TAP TO DRIVE A PIN IN", 56);
    LabelBackdrop::Add(finger);
    c->finger = finger->gameObject();
    c->uIChooseSkinPinWood = BuildChooser(canvas);
    ChallengeSceneKit::EndScreens(canvas, game);
    // The game opens its own lose screen on a time-out.
    game->missionTime->uIGameLose = nullptr;
    engine.EndActivationBatch();
}

}  // namespace Challenge::PinWood
