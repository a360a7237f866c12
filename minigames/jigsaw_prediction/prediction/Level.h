#pragma once

#include <functional>
#include <string>
#include <vector>

#include "minigames/jigsaw_prediction/prediction/PredictionTypes.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace Minigame::Prediction {

class Barrier;
class BlessingFilterControler;
class FlagManager;
class MonthFilterControler;
class Player;
class UiLevel;

// A template: builds a fresh instance under the parent and answers its root component.
template <typename T>
using Template = std::function<T*(engine::Engine&, engine::Transform* parent)>;

// One prediction level: the toy it plays, how the chooser shows it, and the toy's own data.
struct Level {
    TypeFilter typeFilter = TypeFilter::Normal;

    // Chooser.
    std::string iconLevel;
    std::string nameLevel;
    bool unlock = false;  // the level starts locked and must be unlocked
    TypeUnlock typeUnlock = TypeUnlock::Video;
    int ticketCost = 0;
    int videoCost = 1;

    // Ricochet.
    std::string bg;  // empty: the backdrop keeps its sprite, greyed
    Template<FlagManager> flagManager;

    // Bouncing ball.
    ModePoint modePoint = ModePoint::NumberPlus;
    std::string desStr;
    int startPoint = 0;
    int numberPlusPoint = 1;
    int numberSubPoint = 1;
    std::vector<std::string> stringPoint;
    std::vector<std::string> ImagePlayers;
    std::vector<std::string> ImageBarriers;
    std::vector<std::string> ImageListSwap;
    Template<Barrier> barrierRight;
    Template<Barrier> barrierLeft;
    Template<Player> player;
    Template<UiLevel> uiLevel;
    int indexCustomMaterialBounce = 20;
    float valueCustomMaterialBounce = 0.018f;
    int indexCustomMaterialVelocity = 30;
    float valueCustomMaterialVelocity = 0.03f;

    // Blessing cards.
    TypeAnimStartBlessing typeAnimStartBlessing = TypeAnimStartBlessing::Rotat;
    std::string desBlessing;
    Template<BlessingFilterControler> blessingFilterTemplate;
    std::vector<std::string> spritesDefault;
    std::vector<SpriteGroup> listSpritesPredic;

    // Months.
    std::string desMonth;
    std::vector<std::string> spritesMonth;
    Template<MonthFilterControler> monthTemplate;
};

}  // namespace Minigame::Prediction
