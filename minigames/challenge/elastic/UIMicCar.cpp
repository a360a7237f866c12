/*
 * Shows the voice volume as a bar and switches up to three hint objects. Missing hint objects are
 * skipped.
 */
#include "minigames/challenge/elastic/UIMicCar.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/challenge/elastic/ElasticVoice.h"

namespace Challenge::Elastic {

namespace {
void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void UIMicCar::SetFill(float fill) {
    // Stored before the image is tested, so Fill() is right even without a bar.
    fill_ = std::clamp(fill, 0.0f, 1.0f);
    if (!imgMic) return;
    imgMic->setFillAmount(fill_);
    // The renderer draws whole images: the bar's width stands for the fill.
    if (auto* rect = imgMic->gameObject()->GetComponent<engine::RectTransform>()) {
        engine::Vector2 size = rect->sizeDelta();
        rect->setSizeDelta({barWidth * fill_, size.y});
    }
}

void UIMicCar::FillImageMic(float volume) {
    // A volume of 3 out of 6 fills half, 200 of the default width of 400.
    SetFill(volume / ElasticVoice::kMaxVolume);
}

void UIMicCar::TurnOnTut() {
    Show(objTut1, true);
}

void UIMicCar::TurnOnTut3() {
    Show(objTut3, true);
}

void UIMicCar::EndTut() {
    Show(objTut1, false);
    Show(objTut2, false);
    Show(objTut3, false);
}

void UIMicCar::ChangeTut2() {
    // On level 0 the second hint replaces the first. On later levels the first contact shows hints
    // 1 and 3, and the next one hides them all.
    if (level == 0) {
        Show(objTut1, false);
        Show(objTut2, true);
        return;
    }
    if (!isTouchBoxTut) {
        isTouchBoxTut = true;
        Show(objTut1, true);
        Show(objTut3, true);
        return;
    }
    EndTut();
}

}  // namespace Challenge::Elastic
