/*
 * Shows a level's question, value and picture on objects it doesn't own. SetDesAndPoint hands them
 * over and has to come first; until then the text and picture setters do nothing. It doesn't set
 * imageWord, which must be assigned before it if the first picture is to get its word.
 */
#include "minigames/jigsaw_prediction/prediction/UIPoint.h"

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/jigsaw_prediction/prediction/GameManager.h"
#include "minigames/jigsaw_prediction/prediction/Level.h"

namespace Minigame::Prediction {

void UIPoint::SetDesAndPoint(engine::TextMeshWorld* des, engine::TextMeshWorld* point,
                             engine::SpriteRenderer* image, const std::string& question, int startPoint) {
    desText = des;
    pointText = point;
    imageSwap = image;
    desStr = question;
    GameManager* manager = GameManager::Instance();
    if (image && manager) {
        const Level* level = manager->GetLevel();
        // An empty list has no index to draw, so the picture then stays as it was.
        if (level && !level->ImageListSwap.empty()) {
            int i = engine().random().Range(0, static_cast<int>(level->ImageListSwap.size()));
            SetImageModeImage(level->ImageListSwap[static_cast<size_t>(i)]);
        }
    }
    if (des) {
        des->text = question;
        if (manager) manager->FitWidth(des->transform());
    }
    // Does nothing in levels whose template has no value label.
    SetPoint(startPoint);
}

void UIPoint::SetPoint(int value) {
    if (pointText) pointText->text = std::to_string(value);
}

void UIPoint::SetPointString(const std::string& value) {
    if (pointText) pointText->text = value;
}

// Picture and word come from the same name, which keeps them in step.
void UIPoint::SetImageModeImage(const std::string& sprite) {
    if (imageSwap) imageSwap->sprite = engine::SpriteLibrary::Load(sprite);
    if (imageWord) imageWord->text = DisplayWord(sprite);
}

void UIPoint::ShowWinGame() {
    if (engine::TextMeshWorld* des = desText.get()) {
        engine::Transform* t = des->transform();
        // Both goals start from the current state, so y 4.6 goes to 4.2 and scale 1 to 1.15; a
        // repeated call would move and grow the label further.
        engine::Tweens::DOLocalMoveY(t, t->localPosition().y - 0.4f, 0.5f);
        engine::Tweens::DOScale(t, t->localScale() * 1.15f, 0.5f);
    }
    if (Pelican::GameManager* core = Pelican::GameManager::Instance()) core->StopStartCountTime();
}

// Brings back the stored question after SetDesText and empties the value; the picture stays.
void UIPoint::Initialize() {
    if (desText) desText->text = desStr;
    if (pointText) pointText->text.clear();
}

void UIPoint::SetDesText(const std::string& text) {
    if (desText) desText->text = text;
}

void UIPoint::HideText() {
    if (desText) desText->gameObject()->SetActive(false);
}

void UIPoint::ShowText() {
    if (desText) desText->gameObject()->SetActive(true);
}

}  // namespace Minigame::Prediction
