/*
 * Runs one round of the blessing toy as a chain of timed steps. Init puts the cards at their start
 * places with halos on and starts the slide-in; the last card to land sets levelActive, and the
 * next tap outside the UI starts the shuffle. The shuffle takes the cards in order, draws each
 * face at random and ends by reporting the win. The per-card lists are matched by index, with the
 * transform list giving the card count. Tween callbacks test their Ref to the toy, which can be
 * destroyed in the meantime.
 */
#include "minigames/jigsaw_prediction/prediction/BlessingFilterControler.h"

#include "core/game/Yielders.h"
#include "core/sound/SoundManager.h"
#include "core/utilities/InputUtils.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/jigsaw_prediction/common/SoundController.h"
#include "minigames/jigsaw_prediction/prediction/AnimBlessing.h"
#include "minigames/jigsaw_prediction/prediction/GameManager.h"
#include "minigames/jigsaw_prediction/prediction/UIBrain.h"

namespace Minigame::Prediction {

namespace {

// Gives null for an index outside the list as well as for an empty slot, so callers need one test
// and the parallel lists may differ in length.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

engine::Transform* At(const std::vector<TransformRef>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

void Pop() {
    if (Tessarine::SoundController* sound = Tessarine::SoundController::Instance()) sound->PlayFXPredicPop();
}

}  // namespace

void BlessingFilterControler::Init(const std::string& des, const std::vector<SpriteGroup>& sprites,
                                   const std::vector<std::string>& spritesDefault, bool rotateFirst) {
    for (int i = 0; i < CardCount(); ++i) {
        engine::Transform* card = At(filterBlessingsTransform, i);
        if (card && i < static_cast<int>(initPositionBeforeMove.size()))
            card->setLocalPosition(initPositionBeforeMove[static_cast<size_t>(i)]);
        if (engine::SceneObject* back = At(listAnimBackCard, i)) back->SetActive(true);
        if (AnimBlessing* anim = At(animBlessing, i)) anim->StartAnimInit();
    }
    transform()->setPosition(_position);
    listSpritesPredic = sprites;
    if (_des) _des->text = des;
    isRotatStart = rotateFirst;
    if (GameManager* manager = GameManager::Instance()) manager->FitWidth(transform());
    for (int i = 0; i < CardCount(); ++i)
        if (i < static_cast<int>(spritesDefault.size())) ShowFace(i, spritesDefault[static_cast<size_t>(i)]);
    StartCoroutine(SlideIn());
    engine::Ref<BlessingFilterControler> self = this;
    playGame = [self] {
        if (self) self->PlayGame();
    };
}

// An empty name leaves the old face and word in place; RandomSprite returns one when a card has no
// group to draw from.
void BlessingFilterControler::ShowFace(int card, const std::string& sprite) {
    if (sprite.empty()) return;
    if (engine::SpriteRenderer* face = At(filterBlessings, card))
        face->sprite = engine::SpriteLibrary::Load(sprite);
    if (engine::TextMeshWorld* word = At(faceWords, card)) word->text = DisplayWord(sprite);
}

engine::Routine BlessingFilterControler::SlideIn() {
    popFlag_ = true;
    const int n = CardCount();
    for (int i = 0; i < n; ++i) {
        engine::Transform* card = At(filterBlessingsTransform, i);
        if (card && i < static_cast<int>(intiPositionAfterMove.size())) {
            engine::Ref<BlessingFilterControler> self = this;
            // The last card's landing arms the tap, so a shuffle cannot begin while cards are
            // still moving.
            bool last = i == n - 1;
            engine::Tweens::DOLocalMove(card, intiPositionAfterMove[static_cast<size_t>(i)], 0.8f)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self, last] {
                    if (!self) return;
                    if (last) {
                        self->levelActive = true;
                        if (self->textTapToPlay) self->textTapToPlay->gameObject()->SetActive(true);
                    }
                    // Cards that slide together land together, so the first to land clears the
                    // flag and one pop is heard; cards sent one by one each pop.
                    if (self->popFlag_) {
                        Pop();
                        if (!self->isSlideOneByOne) self->popFlag_ = false;
                    }
                });
        }
        // A move lasts 0.8 seconds but the next starts after 0.6, so neighbours overlap: three
        // cards start at 0, 0.6 and 1.2 and the last lands at about 2.
        if (isSlideOneByOne && i < n - 1) co_await Pelican::Yielders::Get(0.6f);
    }
}

void BlessingFilterControler::Update() {
    if (!levelActive) return;
    if (!engine::Input::Of(engine()).GetMouseButtonDown(0) || InputUtils::IsPointerOverUI()) return;
    if (playGame) playGame();
    levelActive = false;
    if (textTapToPlay) textTapToPlay->gameObject()->SetActive(false);
    Pelican::SoundManager::PlayClick();
}

void BlessingFilterControler::PlayGame() {
    blessingFilter = StartCoroutine(Shuffle());
}

