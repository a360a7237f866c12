/*
 * Builds pieces and merge flashes in code instead of loading them from prefabs. MakeFruit
 * assembles the root with physics, a face with its label, an aim line and a selection ring, then
 * hands these parts to the FruitCircle that controls them. MakeFlash makes a short-lived effect
 * that cleans itself up.
 */
#include "minigames/brainrot_voice/merge/FruitFactory.h"

#include "core/kits/SceneKit.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/brainrot_voice/merge/FruitCircle.h"

namespace Minigame::MergeBrainrot {

namespace {}  // namespace

FruitCircle* MakeFruit(engine::Engine& engine, const FruitTemplate& data, engine::Transform* parent,
                       engine::Vector3 position, engine::Quaternion rotation) {
    engine::SceneObject* root =
        engine.CreateObject("Piece_" + std::to_string(static_cast<int>(data.type)), parent);
    root->setTag(FruitCircle::kTag);
    root->transform()->setPosition(position);
    root->transform()->setRotation(rotation);
    // The same offset goes to the piece below, whose UpdateScale sets the root to it once the
    // scale has reached 1.
    root->transform()->setLocalScale({data.offset, data.offset, data.offset});

    engine::SceneObject* face = engine.CreateObject("Face", root->transform());
    engine::SpriteRenderer* sprite =
        SceneKit::Draw(face, data.faces.empty() ? std::string() : data.faces.front(), 5);
    // The label hangs under the face, so hiding pointFruit during a selection hides the text as
    // well.
    engine::SceneObject* label = engine.CreateObject("Label", face->transform());
    label->transform()->setLocalPosition({0, 0, -0.01f});
    auto* text = label->AddComponent<engine::TextMeshWorld>();
    text->text = data.label;
    // Later types get larger text: a type value of 3 gives 30 + 12 = 42.
    text->fontSize = 30.0f + 4.0f * static_cast<float>(data.type);
    text->characterSize = 0.1f;
    text->color = engine::Color(0.1f, 0.08f, 0.15f, 1.0f);
    text->sortingOrder = 6;

    engine::SceneObject* line = engine.CreateObject("Line", root->transform());
    line->transform()->setLocalPosition({0, -6.0f, 0});
    SceneKit::Draw(line, "MergeAimLine", 1);
    // Line and selection ring start hidden; FruitCircle shows them while aiming or choosing.
    line->SetActive(false);

    engine::SceneObject* select = engine.CreateObject("Select", root->transform());
    SceneKit::Draw(select, "MergeSelect_Round", 4)
        ->transform()
        ->setLocalScale({data.radius * 2.4f, data.radius * 2.4f, 1.0f});
    select->SetActive(false);

    auto* body = root->AddComponent<engine::Rigidbody2D>();
    // Without gravity the piece hangs at its position until Release sets the game's gravity scale.
    body->setGravityScale(0.0f);
    // Continuous detection keeps a fast falling piece from passing through thin colliders between
    // two physics steps.
    body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* collider = root->AddComponent<engine::CircleCollider2D>();
    collider->setRadius(data.radius);

    // The references are filled in only after the component is added; FruitCircle::Awake uses none
    // of them. The state keeps its default, Ready, so a caller that wants a falling piece has to
    // release it.
    auto* piece = root->AddComponent<FruitCircle>();
    piece->offset = data.offset;
    piece->rgBody = body;
    piece->circleCol = collider;
    piece->spriteFruit = sprite;
    piece->spriteFruits = data.faces;
    piece->fruitType = data.type;
    piece->fruitScore = data.fruitScore;
    piece->limit_x = data.limitX;
    piece->objLine = line;
    piece->objSelect = select;
    piece->pointFruit = face;
    return piece;
}

// Grows to 1.4 times the given scale while fading out. The returned object is scheduled for
// destruction, so callers must not hold on to the raw pointer.
engine::SceneObject* MakeFlash(engine::Engine& engine, const std::string& sprite, engine::Transform* parent,
                               engine::Vector3 position, float scale) {
    engine::SceneObject* flash = engine.CreateObject("MergeFx", parent);
    flash->transform()->setPosition(position);
    flash->transform()->setLocalScale({scale, scale, 1.0f});
    engine::SpriteRenderer* renderer = SceneKit::Draw(flash, sprite, 8);
    engine::Tweens::DOScale(flash->transform(), engine::Vector3{scale * 1.4f, scale * 1.4f, 1.0f}, 0.4f);
    engine::Tweens::DOFade(renderer, 0.0f, 0.4f);
    // The delay is slightly longer than the 0.4 s tweens, so both can finish before their target
    // is destroyed.
    engine.Destroy(flash, 0.45f);
    return flash;
}

}  // namespace Minigame::MergeBrainrot
