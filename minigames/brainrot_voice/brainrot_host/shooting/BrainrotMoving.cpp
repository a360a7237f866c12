/*
 * Picks the movement pattern for each shooting target and runs it frame by frame.
 * SetStrategiesForLevel fills a list of pattern indices, SetStrategy steps through it once per
 * target, and UpdateInPlay moves the object with the pattern chosen last. RemoveStrategy has to
 * come before the draw for another level, because the draw appends to the list and the position in
 * it carries on.
 */
#include "minigames/brainrot_voice/brainrot_host/shooting/BrainrotMoving.h"

#include <algorithm>
#include <set>

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/CrossMovingStrategy.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/SinMovingStrategy.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/SpinMovingStrategy.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/StraightMovingStrategy.h"

namespace Minigame::ValdekJO::BrainrotShooting {

namespace {

template <typename T>
MovingStrategyComponent* Collect(engine::SceneObject* o) {
    T* found = o->GetComponent<T>();
    return found ? found : o->AddComponent<T>();
}

}  // namespace

void BrainrotMoving::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    engine::SceneObject* o = gameObject();
    // This order gives the indices their meaning: GetWeightsForLevel lists its weights the same
    // way, so both must change together.
    movingStrategies = {Collect<HorizontalMovingStrategy>(o), Collect<VerticalMovingStrategy>(o),
                        Collect<CrossMovingStrategy>(o), Collect<SinMovingStrategy>(o),
                        Collect<SpinMovingStrategy>(o)};
}

void BrainrotMoving::SetupSprite(const std::string& sprite) {
    if (engine::SpriteRenderer* r = spriteRenderer.get())
        r->sprite = engine::SpriteLibrary::Of(engine()).Get(sprite);
}

// The spiral's weight climbs from 0 to 5 between levels 3 and 13. Halves round to the even number
// by default: level 4 gives 0.5 and so 0, level 5 gives 1, level 8 gives 2.5 and so 2.
std::vector<int> BrainrotMoving::GetWeightsForLevel(int level) {
    if (level <= 2) return {4, 4, 3, 3, 0};
    float f = std::clamp(static_cast<float>(level - 3) / 10.0f, 0.0f, 1.0f);
    return {4, 4, 3, 3, static_cast<int>(std::nearbyint(5.0f * f))};
}

void BrainrotMoving::SetStrategiesForLevel(int level, int amount) {
    // Level 1 opens with horizontal, vertical and cross in this fixed order; the draws below go in
    // after them.
    if (level == 1) selectedStrategyInLevel = {0, 1, 2};
    std::vector<int> weights = GetWeightsForLevel(level);
    // An index goes in as often as its weight, so an even draw from the bag is a weighted one. Up
    // to level 4 the bag holds 4 + 4 + 3 + 3 = 14 entries.
    std::vector<int> bag;
    for (int i = 0; i < static_cast<int>(weights.size()); ++i)
        for (int k = 0; k < weights[static_cast<size_t>(i)]; ++k) bag.push_back(i);
    if (bag.empty()) return;
    int weighted =
        static_cast<int>(std::count_if(weights.begin(), weights.end(), [](int w) { return w > 0; }));
    // As many distinct patterns as the bag holds (never waiting for one of weight 0); the targets beyond
    // them are drawn by weight with repeats.
    int distinct = std::min({amount, static_cast<int>(movingStrategies.size()), weighted});
    std::set<int> seen;
    engine::Random& random = engine().random();
    while (static_cast<int>(seen.size()) < distinct) {
        int pick = bag[static_cast<size_t>(random.Range(0, static_cast<int>(bag.size())))];
        if (seen.insert(pick).second) selectedStrategyInLevel.push_back(pick);
    }
    // Seven targets on level 5 get the five distinct patterns and two more that may repeat. A
    // count of zero or below adds nothing.
    int needed = amount - static_cast<int>(selectedStrategyInLevel.size());
    for (int i = 0; i < needed; ++i)
        selectedStrategyInLevel.push_back(
            bag[static_cast<size_t>(random.Range(0, static_cast<int>(bag.size())))]);
}

void BrainrotMoving::SetStrategy() {
    // Past the end of the list the target keeps the pattern it already had.
    if (currentStrategyIndex >= static_cast<int>(selectedStrategyInLevel.size())) return;
    movingStrategy = selectedStrategyInLevel[static_cast<size_t>(currentStrategyIndex)];
    if (movingStrategy >= 0 && movingStrategy < static_cast<int>(movingStrategies.size()))
        if (MovingStrategyComponent* s = movingStrategies[static_cast<size_t>(movingStrategy)].get())
            s->ResetPosition();
    ++currentStrategyIndex;
}

void BrainrotMoving::UpdateInPlay() {
    if (movingStrategy >= 0 && movingStrategy < static_cast<int>(movingStrategies.size()))
        if (MovingStrategyComponent* s = movingStrategies[static_cast<size_t>(movingStrategy)].get())
            s->Moving();
}

void BrainrotMoving::RemoveStrategy() {
    selectedStrategyInLevel.clear();
    currentStrategyIndex = 0;
    movingStrategy = -1;
}

}  // namespace Minigame::ValdekJO::BrainrotShooting
