#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/ui/BackClosable.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Pelican::UI {

// The five-star rating popup; five stars lead to the platform's in-app review. The back button closes it
// as its no-thanks button does.
class PopupRateGame : public Singleton<PopupRateGame>, public BackClosable {
public:
    static SingletonAttribute Attribute() { return {"Popup/PopupRateGame", true}; }
    static constexpr const char* kTypeName = "PopupRateGame";
    static constexpr float kWaitTimeout = 15.0f;

    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Button> btnNoThanks;
    std::vector<engine::Ref<engine::Button>> listBtnStar;
    std::vector<std::string> listSprStar;  // 0 empty, 1 full
    std::vector<engine::Ref<engine::Image>> listImgStar;
    int star = 5;

    bool IsShow() const { return isShow; }
    void OnAwake() override;
    void Start() override;
    void Show();
    void OnClickStar(int index);
    void Confirm();
    void Hide();
    // Closes it without the click, when the minigame that asked for it goes; a review under way finishes.
    void CloseWithMinigame();
    bool IsReviewing() const { return reviewing_; }

    bool IsOpenForBack() const override { return isShow && !reviewing_ && gameObject()->activeInHierarchy(); }
    void CloseOnBack() override { Hide(); }

private:
    void StartReview();
    void EndReview();
    void SetStars(int full);
    bool isShow = false;
    bool reviewing_ = false;
};

}  // namespace Pelican::UI
