/*
 * Builds the toys in code. RegisterSprites fills the engine's sprite library, and each template
 * function returns a closure that makes a new object tree under the given parent and hands back
 * its main component. The closures hold their settings by value, so they can run later and more
 * than once. Sprites are looked up by name while a tree is built, so RegisterSprites has to run
 * before the closures do. Obj, Draw and Label do the repeated work of placing an object and giving
 * it a picture or text.
 */
#include "minigames/jigsaw_prediction/prediction/PredictionTemplates.h"

#include <string>

#include "core/kits/SceneKit.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "minigames/jigsaw_prediction/prediction/AnimBlessing.h"
#include "minigames/jigsaw_prediction/prediction/Barrier.h"
#include "minigames/jigsaw_prediction/prediction/BlessingFilterControler.h"
#include "minigames/jigsaw_prediction/prediction/MonthFilterControler.h"
#include "minigames/jigsaw_prediction/prediction/Player.h"
#include "minigames/jigsaw_prediction/prediction/PlayerRicochet.h"
#include "minigames/jigsaw_prediction/prediction/UiLevel.h"

namespace Minigame::Prediction::PredictionTemplates {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

const Color kInk{0.12f, 0.1f, 0.2f, 1};
const Color kWhite{1, 1, 1, 1};

// The position is relative to the parent, so a child moves and scales with it; the offsets below
// are all meant that way.
SceneObject* Obj(engine::Engine& e, const std::string& name, engine::Transform* parent, Vector3 local) {
    SceneObject* o = e.CreateObject(name, parent);
    o->transform()->setLocalPosition(local);
    return o;
}

// An empty name adds a renderer without a picture, for the places whose sprite is only known
// later, such as a flag or a month's slot. A higher order draws in front.
engine::SpriteRenderer* Draw(SceneObject* o, const std::string& sprite, int order) {
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    if (!sprite.empty()) renderer->sprite = engine::SpriteLibrary::Of(o->engine()).Get(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

engine::TextMeshWorld* Label(SceneObject* o, const std::string& text, float size, Color color, int order) {
    auto* label = o->AddComponent<engine::TextMeshWorld>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->sortingOrder = order;
    return label;
}

// Gives siblings distinct names: Numbered("Card", 2) returns "Card2".
std::string Numbered(const char* word, int i) {
    std::string name = word;
    name.append(std::to_string(i));
    return name;
}

// The bouncing ball's material is shared by every ball, as one physics material asset would be.
const std::shared_ptr<engine::PhysicsMaterial2D>& BallMaterial() {
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid and a change to the material reaches every ball built by Ball.
    static const std::shared_ptr<engine::PhysicsMaterial2D> material =
        engine::PhysicsMaterial2D::Create(0.4f, 1.0f, "PredictionBall");
    return material;
}

}  // namespace

// Several sizes here repeat numbers used by the templates. The bar's 4 by 0.35 is the box in
// BarrierTemplate, and the balls' 0.5 and 0.6 are twice the radii 0.25 and 0.3. Change both
// together, or the contact no longer matches the picture.
void RegisterSprites(engine::Engine& e) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(e);
    // Larger than the 9 by 16 view, so a centred backdrop leaves one unit to spare on every side.
    SceneKit::UnitSprite(library, "Prediction_Sky", {11, 18}, kWhite);
    SceneKit::UnitSprite(library, "Prediction_Ball", {0.5f, 0.5f}, Color(1.0f, 0.45f, 0.3f, 1));
    SceneKit::UnitSprite(library, "Prediction_Bar", {4.0f, 0.35f}, Color(0.3f, 0.35f, 0.85f, 1));
    SceneKit::UnitSprite(library, "Prediction_BarSoft", {4.0f, 0.35f}, Color(0.85f, 0.35f, 0.6f, 1));
    SceneKit::UnitSprite(library, "Prediction_Peg_round", {0.9f, 0.9f}, Color(0.4f, 0.4f, 0.5f, 1));
    SceneKit::UnitSprite(library, "Prediction_Cup", {2.4f, 1.2f}, Color(1.0f, 0.8f, 0.2f, 1));
    // One unit square, so that the scale WallBox sets is also the drawn size of the wall.
    SceneKit::UnitSprite(library, "Prediction_Wall", {1, 1}, Color(0.3f, 0.3f, 0.4f, 1));
    SceneKit::UnitSprite(library, "Prediction_CardCover_star", {2.3f, 3.2f}, Color(0.35f, 0.2f, 0.6f, 1));
    SceneKit::UnitSprite(library, "Prediction_CardFace", {2.3f, 3.2f}, Color(0.95f, 0.92f, 0.85f, 1));
    SceneKit::UnitSprite(library, "Prediction_Halo", {2.9f, 2.9f}, Color(1.0f, 0.9f, 0.4f, 0.5f));
    SceneKit::UnitSprite(library, "Prediction_Glow", {2.7f, 3.6f}, Color(1.0f, 0.95f, 0.5f, 0.45f));
    SceneKit::UnitSprite(library, "Prediction_MonthDot", {0.8f, 0.8f}, kWhite);
    SceneKit::UnitSprite(library, "Prediction_Marker_arrow", {0.6f, 0.6f}, Color(1.0f, 0.85f, 0.2f, 1));
    // As long as the marker's way in Months, from -4.125 to 4.125.
    SceneKit::UnitSprite(library, "Prediction_Track", {8.25f, 0.12f}, Color(1, 1, 1, 0.6f));
    SceneKit::UnitSprite(library, "Prediction_CrystalBall", {1.6f, 1.6f}, Color(0.6f, 0.8f, 1.0f, 1));
    SceneKit::UnitSprite(library, "Prediction_RicochetBall", {0.6f, 0.6f}, Color(0.95f, 0.3f, 0.3f, 1));
    SceneKit::UnitSprite(library, "Prediction_Aim_arrow", {1.6f, 0.5f}, Color(1, 1, 1, 0.85f));
    SceneKit::UnitSprite(library, "Prediction_Booster_plus", {1.0f, 0.3f}, Color(0.2f, 0.9f, 0.4f, 1));
    SceneKit::UnitSprite(library, "Prediction_Prompt", {8.0f, 1.2f}, Color(0.15f, 0.15f, 0.3f, 0.85f));
    SceneKit::UnitSprite(library, "Prediction_Hand_arrow_up", {0.9f, 0.9f}, kWhite);
}

// The ball is moved by physics alone in a world without pull: the body carries no gravity, and the
// component gets direct references to its body and renderer.
Template<Player> Ball(const std::string& sprite) {
    return [sprite](engine::Engine& e, engine::Transform* parent) {
        SceneObject* o = Obj(e, "Ball", parent, {0, 0, 0});
        o->setTag("Player");
        auto* body = o->AddComponent<engine::Rigidbody2D>();
        body->setGravityScale(0);
        // Hits change the ball's course but don't spin its picture.
        body->setFreezeRotation(true);
        // Contacts are swept along the path, so a fast ball doesn't skip through a bar 0.35 thick
        // between two physics steps.
        body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        body->setSharedMaterial(BallMaterial());
        o->AddComponent<engine::CircleCollider2D>()->setRadius(0.25f);
        auto* ball = o->AddComponent<Player>();
        ball->rb = body;
        ball->imagePlayer = Draw(o, sprite, 6);
        return ball;
    };
}

// Left and right are mirror images: the left bar is turned by -25 degrees and belongs at x -2.25,
// the right one by 25 degrees at x 2.25. The name and the tag follow the side as well.
Template<Barrier> BarrierTemplate(bool left, int animType, const std::string& sprite) {
    return [left, animType, sprite](engine::Engine& e, engine::Transform* parent) {
        SceneObject* o = Obj(e, left ? "BarrierLeft" : "BarrierRight", parent, {0, 0, 0});
        o->setTag(left ? "BarrierLeft" : "BarrierRight");
        o->transform()->setEulerAngles({0, 0, left ? -25.0f : 25.0f});
        o->AddComponent<engine::BoxCollider2D>()->setSize({4.0f, 0.35f});
        auto* barrier = o->AddComponent<Barrier>();
        // The number is cast without a check, so the caller has to pass a value that the enum
        // defines.
        barrier->barrierAnimType = static_cast<Barrier::BarrierAnimType>(animType);
        // The object itself is built at its parent's origin; this only records the spot meant for
        // it.
        barrier->positionInstantiate = {left ? -2.25f : 2.25f, 1.5f, 0};
        barrier->imageBarrier = Draw(o, sprite, 4);
        return barrier;
    };
}

// The look decides which parts exist. Number has the value label alone, Word has the value with a
// picture below it at y -6.2, and Picture puts the picture at -4.3 in the value's place with its
// word underneath. References to parts that aren't built stay empty, so users of UiLevel must test
// them.
Template<UiLevel> TextTemplate(BallLook look) {
    return [look](engine::Engine& e, engine::Transform* parent) {
        SceneObject* o = Obj(e, "UiLevel", parent, {0, 0, 0});
        auto* text = o->AddComponent<UiLevel>();
        text->desText3D = Label(Obj(e, "DesText", o->transform(), {0, 4.6f, 0}), "", 42, kInk, 20);
        if (look != BallLook::Picture)
            text->pointText3D = Label(Obj(e, "PointText", o->transform(), {0, -4.0f, 0}), "", 110, kInk, 20);
        if (look != BallLook::Number) {
            SceneObject* picture =
                Obj(e, "ImgSwap", o->transform(), {0, look == BallLook::Picture ? -4.3f : -6.2f, 0});
            text->imgSwap = Draw(picture, "", 20);
            if (look == BallLook::Picture)
                text->imgWord = Label(Obj(e, "ImgWord", o->transform(), {0, -6.1f, 0}), "", 60, kInk, 21);
        }
        return text;
    };
}

// Builds a row of cards and fills the toy's lists in one loop, so entry i of each filled list
// belongs to card i. The cover list stays empty without covers, and the list of halo animations
// without halos; code that indexes them has to respect the layout.
Template<BlessingFilterControler> Blessing(CardLayout layout) {
    return [layout](engine::Engine& e, engine::Transform* parent) {
        SceneObject* root = Obj(e, "BlessingFilter", parent, {0, 0, 0});
        auto* toy = root->AddComponent<BlessingFilterControler>();
        toy->_position = {0, 0.3f, 0};
        toy->isSlideOneByOne = layout.slideOneByOne;
        toy->isSwapImage = layout.swapImage;
        toy->_des = Label(Obj(e, "Des", root->transform(), {0, 4.6f, 0}), "", 44, kWhite, 20);
        SceneObject* prompt = Obj(e, "TapToPlay", root->transform(), {0, -4.6f, 0});
        Label(prompt, "TAP TO PLAY", 60, Color(1.0f, 0.9f, 0.4f, 1), 20);
        // Built hidden; the toy keeps the transform so that the prompt can be switched on when a
        // tap is expected.
        prompt->SetActive(false);
        toy->textTapToPlay = prompt->transform();
        const int n = layout.cards;
        // More than three cards stand closer and are scaled to 0.85. Four then reach 3.15 + 0.98 =
        // 4.13 units from the centre, inside the view's half width of 4.5; a fifth at this gap
        // would stick out.
        const float gap = n > 3 ? 2.1f : 2.7f;
        for (int i = 0; i < n; ++i) {
            // Centres the row on x 0: three cards stand at -2.7, 0 and 2.7, four at -3.15, -1.05,
            // 1.05 and 3.15.
            float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * gap;
            // A fuller row zigzags, even cards 0.9 up and odd ones 0.9 down; up to three cards
            // stay level.
            float y = n > 3 ? (i % 2 == 0 ? 0.9f : -0.9f) : 0.0f;
            // Cards start below the view, whose lower edge is at -8: with a height of 3.2, even a
            // full-size card's top is only at -10.4.
            SceneObject* card = Obj(e, Numbered("Card", i), root->transform(), {x, -12.0f, 0});
            if (n > 3) card->transform()->setLocalScale({0.85f, 0.85f, 1});
            // The draw orders stack the card: halo and glow at 7 show around its edges, the face
            // is at 8 and the cover at 9 hides it.
            auto* face = Draw(Obj(e, "Face", card->transform(), {0, 0, 0}), "Prediction_CardFace", 8);
            // Cards that shuffle without turning over show their faces from the start: no cover.
            if (layout.covers) {
                SceneObject* back = Obj(e, "Back", card->transform(), {0, 0, 0});
                Draw(back, "Prediction_CardCover_star", 9);
                toy->listAnimBackCard.emplace_back(back);
            }
            toy->filterBlessingsTransform.emplace_back(card->transform());
            toy->filterBlessings.emplace_back(face);
            toy->faceWords.emplace_back(
                Label(Obj(e, "Word", card->transform(), {0, -1.2f, 0}), "", 34, kInk, 9));
            // Start and goal of the card's entry, in the root's local space. They share x, so card
            // 0 of three rises straight from (-2.7, -12) to (-2.7, 0).
            toy->initPositionBeforeMove.push_back({x, -12.0f, 0});
            toy->intiPositionAfterMove.push_back({x, y, 0});
            if (layout.halo) {
                // Hung under the card, so that the glow travels and scales with it.
                SceneObject* haloRoot = Obj(e, "AnimBlessing", card->transform(), {0, 0, 0});
                auto* anim = haloRoot->AddComponent<AnimBlessing>();
                anim->anim2 = Draw(Obj(e, "Halo", haloRoot->transform(), {0, 0, 0}), "Prediction_Halo", 7);
                anim->anim1 = Draw(Obj(e, "Glow", haloRoot->transform(), {0, 0, 0}), "Prediction_Glow", 7);
                anim->image = face;
                toy->animBlessing.emplace_back(anim);
            }
        }
        return toy;
    };
}

// Lays out twelve months in three columns and four rows, each a dot with a slot for its prediction
// to the right, and under them the track with its marker and the crystal ball. The three month
// lists share one index, 0 for January.
Template<MonthFilterControler> Months() {
    return [](engine::Engine& e, engine::Transform* parent) {
        static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        SceneObject* root = Obj(e, "MonthFilter", parent, {0, 0, 0});
        auto* toy = root->AddComponent<MonthFilterControler>();
        toy->des = Label(Obj(e, "Des", root->transform(), {0, 5.5f, 0}), "", 44, kWhite, 20);
        for (int i = 0; i < 12; ++i) {
            // The remainder picks the column and the whole-number division below picks the row.
            // August, i = 7, is column 1 of row 2: x = -3.4 + 3.0 = -0.4 and y = 4.3 - 4.3 = 0.
            float x = -3.4f + 3.0f * static_cast<float>(i % 3);
            float y = 4.3f - 2.15f * static_cast<float>(i / 3);
            SceneObject* dot = Obj(e, Numbered("Month", i), root->transform(), {x, y, 0});
            toy->circleMonths.emplace_back(Draw(dot, "Prediction_MonthDot", 8));
            Label(Obj(e, "Name", dot->transform(), {0, 0, 0}), kMonths[i], 26, kWhite, 9);
            SceneObject* slot = Obj(e, Numbered("Predic", i), root->transform(), {x + 1.3f, y, 0});
            slot->transform()->setLocalScale({0.75f, 0.75f, 1});
            toy->predicMonths.emplace_back(Draw(slot, "", 8));
            // A child of the root and not of the slot, so the slot's 0.75 scale doesn't shrink the
            // word or its offset.
            toy->predicWords.emplace_back(
                Label(Obj(e, "Word", root->transform(), {x + 1.3f, y - 0.85f, 0}), "", 24, kWhite, 9));
        }
        Draw(Obj(e, "Track", root->transform(), {0, -4.3f, 0}), "Prediction_Track", 6);
        // Starts at the track's left end, the same point as positionInit; the two have to stay
        // equal or the marker jumps when it sets off.
        SceneObject* marker = Obj(e, "Marker", root->transform(), {-4.125f, -4.3f, 0});
        Draw(marker, "Prediction_Marker_arrow", 7);
        toy->monthMoveTransform = marker->transform();
        toy->positionInit = {-4.125f, -4.3f, 0};
        toy->positionEnd = {4.125f, -4.3f, 0};
        toy->speed = 2.0f;
        SceneObject* ball = Obj(e, "CrystalBall", root->transform(), {0, -5.9f, 0});
        ball->transform()->setLocalScale({0.85f, 0.85f, 1});
        Draw(ball, "Prediction_CrystalBall", 7);
        toy->player = ball->transform();
        SceneObject* prompt = Obj(e, "TapToPlay", root->transform(), {0, -7.2f, 0});
        Label(prompt, "TAP TO PLAY", 56, Color(1.0f, 0.9f, 0.4f, 1), 20);
        prompt->SetActive(false);
        toy->textTapToPlay = prompt->transform();
        return toy;
    };
}

namespace {

// The tag doubles as the object's name. The collider is one unit square and the scale stretches it
// to size, so size is given in the parent's units. A trigger reports the ball without deflecting
// it.
SceneObject* WallBox(engine::Engine& e, engine::Transform* parent, const char* tag, Vector2 at, Vector2 size,
                     const std::string& sprite, bool trigger) {
    SceneObject* o = Obj(e, tag, parent, {at.x, at.y, 0});
    o->setTag(tag);
    o->transform()->setLocalScale({size.x, size.y, 1});
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize({1, 1});
    box->setIsTrigger(trigger);
    Draw(o, sprite, 3);
    return o;
}

// Adds a new system under the parent at each call and returns it unplayed, so the caller has to
// start it. The rate is zero, so all particles come from the single burst.
engine::ParticleSystem* ImpactFx(engine::Transform* parent) {
    SceneObject* o = parent->gameObject()->CreateChild("FxImpact");
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->looping = false;
    ps->playOnAwake = false;
    ps->duration = 0.25f;
    ps->startLifetime = 0.3f;
    ps->startSpeed = 3.0f;
    ps->startSize = 0.15f;
    ps->startColor = Color(1.0f, 0.95f, 0.6f, 1);
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts.push_back({0.0f, 8, 1, 0.01f});
    return ps;
}

// The shards of a broken flag: one burst in the flag's colours.
engine::ParticleSystem* BreakFx(engine::Transform* parent) {
    // Same pattern as ImpactFx, but drawn at order 12, in front of the flags, the ball and the
    // prompt.
    SceneObject* o = parent->gameObject()->CreateChild("FxBreak");
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->looping = false;
    ps->playOnAwake = false;
    ps->duration = 0.3f;
    ps->startLifetime = 0.6f;
    ps->startSpeed = 4.0f;
    ps->startSize = 0.22f;
    ps->startColor = Color(1.0f, 0.45f, 0.35f, 1);
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts.push_back({0.0f, 14, 1, 0.01f});
    ps->sortingOrder = 12;
    return ps;
}

}  // namespace

// Builds the arena, then the ball, and ties both to one FlagManager. The closure owns the flag
// list and copies it into each manager, so instances don't share it and the caller's list may go
// away.
Template<FlagManager> Ricochet(std::vector<Flag> flags, FlagManager::TypeInstiate layout,
                               const std::string& question) {
    return [flags, layout, question](engine::Engine& e, engine::Transform* parent) {
        SceneObject* root = Obj(e, "Ricochet", parent, {0, 0, 0});
        auto* manager = root->AddComponent<FlagManager>();
        manager->flags = flags;
        manager->typeInstiate = layout;
        engine::Transform* t = root->transform();
        // The arena: sounding walls all round and two speed pads.
        WallBox(e, t, "VatChan", {0, 5.0f}, {8.6f, 0.3f}, "Prediction_Wall", false);
        WallBox(e, t, "VatChan", {0, -4.6f}, {8.6f, 0.3f}, "Prediction_Wall", false);
        // The side walls run from y -4.75 to 5.15, exactly the outer edges of the bottom and top
        // walls, so the corners have no gap. The inner field is 8 wide, from x -4 to 4.
        WallBox(e, t, "VatChan", {-4.15f, 0.2f}, {0.3f, 9.9f}, "Prediction_Wall", false);
        WallBox(e, t, "VatChan", {4.15f, 0.2f}, {0.3f, 9.9f}, "Prediction_Wall", false);
        // Pads are triggers, so the ball runs over them. Both carry the same tag, the right one
        // too; the tag says what they are and not which side they are on.
        WallBox(e, t, "BarrierLeft", {-2.6f, -3.0f}, {1.0f, 0.3f}, "Prediction_Booster_plus", true);
        WallBox(e, t, "BarrierLeft", {2.6f, -3.0f}, {1.0f, 0.3f}, "Prediction_Booster_plus", true);
        SceneObject* center = Obj(e, "CenterFlag", t, {0, 0.6f, 0});
        manager->centerFlag = center->transform();
        // flagPref is stored in the manager and runs after this function has returned, so it keeps
        // a pointer to the engine, which must outlive the manager.
        engine::Engine* ep = &e;
        // Makes one blank flag: the picture and name are left empty for whoever calls it to fill
        // in.
        manager->flagPref = [ep](engine::Transform* under) {
            SceneObject* o = Obj(*ep, "Flag", under, {0, 0, 0});
            auto* flag = o->AddComponent<NationalFlag>();
            flag->imageFlag = Draw(o, "", 5);
            flag->fxBreak = BreakFx;
            flag->nameLabel = Label(Obj(*ep, "Name", o->transform(), {0, -0.6f, 0}), "", 24, kWhite, 6);
            auto* trigger = o->AddComponent<engine::CircleCollider2D>();
            trigger->setRadius(0.45f);
            // The ball passes through a flag and is reported, where a solid collider would bounce
            // it off.
            trigger->setIsTrigger(true);
            return flag;
        };
        SceneObject* prompt = Obj(e, "ImageDes", t, {0, 6.4f, 0});
        manager->imageDes = Draw(prompt, "Prediction_Prompt", 10);
        Label(Obj(e, "Question", prompt->transform(), {0, 0, 0}), question, 44, kWhite, 11);
        // An empty object that only marks a spot above the top wall, as does the one after it.
        manager->cupWinTransform = Obj(e, "CupWin", t, {-1.6f, 6.9f, 0})->transform();
        manager->flagWinTransform = Obj(e, "FlagWin", t, {1.3f, 6.9f, 0})->transform();
        SceneObject* tut = Obj(e, "Tutorial", t, {0, -6.2f, 0});
        Label(tut, "PULL BACK AND LET GO", 44, kWhite, 20);
        tut->SetActive(false);
        manager->tutorialObj = tut;

        // Rests just clear of the floor: its lowest point is -3.8 - 0.3 = -4.1, and the bottom
        // wall's inner face is at -4.45.
        SceneObject* ballObj = Obj(e, "RicochetBall", t, {0, -3.8f, 0});
        ballObj->setTag("Player");
        auto* body = ballObj->AddComponent<engine::Rigidbody2D>();
        body->setGravityScale(0);
        body->setFreezeRotation(true);
        body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        // A separate material for each arena, with 0 where BallMaterial has 0.4, so changes to one
        // toy's ball leave the other's alone.
        body->setSharedMaterial(engine::PhysicsMaterial2D::Create(0.0f, 1.0f));
        ballObj->AddComponent<engine::CircleCollider2D>()->setRadius(0.3f);
        Draw(ballObj, "Prediction_RicochetBall", 6);
        // A child of the arena and not of the ball: it starts at the same point but doesn't follow
        // the ball by itself.
        SceneObject* aim = Obj(e, "Aim", t, {0, -3.8f, 0});
        Draw(aim, "Prediction_Aim_arrow", 5);
        aim->SetActive(false);
        auto* ball = ballObj->AddComponent<PlayerRicochet>();
        ball->rb = body;
        ball->aimObject = aim;
        ball->flagManager = manager;
        ball->fxImpact = ImpactFx;
        // Closes the two-way link between manager and ball, possible only now that both exist.
        manager->player = ball;
        return manager;
    };
}

}  // namespace Minigame::Prediction::PredictionTemplates
