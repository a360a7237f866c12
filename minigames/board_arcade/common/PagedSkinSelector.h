#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace BoardArcade {

// A paging chooser of one kind of skin on a menu: arrows through the list, the saved choice shown first. A
// skin the player's progress has reached is taken and saved as soon as it is shown; a locked one is shown
// grey with its threshold, and one marked -1 shows the video button instead, whose reward gives the skin
// for the visit only. A game says what its list is, what counts as progress and how a skin is applied.
class PagedSkinSelector : public engine::Component {
public:
    engine::Ref<engine::Image> skinIcon;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> adsButton;
    int currentSkinIndex = 0;
    std::string skinKey;

    void Awake() override;
    void Start() override;
    void SetUp();
    void NextButton();
    void PreviousButton();
    // The video button: a rewarded video whose reward is OnVideoReward.
    void WatchVideo();
    // The video's reward: the shown skin for this visit, logged as chosen.
    void OnVideoReward();

protected:
    virtual int SkinCount() const = 0;
    virtual std::string IconOf(int index) const = 0;
    // What the skin needs of the player's progress; -1 for a skin opened by video.
    virtual int NeededFor(int index) const = 0;
    virtual int Progress() const = 0;
    // Where the threshold of a locked skin is written.
    virtual engine::Text* UnlockText() const = 0;
    // Makes the shown skin the one the game plays with.
    virtual void Apply() = 0;
    virtual const char* VideoPlacement() const = 0;
    // The content id logged when a skin is chosen by video.
    virtual std::string ChosenContent() const = 0;
};

// Where a pager's pieces stand on its panel: the row of the icon (the arrows either side of it, the unlock
// text and the video button over it), and their sizes.
struct SkinPagerLayout {
    float rowY = 0;
    engine::Vector2 iconSize;
    engine::Vector2 unlockSize;
    int unlockFontSize = 36;
    engine::Vector2 videoSize;
    engine::Color arrowColor;
};

// Builds the pager's icon, arrows, unlock text and video button on `root` for `selector`; returns the
// unlock text, which the game's selector keeps under its own name.
engine::Text* BuildSkinPager(engine::SceneObject* root, PagedSkinSelector* selector,
                             const SkinPagerLayout& at);

}  // namespace BoardArcade
