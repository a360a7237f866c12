/*
 * Reads a 0-based level from the preferences, shows it one higher and stores the next one. Init
 * comes before SetNextLevel, which counts from levelNow and not from the stored level.
 */
#include "core/utilities/level/LevelControl.h"

#include "engine/core/Engine.h"
#include "engine/core/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

void LevelControl::Init() {
    levelNow = GetLevel();
    if (!levelText) return;
    levelText->gameObject()->SetActive(true);
    levelText->setText("LEVEL " + std::to_string(engine::AddSaturated(levelNow, 1)));
}

int LevelControl::GetLevel() const {
    return engine().prefs().GetCount(LEVEL_KEY, 0);  // 0-based: a negative or huge saved level is clamped
}

void LevelControl::SetNextLevel() {
    // A second call without Init in between stores the same number again, so no level is skipped.
    engine().prefs().SetInt(LEVEL_KEY, engine::AddSaturated(levelNow, 1));
}

void LevelControl::HideLevel() {
    if (levelText) levelText->gameObject()->SetActive(false);
}
