/*
 * Keeps the strip of stage marks in step with GameManager. On start, and whenever OnUpdateUI is
 * raised, UpdateLevelUI reduces the current stage to a place in a group of five and redraws marks
 * and caption. The first four places show the whole strip in its layout; the fifth leaves the boss
 * mark alone and animates it. isBoss remembers that this animation has begun, because a thrown
 * knife raises the same event.
 */
#include "minigames/board_arcade/knifehit/LevelUI.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/knifehit/GameManager.h"
#include "minigames/board_arcade/knifehit/ObserverManager.h"

namespace KnifeHit::SamoLD {

namespace {

constexpr int kMarks = 5;
constexpr int kBossMark = 4;
constexpr float kBossX = 250.0f;

void ShowSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* i = image.get()) i->setSprite(engine::SpriteLibrary::Of(i->engine()).Get(sprite));
}

}  // namespace

void LevelImage::SetImageOnLevel() const {
    ShowSprite(imageLevel, onLevel);
}

void LevelImage::SetImageOffLevel() const {
    ShowSprite(imageLevel, offLevel);
}

void LevelUI::Start() {
    UpdateLevelUI();
}

void LevelUI::OnEnable() {
    // The callback holds a Ref and checks it, so an event that arrives after the strip is gone
    // does nothing.
    engine::Ref<LevelUI> self(this);
    updateSub_ = ObserverManager::OnUpdateUI.Subscribe([self] {
        if (LevelUI* l = self.get()) l->UpdateLevelUI();
    });
}

void LevelUI::OnDisable() {
    ObserverManager::OnUpdateUI.Unsubscribe(updateSub_);
}

void LevelUI::UpdateLevelUI() {
    GameManager* gm = GameManager::instance.get();
    // The code below indexes marks 0 to 4 without further checks, so a shorter list ends the
    // update here.
    if (!gm || levelImages.size() < kMarks) return;
    // Stage 7 gives 7 % 5 = 2: marks 0 to 2 are lit, marks 3 and 4 are off.
    currentLevelUI = gm->levelCurrent % kMarks;
    if (currentLevelUI == kBossMark) {
        if (gridLayoutGroup) gridLayoutGroup->setEnabled(false);
        for (int i = 0; i < kMarks; ++i)
            if (engine::Image* image = levelImages[static_cast<size_t>(i)].imageLevel.get())
                image->gameObject()->SetActive(i == kBossMark);
        // Further updates come during the boss stage. Without this flag they would start the
        // sequence again on top of the running one.
        if (!isBoss) {
            isBoss = true;
            AnimateBossState(levelImages[kBossMark]);
            if (textLevelCurrent) {
                textLevelCurrent->setText("Boss State");
                textLevelCurrent->color = engine::Color(1, 0, 0, 1);
            }
        }
        return;
    }
    if (gridLayoutGroup) gridLayoutGroup->setEnabled(true);
    // Clearing the flag lets the next boss stage play its animation again.
    isBoss = false;
    for (int i = 0; i < kMarks; ++i) {
        const LevelImage& mark = levelImages[static_cast<size_t>(i)];
        engine::Image* image = mark.imageLevel.get();
        if (!image) continue;
        image->gameObject()->SetActive(true);
        // Back into the strip's layout after a boss stage, at its own size.
        engine::Tween::KillTarget(image->gameObject());
        image->transform()->setLocalScale({1, 1, 1});
        if (i > currentLevelUI)
            mark.SetImageOffLevel();
        else
            mark.SetImageOnLevel();
    }
    if (textLevelCurrent) {
        // The stored number counts from 0, so 0 is shown as "State 1".
        textLevelCurrent->setText("State " + std::to_string(gm->fakeLevelCurrent + 1));
        textLevelCurrent->color = engine::Color::white();
    }
}

// Moves the mark to kBossX while growing it to bossScale, lights it, waits 0.3 s, then grows it to
// 2. With the default moveDuration this takes 0.5 + 0.3 + 0.5 = 1.3 s.
void LevelUI::AnimateBossState(const LevelImage& image) {
    engine::Image* target = image.imageLevel.get();
    if (!target) return;
    auto* rect = target->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The callback runs after this method has returned, so it captures a copy instead of the
    // reference parameter.
    LevelImage mark = image;
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    sequence.Append(engine::Tweens::DOAnchorPosX(rect, kBossX, moveDuration));
    sequence.Join(engine::Tweens::DOScale(target->transform(), bossScale, moveDuration));
    sequence.AppendCallback([mark] { mark.SetImageOnLevel(); });
    sequence.AppendInterval(0.3f);
    sequence.Append(engine::Tweens::DOScale(target->transform(), 2.0f, moveDuration));
}

}  // namespace KnifeHit::SamoLD
