#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/hub/StringHelper.h"

namespace engine {
class Button;
}
class SingleLobbyManager;

namespace Pelican::VintorSoccer {

struct DataBoosterConfig {
    bool isPvp = false;
    int turnLifetime = 3;
};

struct D_BoosterConfig {
    std::map<TypeBooster, DataBoosterConfig> dictBoosterConfig;
};

// A booster, unlocked for one use by a rewarded video.
class Booster : public engine::Component {
public:
    bool isActivating = false;
    TypeBooster typeBooster = TypeBooster::CP_BREAK_MAP;
    const D_BoosterConfig* dataBoosterConfig = nullptr;

    bool IsActivating() const { return isActivating; }
    virtual void ActivateBooster() = 0;
    virtual void CheckLifetime() = 0;
    virtual void DeactivateBooster() = 0;
    virtual bool IsActive() const = 0;
};

// The campaign's two removal boosters: the kicker waits, the in-game screen closes and the level takes a
// random obstacle (dynamite) or enemy (red card) away. Nothing happens while the level has none left.
class CampaignRemovalBooster : public Booster {
public:
    void ActivateBooster() override;
    void CheckLifetime() override {}
    void DeactivateBooster() override {}
    bool IsActive() const override { return isActivating; }
};

class DynamiteBooster : public CampaignRemovalBooster {
public:
    DynamiteBooster() { typeBooster = TypeBooster::CP_BREAK_MAP; }
};

class RedCardBooster : public CampaignRemovalBooster {
public:
    RedCardBooster() { typeBooster = TypeBooster::CP_RED_CARD; }
};

// The boosters by kind.
class BoosterManager : public engine::Component {
public:
    static BoosterManager* Instance() { return instance_.get(); }
    std::vector<engine::Ref<Booster>> arrBooster;
    std::vector<engine::Ref<Booster>>& ArrBooster() { return arrBooster; }

    void Awake() override { instance_ = this; }
    void OnDestroy() override;
    void ActivateBooster(TypeBooster type);
    void CheckBooster();

private:
    static inline engine::Ref<BoosterManager> instance_;
};

// A booster button of the campaign screen: a rewarded video, then the booster.
class ButtonBooster : public engine::Component {
public:
    TypeBooster typeBooster = TypeBooster::CP_BREAK_MAP;
    engine::Ref<engine::Button> btnBooster;

    void Start() override;
    void OnClickBtnBooster();
    void CheckIfAvailable(SingleLobbyManager* lobbyManager);
};

}  // namespace Pelican::VintorSoccer
