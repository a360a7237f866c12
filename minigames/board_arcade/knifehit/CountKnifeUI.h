#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace KnifeHit::SamoLD {

// The knife icons of the stage (one goes out per throw) and the score label.
class CountKnifeUI : public engine::Component {
public:
    std::string onKnife;
    std::string offKnife;
    std::vector<engine::Ref<engine::Image>> knifeImages;
    engine::Ref<engine::Text> textScoreKnife;
    std::vector<engine::Ref<engine::Image>> activeKnives;
    // The knife count the icons were last brought to; -1 after a partial fill.
    int currentKnifeUI = 0;

    void OnEnable() override;
    void OnDisable() override;
    void ActivateKnives(int countKnife, int countKnifeActive);
    void DeactivateKnives();
    void UpdateTextScoreKnife();

private:
    int activeSub_ = 0;
    int updateSub_ = 0;
};

}  // namespace KnifeHit::SamoLD
