/*
 * Counts successes towards a target. Init zeroes the count and draws the target, CheckMissionDone
 * adds one per call, and OnlyCount hides the target and sends later counts to the normal label.
 */
#include "core/kits/MissionCount.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace {
void SetActive(const engine::Ref<engine::Text>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

void MissionCount::Init(bool isCustom) {
    SetActive(txtNumNowNormal, false);
    SetActive(txtNumNowMission, true);
    numNow = 0;
    // Equal or reversed bounds give numMin, so Range is asked only when numMax is the larger.
    numMission = numMax > numMin ? engine().random().Range(numMin, numMax) : numMin;
    if (txtMission) txtMission->setText((isCustom ? "" : "/ ") + std::to_string(numMission));
}

void MissionCount::CheckMissionDone() {
    numNow += 1;
    if (numNow >= numMission && ActionMissionDone) ActionMissionDone();
    const engine::Ref<engine::Text>& label = onlyCount_ ? txtNumNowNormal : txtNumNowMission;
    if (label) label->setText(std::to_string(numNow));
}

void MissionCount::OnlyCount() {
    SetActive(txtMission, false);
    auto previous = ActionMissionDone;
    ActionMissionDone = [previous] {
        if (previous) previous();
    };
    onlyCount_ = true;
}
