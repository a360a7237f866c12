#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "hub/avatar/D_Avatars.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The unlock flow shared by the avatar and frame cells of the profile lists: an owned item is equipped by
// a tap; a locked one is bought with stars, unlocked by a rewarded video, or shows why it cannot be had
// yet. The two cell types say which catalogue row they show and which saved flags they use.
class ItemChooseCosmetic : public engine::Component {
public:
    static constexpr const char* kVideoPlacement = "_video_reward_unlock_avatar";
    static constexpr const char* kSpendPosition = "unlock_avater";
    static constexpr const char* kNotEnoughStars = "NOT ENOUGH STAMPS!!!";
    static constexpr const char* kUpcoming = "CAN BE UNLOCKED IN UPCOMING PATCH!";

    engine::Ref<engine::Button> btnChoose;
    engine::Ref<engine::Image> icon;
    // The avatar's background; for a frame, the lock picture.
    engine::Ref<engine::Image> bgIcon;
    engine::Ref<engine::Text> txtPriceStar;
    engine::Ref<engine::SceneObject> videoHolder;
    engine::Ref<engine::SceneObject> lockHolder;
    engine::Ref<engine::SceneObject> chosenHolder;
    engine::Ref<engine::SceneObject> starHolder;
    std::function<void()> OnItemChosen;

    void Start() override { SetUp(); }
    void OnClickBtnChoose();
    // The rewarded video was watched: own and equip the item.
    void OnRewardVideo();

protected:
    struct Row {
        int id = 0;
        TypeAvatarUnlock typeUnlock = TypeAvatarUnlock::STAR;
        int numberOfStar = 1;
        std::string unlockConditionText;
    };
    virtual Row CurrentRow() const = 0;
    virtual bool IsOwned(int id) const = 0;
    virtual void SetOwned(int id) = 0;
    virtual int Equipped() const = 0;
    virtual void Equip(int id) = 0;

    void SetUp();
    // Hides every mark of the cell.
    void HideMarks();
    static void Show(const engine::Ref<engine::SceneObject>& object, bool isOn);

private:
    bool isStarted = false;
};