// Turns the card in two halves: 0 to 90 degrees, then a jump to -90 and on to 0. The jump falls
// while the card is edge-on, so it goes unseen and the face does not end up mirrored. The back
// cover is switched off at the same moment. With timeSpeed 0.5 each half takes 0.25 seconds.
void BlessingFilterControler::Flip(int card) {
    engine::Transform* t = At(filterBlessingsTransform, card);
    if (!t) return;
    t->setLocalEulerAngles({0, 0, 0});
    engine::Ref<BlessingFilterControler> self = this;
    float half = timeSpeed * 0.5f;
    engine::Tweens::DOLocalRotate(t, {0, 90, 0}, half)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, card, half] {
            if (!self) return;
            engine::Transform* face = At(self->filterBlessingsTransform, card);
            if (!face) return;
            if (!self->isSwapImage)
                if (Tessarine::SoundController* sound = Tessarine::SoundController::Instance())
                    sound->PlaySound(Tessarine::TessaroSound::Drop);
            if (engine::SceneObject* back = At(self->listAnimBackCard, card)) back->SetActive(false);
            face->setLocalEulerAngles({0, -90, 0});
            engine::Tweens::DOLocalRotate(face, {0, 0, 0}, half)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self, card] {
                    // With isSwapImage the face is still changing when a turn of the default speed
                    // ends, so the pulse and completion sound are left to cards whose face is
                    // drawn once.
                    if (!self || self->isSwapImage) return;
                    engine::Transform* pulse = At(self->filterBlessingsTransform, card);
                    if (!pulse) return;
                    engine::Vector3 rest = pulse->localScale();
                    engine::Tweens::DOScale(pulse, rest * 1.1f, 0.2f)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete([self, card, rest] {
                            if (!self) return;
                            if (engine::Transform* back = At(self->filterBlessingsTransform, card))
                                engine::Tweens::DOScale(back, rest, 0.2f).SetEase(engine::Ease::Linear);
                        });
                    if (Tessarine::SoundController* sound = Tessarine::SoundController::Instance())
                        sound->PlayFXCompleteBlessing();
                });
        });
}

engine::Routine BlessingFilterControler::Shuffle() {
    co_await Pelican::Yielders::Get(0.25f);
    for (int i = 0; i < CardCount(); ++i) {
        if (isRotatStart) {
            Flip(i);
            // Waits for the first half of the turn only, so the picture and face change while the
            // card is about edge-on.
            co_await Pelican::Yielders::Get(timeSpeed * 0.5f);
        }
        if (AnimBlessing* anim = At(animBlessing, i)) anim->StopAnimInit();
        if (isSwapImage) {
            if (Tessarine::SoundController* sound = Tessarine::SoundController::Instance())
                sound->PlayFXPredicSwap();
            // Sixteen draws 0.09 seconds apart make a run of about 1.44 seconds; the last one
            // drawn stays as the card's result.
            for (int k = 0; k < 16; ++k) {
                ShowFace(i, RandomSprite(i));
                co_await Pelican::Yielders::Get(0.09f);
            }
            if (Tessarine::SoundController* sound = Tessarine::SoundController::Instance())
                sound->StopFXPredicSwap();
        } else {
            ShowFace(i, RandomSprite(i));
        }
        if (AnimBlessing* anim = At(animBlessing, i)) anim->StartAnimComplete();
        co_await Pelican::Yielders::Get(timeSpeed * 1.5f);
    }
    co_await Pelican::Yielders::Get(0.5f);
    WinGame();
}

std::string BlessingFilterControler::RandomSprite(int index) {
    if (index < 0 || index >= static_cast<int>(listSpritesPredic.size())) return {};
    const std::vector<std::string>& group = listSpritesPredic[static_cast<size_t>(index)].sprite;
    const int m = static_cast<int>(group.size());
    if (m == 0) return {};
    int pick = 0;
    if (m > 1) {
        engine::Random& random = engine().random();
        // Redraws until the position differs from the last one: with three sprites and a last pick
        // of 1, only 0 or 2 ends the loop. A group of one must skip it, since pick could then
        // never differ from a last pick of 0.
        do {
            pick = random.Range(0, m);
        } while (pick == indexSpriteLast);
    }
    // The last position is shared by the cards, so a card's first draw from a larger group also
    // avoids the position just drawn for the card before it.
    indexSpriteLast = pick;
    return group[static_cast<size_t>(pick)];
}

void BlessingFilterControler::WinGame() {
    if (GameManager* manager = GameManager::Instance()) manager->isWinGame = true;
    StartCoroutine(UIBrain::ShowPanelWin(true));
}

// Shuffle silences the swap sound itself after its draws; a routine stopped midway never gets
// there, so the sound is ended here too.
void BlessingFilterControler::StopShuffle() {
    if (blessingFilter) StopCoroutine(blessingFilter);
    blessingFilter = {};
    if (Tessarine::SoundController* sound = Tessarine::SoundController::Instance()) sound->StopFXPredicSwap();
}

void BlessingFilterControler::OnDisable() {
    playGame = nullptr;
    if (Tessarine::SoundController* sound = Tessarine::SoundController::Instance()) sound->StopFXPredicSwap();
}

void BlessingFilterControler::OnDestroy() {
    playGame = nullptr;
    if (Tessarine::SoundController* sound = Tessarine::SoundController::Instance()) sound->StopFXPredicSwap();
}

}  // namespace Minigame::Prediction
