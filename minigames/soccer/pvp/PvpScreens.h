#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "minigames/soccer/hub/StringHelper.h"
#include "minigames/soccer/pvp/HealthBar.h"
#include "minigames/soccer/pvp/PvpGameplayManager.h"

namespace engine {
class Button;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace Pelican::VintorSoccer {

// The aiming read-out: power and angle of the aim held, and of the last kick ("NONE" before one).
class UiPlayerInfo : public UICanvas {
public:
    engine::Ref<engine::Text> txtPower, txtAngle, txtLastPower, txtLastAngle;
    void DisplayInfo(int power, int angle, int lastPower, int lastAngle);
    static std::string Value(int v, const char* unit);
};

class Baller_SkinChanger;

// The versus screen of the lobby: both names and both looks, the rival's with its drawn hair and colour.
class UiPvpLobby : public UICanvas {
public:
    engine::Ref<Baller_SkinChanger> playerSkinChanger, enemySkinChanger;
    engine::Ref<engine::Text> playerName, enemyName;
    bool isShowing = false;

    void Show(bool isShown, bool isShowAni) override;
    bool GetIsShow() const { return isShowing; }
    void SetIsShow(bool on) { isShowing = on; }
};

// The match bar: the names, a goal ball per goal of each side and the home button. Its two health bars
// are not moved by the match.
class UiPvpIngame : public UICanvas {
public:
    engine::Ref<HealthBar> playerHealthBar, enemyHealthBar;
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Text> playerName, enemyName;
    std::array<engine::SpriteRef, 2> arrSpriteBall;
    std::vector<engine::Ref<engine::Image>> arrBallScorePlayer, arrBallScoreEnemy;

    engine::Button* BtnSetting() const { return btnSetting.get(); }
    HealthBar* PlayerHealthBar() const { return playerHealthBar.get(); }
    HealthBar* EnemyHealthBar() const { return enemyHealthBar.get(); }
    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    void Init();
    void UpdateScore();
    void ToggleBtnHome(bool on);
    void OnClickBtnSetting();
};

// The match clock.
class UiPvpTimer : public UICanvas {
public:
    engine::Ref<engine::Text> timer;
    void UpdateTimerDisplay(float seconds);
    static std::string Format(float seconds);
};

// A side's turn badge: the side's character, which plays its ready animation while the badge shows and
// its idle one once it goes, and the turn's countdown.
class UiPvpTurn : public UICanvas {
public:
    std::string idle = "idle";
    std::string ready = "ready";

    void Show(bool isShown, bool isShowAni) override;
    void DisplayTimer(float seconds);
    // The preview's look: the side's character as it plays.
    virtual void RefreshLook() {}
    virtual engine::SkeletonGraphic* Preview() const = 0;
    virtual engine::Text* Timer() const = 0;

private:
    engine::TweenHandle readyPulse_;
};

class UiPlayerTurn : public UiPvpTurn {
public:
    engine::Ref<engine::SkeletonGraphic> player;
    engine::Ref<Baller_SkinChanger> playerLook;
    engine::Ref<engine::Text> playerTimer;
    void RefreshLook() override;
    engine::SkeletonGraphic* Preview() const override { return player.get(); }
    engine::Text* Timer() const override { return playerTimer.get(); }
};

class UiEnemyTurn : public UiPvpTurn {
public:
    engine::Ref<engine::SkeletonGraphic> enemy;
    engine::Ref<Baller_SkinChanger> enemyLook;
    engine::Ref<engine::Text> enemyTimer;
    void RefreshLook() override;
    engine::SkeletonGraphic* Preview() const override { return enemy.get(); }
    engine::Text* Timer() const override { return enemyTimer.get(); }
};

// The hair-change button of the booster panel: its preview shows the hair the next video grants, and
// every showing of the panel moves on to the next name of a shuffled list.
class ButtonChangeHairPvp : public engine::Component {
public:
    engine::Ref<engine::Button> btnChangeHar;
    engine::Ref<Baller_SkinChanger> skeletonGraphic;  // the preview of the offered hair
    std::vector<std::string> arrHairName;
    std::string charName = "char/char";
    std::string currentHair;
    int currentIndex = 0;
    bool isAwaked = false;

    void Awake() override;
    void Start() override;
    void Refresh();
    void ChangeIcon();
    void OnClickBtnChange();
    void OnRewardVideo();
    void ApplyToPlayer();

private:
    void Shuffle();
};

// The booster panel of the player's turn: the two match boosters for a video each, and the hair change.
class UiPvpBooster : public UICanvas {
public:
    struct PvpButtonBooster {
        TypeBooster typeBooster = TypeBooster::PVP_GROW_SIZE;
        engine::Ref<engine::Button> btnBooster;
    };
    engine::Ref<ButtonChangeHairPvp> btnChangeHair;
    std::vector<PvpButtonBooster> arrBtnBooster;

    ButtonChangeHairPvp* BtnChangeHair() const { return btnChangeHair.get(); }
    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    void Refresh();
    void OnClickBtnBooster(TypeBooster type);
    void OnRewardVideoBooster(TypeBooster type);
};

}  // namespace Pelican::VintorSoccer
