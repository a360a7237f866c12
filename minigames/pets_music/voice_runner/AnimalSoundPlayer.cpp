/*
 * Moves the road under the runner, finds contacts by distance along y, and shows the selected item
 * on the runner. Each frame first moves the road, or pushes it back after a bump, then updates the
 * camera and last checks contacts, so these see the new positions. A closed wall starts the push,
 * an open one collapses, and the finish reports the win to the stage. The stage drives the display
 * through SwitchDisplay and SwitchDefault.
 */
#include "minigames/pets_music/voice_runner/AnimalSoundPlayer.h"

#include <cmath>

#include "core/kits/CameraFollow.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/pets_music/voice_runner/AnimalSoundStageControl.h"
#include "minigames/pets_music/voice_runner/AnimalSoundWall.h"
#include "minigames/pets_music/voice_runner/ExtraMaterialManager.h"

namespace Minigame::KirPA {

void AnimalSoundRoad::UpdateInGame() {
    engine::Vector3 p = transform()->localPosition();
    p.y -= kSpeed * engine().time().deltaTime;
    transform()->setLocalPosition(p);
}

void AnimalSoundPlayer::UpdateInGame() {
    const float dt = engine().time().deltaTime;
    if (dazed && road) {
        // Pushed back: the road runs away from the runner for half a second.
        float part = (dt < pushLeft_ ? dt : pushLeft_) / kPushSeconds;
        // The share is cut to the time left, so the shares of a push add up to 1 and the road
        // moves back 7 units in all, whatever the frame rate. A frame of 0.1 s is a share of 0.2:
        // 1.4 units of road and 0.4 of camera.
        pushLeft_ -= dt;
        engine::Vector3 p = road->transform()->localPosition();
        p.y += kPushBack * part;
        road->transform()->setLocalPosition(p);
        // Meanwhile the camera, no longer following, jolts on towards the wall at an even pace.
        if (cameraFollow) {
            engine::Transform* cam = cameraFollow->transform();
            engine::Vector3 c = cam->position();
            cam->setPosition({c.x, c.y + kCameraLurch * part, c.z});
        }
        if (pushLeft_ <= 0.0f) {
            dazed = false;
            if (cameraFollow) cameraFollow->isFollow = true;
        }
    } else if (!finished && road) {
        road->UpdateInGame();
    }
    if (cameraFollow) {
        cameraFollow->UpdateInGame();
        // Following again, the camera eases back to its place behind the runner.
        if (cameraFollow->isFollow && cameraRestKnown_) {
            engine::Transform* cam = cameraFollow->transform();
            engine::Vector3 c = cam->position();
            // Each frame closes a part of the remaining gap, 6% for a frame of 0.02 s. The clamp
            // makes a very long frame land on the rest place instead of shooting past it.
            float t = engine::Mathf::Clamp01(dt * 3.0f);
            cam->setPosition({c.x, c.y + (cameraRest_ - c.y) * t, c.z});
        }
    }
    CheckContacts();
}

void AnimalSoundPlayer::CheckContacts() {
    AnimalSoundStageControl* stage = AnimalSoundStageControl::Instance.get();
    if (!stage) return;
    // The track runs along y, so despite its name z holds the runner's y position.
    const float z = transform()->position().y;
    for (auto& wall : stage->walls) {
        if (!wall || !wall->gameObject()->activeInHierarchy()) continue;
        float d = std::fabs(wall->transform()->position().y - z);
        bool inside = wall->colliderEnabled && d <= AnimalSoundWall::kHalfDepth + kReach;
        if (!inside) {
            // Leaving the wall, or its collider being switched off, forgets the touch, so a later
            // approach counts as a new contact.
            touching_.erase(wall.get());
            continue;
        }
        // The insert succeeds only on the first frame of a touch, which keeps one bump from being
        // reported again in every frame that follows.
        if (touching_.insert(wall.get()).second) OnContact(wall->colliderTag, wall.get());
    }
    // The finish has no wall pointer to remember, so the runner's own address stands for it. It is
    // not erased here, so the finish is reported once.
    if (stage->boxFinish && stage->boxFinish->activeInHierarchy() &&
        stage->boxFinish->transform()->position().y - z <= kReach && touching_.insert(this).second)
        OnContact("Finish", nullptr);
}

void AnimalSoundPlayer::OnContact(const std::string& tag, AnimalSoundWall* wall) {
    // Contacts during a push are ignored, so a push cannot be restarted before it has run out.
    if (dazed) return;
    if (tag == AnimalSoundWall::kClosed) {
        dazed = true;
        pushLeft_ = kPushSeconds;
        ++bumps_;
        if (cameraFollow) {
            // The rest place is taken at the first bump only. A later bump may catch the camera
            // still easing back, and storing that position would shift its place for good.
            if (!cameraRestKnown_) cameraRest_ = cameraFollow->transform()->position().y;
            cameraRestKnown_ = true;
            cameraFollow->isFollow = false;
        }
    } else if (tag == AnimalSoundWall::kOpen && wall) {
        wall->Collapse();
    } else if (tag == "Finish") {
        WinGame();
    }
}

void AnimalSoundPlayer::WinGame() {
    if (finished) return;
    finished = true;
    if (AnimalSoundStageControl* stage = AnimalSoundStageControl::Instance.get()) stage->WinGame();
}

void AnimalSoundPlayer::ResetDisplay() {
    for (auto& panel : numberPanels)
        if (panel) panel->SetActive(false);
    for (auto* r : {colorRing.get(), spriteDisplay.get(), centerImageDisplay.get()})
        if (r) r->gameObject()->SetActive(false);
    if (wheel) wheel->SetActive(false);
    if (itemLabel) itemLabel->text.clear();
}

void AnimalSoundPlayer::SetSprite(const std::string& sprite, engine::Color tint) {
    engine::SpriteRef s = engine::SpriteLibrary::Load(sprite);
    // Both pictures get the sprite; which of them is visible was already decided in Show.
    for (auto* r : {spriteDisplay.get(), centerImageDisplay.get()})
        if (r) {
            r->sprite = s;
            r->color = tint;
        }
}

// Hides everything, then turns on the parts for the item's type. With asDefault the item decides
// only the kind of display, and the content is neutral: default colour, default sprite or panel 0.
void AnimalSoundPlayer::Show(const AnimalSoundData& item, bool asDefault) {
    ResetDisplay();
    switch (item.dataType) {
        case SoundDataType::Color: {
            if (!colorRing) break;
            colorRing->gameObject()->SetActive(true);
            engine::Color c = asDefault ? defaultColor : item.color;
            colorRing->sharedMaterial =
                ExtraMaterialManager::Instance(engine()).GetColorMat(ringMaterial, c, "_BaseColor");
            colorRing->color = c;
            break;
        }
        case SoundDataType::Index: {
            // Panels are indexed by the number itself, with panel 0 as the neutral one, so the
            // number 3 needs a fourth entry. A negative index also shows panel 0, and one past the
            // end shows none.
            size_t n = asDefault ? 0 : static_cast<size_t>(item.index < 0 ? 0 : item.index);
            if (n < numberPanels.size() && numberPanels[n]) numberPanels[n]->SetActive(true);
            break;
        }
        case SoundDataType::Sprite:
            if (item.usePanel) {
                if (wheel) wheel->SetActive(true);
                if (centerImageDisplay) centerImageDisplay->gameObject()->SetActive(true);
            } else if (spriteDisplay) {
                spriteDisplay->gameObject()->SetActive(true);
            }
            if (asDefault)
                SetSprite(defaultSprite, defaultColor);
            else
                SetSprite(item.sprite, item.color);
            break;
    }
    // Numbers are read from their panel, and the neutral look names no item, so in both cases the
    // label stays cleared.
    if (itemLabel && !asDefault && item.dataType != SoundDataType::Index) itemLabel->text = item.id;
}

void AnimalSoundPlayer::SwitchDisplay(const AnimalSoundData& item) {
    Show(item, false);
}

void AnimalSoundPlayer::SwitchDefault(const AnimalSoundData& item) {
    Show(item, true);
}

}  // namespace Minigame::KirPA
