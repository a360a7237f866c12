/*
 * Declares the character's spots, faces and hat, along with the state that carries over between
 * frames. The scene builder fills in the positions and hat names; Start then finds the components
 * and the full scale that later taps rely on.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace SpeedTap::SamoLD {

// The character: flips between floor and ceiling on each tap, its face panicking as the walls close in.
class PlayerUpDown : public engine::Component {
public:
    // Indexed by twelfths of wall progress. The last three entries are equal, so the face stays at
    // "6.2" from 10/12 onwards.
    static constexpr std::array<const char*, 13> kSkinNamePlaying = {
        "1.1", "2.1", "2.2", "3.1", "3.2", "4.1", "4.2", "5.1", "5.2", "6.1", "6.2", "6.2", "6.2"};
    static constexpr const char* kWinName = "1.2";
    static constexpr const char* kLoseName = "7.1";

    engine::Vector3 posUp;
    engine::Vector3 posDown;
    engine::Ref<engine::SpriteRenderer> hatSR;
    std::vector<std::string> hatSprites;
    // Starts false, so the character must be placed at posDown for the first tap to move it up.
    bool isAtUp = false;
    engine::Vector3 originalScale{1, 1, 1};
    // Empty until a skin has been applied; a result name here also stops the playing faces.
    std::string currentAnim;
    int currentCharacter = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void TeleportAndAppear();
    void PlayerEmotions();
    void SetEmojiWinAndLost();
    void SetSkin(const std::string& name);
    void SetCharacter();
    void SetNewSkeleton(const engine::SkeletonDataAsset& asset);

private:
    engine::Ref<engine::SkeletonAnimation> skeleton_;
    engine::Ref<engine::TrailRenderer> trail_;
    int changeSub_ = 0;
};

}  // namespace SpeedTap::SamoLD
