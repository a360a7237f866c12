/*
 * Carries one bridge from growth to the verdict on its landing. SetScaleY eases height_ toward a
 * wanted length, and ApplyHeight passes that length on to the sprite, the end marker and the
 * collider. Fall swaps the single sprite for note tiles and rotates the whole object, while
 * GetTypeBridgeFall compares the tip with the edges of the target platform. The verdict is worked
 * out from the foot and height_, not from the rotated parts, and Setup puts everything back for
 * another round.
 */
#include "minigames/scream_chicken/stickbridge/SBridge_Bridge.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/scream_chicken/stickbridge/SBridge_ItemInstrument.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelManager.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Note.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Platform.h"

namespace Quillo::Minigame::StickBridge {
namespace {
std::string Fixed2(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}
}  // namespace

void SBridge_Bridge::Start() {
    Setup();
}

void SBridge_Bridge::Setup() {
    height_ = 0.0f;
    ApplyHeight();
    transform()->setLocalEulerAngles({0, 0, 0});
    ToggleCollider(true);
    if (bridgeVisual) bridgeVisual->gameObject()->SetActive(true);
    for (auto& note : arrNotes)
        if (note) engine().Destroy(note->gameObject());
    arrNotes.clear();
}

void SBridge_Bridge::Initialize(const std::string& visual) {
    instrumentVisual = visual;
    // An empty name clears the sprite. The name is also kept, because CreateNotes hands it to each
    // tile.
    if (bridgeVisual) bridgeVisual->sprite = visual.empty() ? nullptr : engine::SpriteLibrary::Load(visual);
}

void SBridge_Bridge::SetScaleY(float value) {
    // Covers a share of the remaining distance per call: at 0.02 s a frame t is 0.2, so a bridge
    // growing from 0 toward 5 reaches 1, then 1.8. The clamp keeps a frame longer than 0.1 s from
    // overshooting.
    float t = std::clamp(engine().time().deltaTime * 10.0f, 0.0f, 1.0f);
    height_ += (value - height_) * t;
    ApplyHeight();
}

void SBridge_Bridge::ApplyHeight() {
    float w = bridgeBaseValue.x;
    if (bridgeVisual) {
        bridgeVisual->setSize({w, height_});
        // Half the height keeps the bottom at the foot as the bridge grows. Half the width puts
        // the sprite wholly right of the pivot, so after the turn of -90 degrees it lies below the
        // pivot and its upper side is level with the platform top.
        bridgeVisual->transform()->setLocalPosition({w * 0.5f, height_ * 0.5f, 0});
    }
    if (endPoint) endPoint->transform()->setLocalPosition({0, height_, 0});
    if (collider2D) {
        // A box needs some height for the physics shape; a standing bridge of length 0 gets a sliver.
        collider2D->setSize({w, std::max(height_, 0.01f)});
        collider2D->setOffset({w * 0.5f, height_ * 0.5f});
    }
}

void SBridge_Bridge::ToggleCollider(bool on) {
    if (collider2D) collider2D->setEnabled(on);
}

void SBridge_Bridge::CreateNotes() {
    const float tile = bridgeBaseValue.y;
    // A height of 1.0 with tiles of 0.41 gives n = 2: whole tiles at 0 and 0.41, then a last one
    // of 1.0 - 0.82 = 0.18. The loop includes n, so even a bridge shorter than one tile gets a
    // piece.
    int n = static_cast<int>(height_ / tile);
    engine::Vector3 base = transform()->position();
    for (int i = 0; i <= n; ++i) {
        engine::SceneObject* obj =
            engine().CreateObject(std::string("Note").append(std::to_string(i)), transform());
        // Tiles are stacked along world y, which is right only while the bridge is upright.
        obj->transform()->setPosition({base.x, base.y + tile * static_cast<float>(i), base.z});
        engine::SceneObject* visual = obj->CreateChild("Visual");
        auto* sprite = visual->AddComponent<engine::SpriteRenderer>();
        sprite->drawMode = engine::SpriteDrawMode::Tiled;
        sprite->sortingOrder = 4;
        auto* note = obj->AddComponent<SBridge_Note>();
        note->visualNote = sprite;
        note->width = bridgeBaseValue.x;
        bool last = i == n;
        // The leftover piece is marked apart from the whole tiles, with false and the index -1.
        note->SetupNote(instrumentVisual, !last, last ? -1 : i);
        note->SetYTileSize(last ? height_ - tile * static_cast<float>(n) : tile);
        arrNotes.push_back(note);
    }
}

void SBridge_Bridge::Fall(std::function<void()> onFallComplete) {
    // Must come before the rotation starts; as children of the bridge the tiles then turn with it.
    CreateNotes();
    if (bridgeVisual) bridgeVisual->gameObject()->SetActive(false);
    engine::Tweens::DOLocalRotate(transform(), fallRot, 0.5f)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([done = std::move(onFallComplete)] {
            if (done) done();
        });
}

float SBridge_Bridge::TipX() const {
    // With fallRot at -90 about z, local up becomes world right, so the length adds straight to x
    // and the tip is known before the tween ends.
    return transform()->position().x + height_;
}

engine::Vector3 SBridge_Bridge::GetJumpPoint(float playerBodySize) const {
    engine::Vector3 p = transform()->position();
    return {TipX() - playerBodySize * 0.5f, p.y, p.z};
}

engine::Vector3 SBridge_Bridge::GetFallPoint(float playerBodySize) const {
    engine::Vector3 p = transform()->position();
    return {TipX() + playerBodySize * 0.5f, p.y, p.z};
}

TypeBridgeFall SBridge_Bridge::GetTypeBridgeFall(SBridge_Platform* targetPlatform, float playerBodySize,
                                                 float almostOffset, bool& isHitItem,
                                                 bool& isOutOfLastPlatform) const {
    // Cleared first, so that the early returns below leave both results false.
    isHitItem = false;
    isOutOfLastPlatform = false;
    float foot = transform()->position().x;
    float tip = TipX();
    engine::Log::Info(
        std::string("BRIDGE START AT ").append(Fixed2(foot)).append(" AND END AT ").append(Fixed2(tip)));
    if (!targetPlatform) return TypeBridgeFall::FAILED;
    float near = targetPlatform->startPoint ? targetPlatform->startPoint->transform()->position().x : 0.0f;
    float far = targetPlatform->endPoint ? targetPlatform->endPoint->transform()->position().x : 0.0f;
    // Past the far edge counts as a landing only outside endless mode and when CheckEndgame
    // accepts this platform. The pick-up is not tested on this path.
    if (tip > far) {
        SBridge_LevelManager* manager = SBridge_LevelManager::Instance;
        bool finish = manager && !manager->IsEndless() && manager->CheckEndgame(targetPlatform);
        if (!finish) return TypeBridgeFall::FAILED;
        isOutOfLastPlatform = true;
        return TypeBridgeFall::SUCCESS;
    }
    // With near at 3, a body of 1 and an almostOffset of 0.2 the limit is 3 - 0.5 - 0.2 = 2.3, so
    // a tip at 2.4 is ALMOST and one at 2.2 is FAILED. A tip exactly on either edge is a SUCCESS.
    if (tip < near)
        return tip >= near - playerBodySize * 0.5f - almostOffset ? TypeBridgeFall::ALMOST
                                                                  : TypeBridgeFall::FAILED;
    SBridge_ItemInstrument* item = targetPlatform->itemInstrument.get();
    // Only a lower bound is needed, as the tip is already known to be no further than the far
    // edge.
    if (targetPlatform->HasItem() && item && !item->IsFly() && tip >= item->GetMinRange()) isHitItem = true;
    return TypeBridgeFall::SUCCESS;
}

}  // namespace Quillo::Minigame::StickBridge
