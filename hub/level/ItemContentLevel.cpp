/*
 * Draws one node of the road in two steps. DisplayRewards stores the level, resets the node and
 * shows its rewards; CalculateCurrentLevel then fills the segment and places the bubble. Nodes are
 * reused between refreshes, so what an earlier level left visible has to be cleared.
 */
#include "hub/level/ItemContentLevel.h"

#include "core/data/DataLevel.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/avatar/D_Avatars.h"
#include "hub/level/ItemDisplayReward.h"
#include "hub/level/RewardTexts.h"

namespace Quillo::Minigame::UserLevel {

void ItemContentLevel::DisplayRewards(int levelValue, bool isMoreThanLevel, int typeNodeBorder,
                                      bool isReceived, const std::vector<DataLevelReward>& rewards) {
    level = levelValue;
    // Levels are stored from 0 and shown from 1, so stored level 3 reads "4".
    if (txtLevel) txtLevel->setText(std::to_string(levelValue + 1));
    // A border type outside the sprite list leaves the current border in place.
    if (imgNodeBorder && typeNodeBorder >= 0 && static_cast<size_t>(typeNodeBorder) < arrSpriteBorder.size())
        imgNodeBorder->setSprite(
            engine::SpriteLibrary::Load(arrSpriteBorder[static_cast<size_t>(typeNodeBorder)]));
    if (imgNodeYellow) imgNodeYellow->SetActive(!isMoreThanLevel);
    // The last node has border type 0 and no segment after it, so its bar is hidden.
    if (xpBar) xpBar->SetActive(typeNodeBorder != 0);
    if (xpFill) xpFill->setFillAmount(0.0f);
    // Both holders go off before the kind is examined, since a case below turns on at most one of
    // them.
    if (newGameHolder) newGameHolder->SetActive(false);
    if (newAvaHolder) newAvaHolder->SetActive(false);
    if (!rewards.empty()) {
        const DataLevelReward& first = rewards.front();
        switch (first.typeLevelReward) {
            case TypeLevelReward::AVATAR:
                if (newAvaHolder) newAvaHolder->SetActive(true);
                // The loop runs over the picture slots, not the rewards: with two rewards and
                // three slots the third is hidden, and rewards beyond the last slot are not drawn.
                for (size_t i = 0; i < arrItemsDisplayRewards.size(); ++i) {
                    if (!arrItemsDisplayRewards[i]) continue;
                    bool shown = i < rewards.size();
                    arrItemsDisplayRewards[i]->gameObject()->SetActive(shown);
                    if (shown && dataAvatar)
                        arrItemsDisplayRewards[i]->Display(dataAvatar->GetIcon(rewards[i].Id),
                                                           dataAvatar->GetBackground(rewards[i].Id));
                }
                break;
            // Only the first entry is drawn for a minigame, and likewise for a feature.
            case TypeLevelReward::MINIGAME:
                if (newGameHolder) newGameHolder->SetActive(true);
                if (iconNewGame)
                    iconNewGame->setSprite(
                        engine::SpriteLibrary::Load(GameIcon(dataTexture, first.typeMinigame)));
                if (txtNameGame)
                    txtNameGame->setText(NewGameText(30, GameName(dataTexture, first.typeMinigame)));
                break;
            // A card level shows neither holder.
            case TypeLevelReward::CARD:
                break;
            case TypeLevelReward::FEATURES:
                if (newGameHolder) newGameHolder->SetActive(true);
                if (iconNewGame) iconNewGame->setSprite(engine::SpriteLibrary::Load(first.featureIcon));
                if (txtNameGame) txtNameGame->setText(NewFeatureText(30, first.featureName));
                break;
        }
    }
    if (unlockedObject) unlockedObject->SetActive(isReceived);
}

void ItemContentLevel::CalculateCurrentLevel(bool isAboveLevel, bool isUnderLevel, int current,
                                             int levelDif) {
    // Draws a segment the player is not inside: full if the next node is reached, empty if this
    // node is not yet passed. Standing exactly on the node counts as not passed. The gap test also
    // keeps the division below from dividing by zero.
    if (isAboveLevel || isUnderLevel || levelDif <= 0) {
        // A player beyond the last node (no next node, gap 0) sees that node reached and no bubble.
        if (xpFill) xpFill->setFillAmount(isAboveLevel ? 1.0f : 0.0f);
        if (currentLevelBubble) currentLevelBubble->gameObject()->SetActive(false);
        return;
    }
    // The casts keep the fraction. From level 3 with a gap of 3, a player at 4 gives 1/3. As
    // ContentLevel calls it, the ratio lies strictly between 0 and 1 here.
    float ratio = static_cast<float>(current - level) / static_cast<float>(levelDif);
    if (xpFill) xpFill->setFillAmount(ratio);
    if (!currentLevelBubble) return;
    currentLevelBubble->gameObject()->SetActive(true);
    if (currentLevel) currentLevel->setText(std::to_string(current + 1));
    if (barStartPoint && barEndPoint) {
        float startY = barStartPoint->anchoredPosition().y;
        float endY = barEndPoint->anchoredPosition().y;
        // Only the height moves, by the same ratio as the fill: between y 0 and y 90, a ratio of
        // 1/3 puts the bubble at 30.
        currentLevelBubble->setAnchoredPosition(
            {currentLevelBubble->anchoredPosition().x, startY + (endY - startY) * ratio});
    }
}

}  // namespace Quillo::Minigame::UserLevel
