#pragma once

#include <functional>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace Pelican {
struct VideoLevel;
}

// The popup of a minigame locked behind rewarded videos: its icon, the videos still needed and the
// player-level alternative; once enough videos are watched it unlocks the minigame and offers to open it.
class PopUpUnlockLevel : public UICanvas {
public:
    engine::Ref<engine::Button> btnUnlockVideo;
    engine::Ref<engine::Button> btnOpenGame;
    engine::Ref<engine::Button> btnClosePopUp;
    engine::Ref<engine::Image> imgIconLevel;
    engine::Ref<engine::Text> txtLimitLevel;
    engine::Ref<engine::Text> txtVideo;
    engine::Ref<engine::Text> txtVideoBtn;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::SceneObject> objNewUnlock;
    int numChoose = -1;
    int numVideoUnlock = 0;
    int numListLock = 0;
    std::function<void(bool)> actionOpenNewLevel;

    void Init(int numLevel, int numListLock, std::function<void(bool)> actionOpenNewLevel);
    void ResetUI();
    void ChangeUIVideo();
    void ChangeUIDone();
    void OnClickBtnVideo();
    void OnClickBtnOpenGame();
    void OnClickBtnClose();

    void Awake() override;

private:
    // The video-lock entry of numListLock, or null (with a warning) when there is none.
    const Pelican::VideoLevel* Entry() const;
    bool bound_ = false;
};
