/*
 * Drives one character's skeleton, in either its canvas or its world form, and passes looks and
 * poses on to the skin changer and the animation player. Enabling runs in a fixed order: slot
 * records, gender with its skeleton data, optional random poses, then the look chosen by
 * loadSkinType. The gender picks the skeleton data, and the skin lists come from that data, so a
 * gender change has to swap the data before the skin changer is set up again.
 */
#include "shop/fashion/CharacterManager.h"

#include <exception>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "shop/fashion/CharacterAnimation.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/PlayerDataManagerFashion.h"

namespace Pelican {

using engine::Log;

engine::Skeleton* CharacterManager::Skeleton() const {
    if (skeletonType == SkeletonType::Graphic) return skeletonGraphic ? skeletonGraphic->skeleton() : nullptr;
    return skeletonAnimation ? skeletonAnimation->skeleton() : nullptr;
}

// Returns a reference, so the empty asset is a static that outlives the call when the renderer is
// missing.
const engine::SkeletonDataAsset& CharacterManager::DataAsset() const {
    static const engine::SkeletonDataAsset none;
    if (skeletonType == SkeletonType::Graphic)
        return skeletonGraphic ? skeletonGraphic->skeletonDataAsset : none;
    return skeletonAnimation ? skeletonAnimation->skeletonDataAsset : none;
}

engine::AnimationState* CharacterManager::AnimationState() const {
    if (skeletonType == SkeletonType::Graphic) return skeletonGraphic ? skeletonGraphic->state() : nullptr;
    return skeletonAnimation ? skeletonAnimation->state() : nullptr;
}

// Init runs here even when the gender is not loaded, because LoadSkin needs the slot records.
// ChangeGender runs it again, since the records made first list the skins of the previous data.
void CharacterManager::OnEnable() {
    if (skinChanger) skinChanger->Init();
    if (isLoadGenderOnEnable) {
        LoadGender();
        ChangeGender();
    }
    if (isPlayRandomPoseOnEnable && characterAnimation) characterAnimation->PlayLoopRandomPoseAnim();
    LoadSkin();
}

void CharacterManager::LoadGender() {
    if (PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance()) gender = data->GetGender();
}

void CharacterManager::ChangeGender() {
    ChangeDataAsset();
    if (skinChanger) {
        skinChanger->Init();
        skinChanger->LoadEquipSkin();
    }
}

// A global change is stored and read back, while a local one touches just this character. The
// field is set to newGender in both cases, so the change also works without saved data.
void CharacterManager::ChangeGender(Gender newGender, bool isGlobal) {
    if (isGlobal) {
        if (PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance()) data->SetGender(newGender);
        LoadGender();
    }
    gender = newGender;
    ChangeGender();
}

// A missing renderer is thrown and caught inside this method, so it ends as a log entry and
// ChangeGender still goes on to set up the skins.
void CharacterManager::ChangeDataAsset() {
    try {
        engine::SkeletonDataAsset data = gender == Gender::Male ? maleSkeletonData : femaleSkeletonData;
        if (skeletonType == SkeletonType::Graphic) {
            if (!skeletonGraphic) throw std::runtime_error("skeletonGraphic is null");
            skeletonGraphic->skeletonDataAsset = data;
            skeletonGraphic->Initialize(true);
        } else {
            if (!skeletonAnimation) throw std::runtime_error("skeletonAnimation is null");
            skeletonAnimation->skeletonDataAsset = data;
            skeletonAnimation->Initialize(true);
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("Failed to change SkeletonDataAsset: ") + e.what());
    }
}

void CharacterManager::LoadSkin() {
    if (!skinChanger) return;
    switch (loadSkinType) {
        case LoadSkinType::Equipped:
            skinChanger->LoadEquipSkin();
            break;
        case LoadSkinType::Default: {
            if (!defaultSkin) {
                Log::Error("Failed to load default skin: defaultSkin is null");
                break;
            }
            auto outfit = defaultSkin->GetSkins(gender);
            // The outfit goes on without colours, and the two hair colours are then recorded from
            // the same default skin.
            skinChanger->EquipSkin(&outfit, nullptr, false);
            skinChanger->SetSkinColor(TypeSkinFashion::hair_back,
                                      defaultSkin->GetHairColor(gender, TypeSkinFashion::hair_back));
            skinChanger->SetSkinColor(TypeSkinFashion::hair_front,
                                      defaultSkin->GetHairColor(gender, TypeSkinFashion::hair_front));
            break;
        }
        case LoadSkinType::Random:
            skinChanger->RandomSkin();
            skinChanger->RandomHairColor(false);
            break;
        case LoadSkinType::None:
            break;
        // Reached when the field holds a number outside the enum, such as 7; the current look then
        // stays.
        default:
            Log::Error("Failed to load skin: " + std::to_string(static_cast<int>(loadSkinType)) +
                       " not found");
    }
}

void CharacterManager::SetName(const std::string& name) {
    if (txtName) txtName->setText(name);
}

// Works on the canvas form alone: a time scale of 0 holds the current frame and 1 resumes normal
// speed.
void CharacterManager::FreezeCharacterGraphic(bool isFreeze) {
    if (!skeletonGraphic) {
        Log::Error("Failed to feeze skeleton graphic: the value of skeletonGraphic is null");
        return;
    }
    skeletonGraphic->timeScale = isFreeze ? 0.0f : 1.0f;
}

}  // namespace Pelican
