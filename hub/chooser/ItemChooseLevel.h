#pragma once

#include <string>

#include "core/LevelName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Pelican {

// One tile of the hub's minigame list: a minigame (name, icon, badges, favourite heart, video lock) or an
// advertisement spot. Its tap opens the unlock popup of a locked minigame or launches the minigame.
class ItemChooseLevel : public engine::Component {
public:
    static constexpr double kNoti15Min = 2400.0;
    static constexpr double kNotiDailyChallenge = 259200.0;
    static constexpr double kNoti1Day = 86400.0;
    static constexpr double kNoti7Day = 604800.0;

    engine::Ref<engine::Button> btnChoose;
    engine::Ref<engine::Button> btnHeart;
    engine::Ref<engine::Image> iconBtn;
    engine::Ref<engine::Text> txtNameGame;
    bool isVideo = false;
    int numChoose = 0;
    int numBtn = 0;
    int numListLock = 0;
    engine::Ref<engine::SceneObject> objHot;
    engine::Ref<engine::SceneObject> objNew;
    engine::Ref<engine::SceneObject> objVideo;
    engine::Ref<engine::SceneObject> objAdsNative;
    engine::Ref<engine::SceneObject> objAdsNative2;

    // Builds a tile's objects under `parent` (the hub's tile layout) and answers the tile.
    static ItemChooseLevel* Create(engine::SceneObject* parent, const char* name);
    // The name a filled tile takes from its data ("Tile_LVL_TIC_TAC_TOE"; an advertisement slot is
    // kAdSpotName), so that a recycled tile is found by what it shows.
    static std::string NameOf(LEVEL_NAME level);
    static constexpr const char* kAdSpotName = "Tile_AD_SPOT";

    // Binds the tile's two buttons (its creation step, once the fields are set).
    void Bind();
    void Init(int numBtn);
    // The same, for a caller that already knows whether the player has no ads (a row fills two tiles).
    void Init(int numBtn, bool noAds);
    void OnClickChangeLevel();
    void CallBackChooseLvl(bool isShowAds);
    void SendNoti();
    void OnClickBtnHeart();

private:
    bool bound_ = false;
    int iconLevel_ = -1;  // the minigame whose icon the tile shows (-1: none yet)
    int nameLevel_ = -1;  // the minigame the tile is named after (-1: none, or the advertisement spot)
};

}  // namespace Pelican
