/*
 * Dresses a wall for one sound item, marks it open or closed and plays its collapse. SetUp stores
 * the item and shows the parts its type needs; Check then compares another item with the stored
 * one and sets the collider tag. Collapse turns the collider off, tells the stage to advance and
 * starts the flattening that Update carries on. A new SetUp restores the scale and the collider,
 * so a wall can be used again.
 */
#include "minigames/pets_music/voice_runner/AnimalSoundWall.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/pets_music/voice_runner/AnimalSoundStageControl.h"

namespace Minigame::KirPA {

namespace {
void ShowPart(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

// Hides the optional parts so that SetUp can switch on just those it needs. The number panels
// aren't among them; SetUp hides those itself.
void AnimalSoundWall::ResetState() {
    ShowPart(wallTextDisplay.get(), false);
    ShowPart(panelTextDisplay.get(), false);
    ShowPart(panelImage.get(), false);
    ShowPart(spriteWall.get(), false);
    ShowPart(colorWall.get(), false);
    ShowPart(spriteDisplay.get(), false);
    collapsed_ = false;
    transform()->setLocalScale({1, 1, 1});
}

void AnimalSoundWall::SetUp(const AnimalSoundData& item) {
    for (auto& panel : numberPanels)
        if (panel) panel->SetActive(false);
    targetData_ = item;
    ResetState();
    switch (item.dataType) {
        case SoundDataType::Color:
            if (colorWall) {
                ShowPart(colorWall.get(), true);
                colorWall->color = item.color;
            }
            ShowPart(panelTextDisplay.get(), true);
            if (panelTextDisplay) {
                panelTextDisplay->text = item.id;
                panelTextDisplay->color = item.color;
            }
            break;
        case SoundDataType::Index:
            // An index outside numberPanels shows no panel, but the wall and its text still
            // appear.
            if (item.index >= 0 && static_cast<size_t>(item.index) < numberPanels.size() &&
                numberPanels[static_cast<size_t>(item.index)])
                numberPanels[static_cast<size_t>(item.index)]->SetActive(true);
            ShowPart(colorWall.get(), true);
            if (colorWall) colorWall->color = {0.85f, 0.85f, 0.9f, 1};
            ShowPart(panelTextDisplay.get(), true);
            if (panelTextDisplay) panelTextDisplay->text = item.id;
            break;
        case SoundDataType::Sprite:
            SetSprite(item.sprite, item.color);
            // Both texts get the id, but only the one belonging to the chosen layout can be shown,
            // and only if useId is set.
            SetTextContent(item.id);
            if (item.usePanel) {
                ShowPart(colorWall.get(), true);
                if (colorWall) colorWall->color = {0.85f, 0.85f, 0.9f, 1};
                ShowPart(panelImage.get(), true);
                ShowPart(panelTextDisplay.get(), item.useId);
            } else {
                ShowPart(spriteWall.get(), true);
                ShowPart(spriteDisplay.get(), true);
                ShowPart(wallTextDisplay.get(), item.useId);
            }
            break;
    }
    colliderEnabled = true;
    colliderTag = kClosed;
}

void AnimalSoundWall::Check(const AnimalSoundData* item) {
    // Items match by value, not by pointer, and a null item closes the wall.
    colliderTag = item && *item == targetData_ ? kOpen : kClosed;
}

// The wall's own state is complete before Advance hands control to the stage. Each call advances
// the stage, so one collapse must mean one call.
void AnimalSoundWall::Collapse() {
    collapsed_ = true;
    collapseTime_ = 0.0f;
    colliderEnabled = false;
    if (AnimalSoundStageControl* stage = AnimalSoundStageControl::Instance.get()) stage->Advance();
}

void AnimalSoundWall::Update() {
    if (!collapsed_ || collapseTime_ >= 0.4f) return;
    // The wall breaks: it flattens and widens for a moment.
    collapseTime_ += engine().time().deltaTime;
    // At 0.2 s t is 0.5 and the scale is 1.2 by 0.6. The last frame can carry t past 1; the clamp
    // then holds the height at 0.2, while the width may end slightly above 1.4.
    float t = collapseTime_ / 0.4f;
    transform()->setLocalScale({1.0f + 0.4f * t, 1.0f - 0.8f * (t > 1 ? 1 : t), 1});
}

void AnimalSoundWall::SetSprite(const std::string& sprite, engine::Color tint) {
    engine::SpriteRef s = engine::SpriteLibrary::Load(sprite);
    for (auto* r : {spriteDisplay.get(), panelImage.get()})
        if (r) {
            r->sprite = s;
            r->color = tint;
        }
}

void AnimalSoundWall::SetTextContent(const std::string& text) {
    if (wallTextDisplay) wallTextDisplay->text = text;
    if (panelTextDisplay) panelTextDisplay->text = text;
}

void AnimalSoundWall::SetTextColor(engine::Color color) {
    if (wallTextDisplay) wallTextDisplay->color = color;
    if (panelTextDisplay) panelTextDisplay->color = color;
}

}  // namespace Minigame::KirPA
