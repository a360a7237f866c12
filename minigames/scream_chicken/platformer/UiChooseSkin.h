#pragma once

#include <string>
#include <vector>

#include "core/data/D_SkinInfoScreamChicken.h"
#include "core/data/TypeSkin.h"
#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

class PlatformLevelManager;
class PlayerSkinChanger;

// One offer of the skin chooser.
class ItemChooseSkin : public engine::Component {
public:
    TypeSkin typeSkin = TypeSkin::ORIGINAL;
    engine::Ref<engine::Button> btnChoose;
    engine::Ref<engine::SceneObject> iconVideo;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::SceneObject> amountHolder;
    engine::Ref<engine::Text> txtAmount;
    engine::Ref<engine::Text> txtName;

    void ToggleAmount(bool isOn, int amount);
    void ChangeIcon(const std::string& sprite);
    void SetSkin(TypeSkin skin, const D_SkinInfoScreamChicken* data);
    void ToggleVideo(bool isOn);
};

// Before a level: two skins (and sometimes a trial slot) to play this one level with. Owned or untried
// skins are free, a tried and still locked one costs a rewarded video; the choice is worn for this level
// only. Beginners (player level 1 to 3) see prioritised and unseen skins first and get a trial after two
// closes; later the trial slot offers skins the player holds blind-bag tickets for.
class UiChooseSkin : public UICanvas {
public:
    static constexpr const char* kNotChooseKey = "_Number_Of_Not_Choose_Skin_ScreamChicken_";
    static constexpr const char* kLastVideo1 = "_screamChcken_last_video_skin_1_";
    static constexpr const char* kLastVideo2 = "_screamChcken_last_video_skin_2_";
    static constexpr const char* kLastFree1 = "_screamChcken_last_freeShown_skin_1_";
    static constexpr const char* kLastFree2 = "_screamChcken_last_freeShown_skin_2_";

    bool ClosesOnBack() const override { return false; }
    engine::Ref<PlayerSkinChanger> skinChanger;
    const D_SkinInfoScreamChicken* dataSkin = nullptr;
    engine::Ref<engine::Button> btnClose;
    std::vector<engine::Ref<ItemChooseSkin>> arrItems;
    int levelsToShowTrial = 2;
    bool isTrialByAmount = false;
    bool isTrial = false;
    bool isBlindBagAvailable = false;
    engine::Ref<PlatformLevelManager> levelManager;
    std::vector<TypeSkin> listSkins;
    std::vector<TypeSkin> listSkinPriotize;
    TypeSkin trialSkin = TypeSkin::NONE;
    bool isClicked = false;

    void Init(PlatformLevelManager* manager);
    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    void OnClickBtnChoose(TypeSkin skin);
    void OnClickClose();
    int GetNotChooseSkinCounter() const;
    void SetNotChooseSkinCounter(int value);
    void IncreaseNotChooseSkinCounter() { SetNotChooseSkinCounter(GetNotChooseSkinCounter() + 1); }

private:
    void BuildOffers();
    void OffersBlindBag(TypeSkin excluded);
    void OffersBeginner(std::vector<TypeSkin> pool);
    void OffersGeneric();
    void PlaceOffers(TypeSkin first, TypeSkin second);
    void Apply(TypeSkin skin);
    void GiveControl();
    TypeSkin Pick(std::vector<TypeSkin>& from, bool remove);
    std::vector<TypeSkin> WithoutLastPair(std::vector<TypeSkin> list) const;
};

}  // namespace Quillo::Minigame::HoriEndless
