#pragma once

#include "engine/anim/SkeletonData.h"
#include "engine/scene/Component.h"
#include "shop/fashion/DataSkinSO.h"
#include "shop/fashion/FashionTypes.h"

namespace engine {
class AnimationState;
class Skeleton;
class SkeletonAnimation;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace Pelican {

class CharacterAnimation;
class CharacterSkinChanger;

enum class SkeletonType { Graphic = 0, Animation = 1 };
enum class LoadSkinType { Equipped = 0, Default = 1, Random = 2, None = 3 };

// One dress-up character on screen: a skeleton of one of two genders, drawn on a canvas or in the world,
// with its skin combiner and animation player. It loads its gender and look by itself when enabled.
class CharacterManager : public engine::Component {
public:
    engine::Ref<engine::Text> txtName;
    Gender gender = Gender::Female;
    SkeletonType skeletonType = SkeletonType::Graphic;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::SkeletonDataAsset femaleSkeletonData, maleSkeletonData;
    engine::Ref<CharacterSkinChanger> skinChanger;
    engine::Ref<CharacterAnimation> characterAnimation;
    bool isLoadGenderOnEnable = true;
    bool isPlayRandomPoseOnEnable = false;
    LoadSkinType loadSkinType = LoadSkinType::Equipped;
    DataSkinRef defaultSkin;

    CharacterSkinChanger* SkinChanger() const { return skinChanger.get(); }
    CharacterAnimation* Animation() const { return characterAnimation.get(); }
    Gender GetGender() const { return gender; }
    engine::Skeleton* Skeleton() const;
    // The skeleton data the character is drawn from (the skeleton itself is built when first needed).
    const engine::SkeletonDataAsset& DataAsset() const;
    engine::AnimationState* AnimationState() const;

    void OnEnable() override;
    void LoadGender();
    void ChangeGender();
    void ChangeGender(Gender newGender, bool isGlobal);
    void ChangeDataAsset();
    void LoadSkin();
    void SetName(const std::string& name);
    void FreezeCharacterGraphic(bool isFreeze);
};

}  // namespace Pelican
