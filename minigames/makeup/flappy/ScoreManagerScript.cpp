/*
 * Shows the static Score on up to three digit labels, redrawing only when it differs from the last
 * value drawn. Places that a shorter number does not need are hidden.
 */
#include "minigames/makeup/flappy/ScoreManagerScript.h"

#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"

namespace Flappy {

void ScoreManagerScript::Start() {
    if (Tens) Tens->gameObject()->SetActive(false);
    if (Hundreds) Hundreds->gameObject()->SetActive(false);
}

void ScoreManagerScript::Show(engine::TextMeshWorld* place, int digit) {
    if (!place) return;
    place->gameObject()->SetActive(true);
    // A digit without an entry in numberSprites leaves the label's earlier text in place.
    if (digit >= 0 && digit < static_cast<int>(numberSprites.size()))
        place->text = numberSprites[static_cast<size_t>(digit)];
}

void ScoreManagerScript::Update() {
    // previousScore starts at -1, so a score of 0 is also drawn on the first Update.
    if (previousScore == Score) return;
    previousScore = Score;
    int score = Score < 0 ? 0 : Score;
    if (score < 10) {
        Show(Units.get(), score);
        if (Tens) Tens->gameObject()->SetActive(false);
        if (Hundreds) Hundreds->gameObject()->SetActive(false);
    } else if (score < 100) {
        Show(Tens.get(), score / 10);
        Show(Units.get(), score % 10);
        if (Hundreds) Hundreds->gameObject()->SetActive(false);
    } else {
        // Three places: a score past 999 shows 999.
        if (score > 999) score = 999;
        // For 347 the places get 347 / 100 = 3, 47 / 10 = 4 and 347 % 10 = 7.
        Show(Hundreds.get(), score / 100);
        Show(Tens.get(), (score % 100) / 10);
        Show(Units.get(), score % 10);
    }
}

}  // namespace Flappy
