/*
 * Dresses and moves a band of dancers, a DJ and the player's animator. Init draws the skins and
 * sizes the per-dancer lists, so it has to come before ChangeDance, which starts the bounces, and
 * EndDance, which freezes them or swaps them for the win bounce. UpdateInGame is called from
 * outside on each frame of play and handles the player's blend and the random turns.
 */
#include "minigames/challenge/catrotate/AnimalManage.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"

namespace Challenge::CatRotate {

void AnimalManage::Init() {
    SelectSkins();
    // Whole numbers with the upper bound excluded: the first turn comes after 2 to 6 seconds,
    // later ones after 1 to 2.5.
    timeRotate = static_cast<float>(engine().random().Range(2, 7));
}

void AnimalManage::SelectSkins() {
    nameSelects.clear();
    // With 4 dancers, 6 skins are drawn: 0 to 3 go to the dancers, 4 to the DJ, and the last stays
    // in nameSelects without being worn here.
    size_t wanted = AnimalsDance.size() + 2;
    if (nameSkins.empty()) {
        engine::Log::Error("The band has no skins to wear.");
        return;
    }
    if (nameSkins.size() < wanted)
        engine::Log::Warning("The band has fewer skins than dancers and DJ need; some are worn twice.");
    std::vector<int> pool;
    for (size_t i = 0; i < nameSkins.size(); ++i) pool.push_back(static_cast<int>(i));
    while (nameSelects.size() < wanted) {
        // With too few names the draw starts over on the whole list rather than looping forever.
        if (pool.empty())
            for (size_t i = 0; i < nameSkins.size(); ++i) pool.push_back(static_cast<int>(i));
        int at = engine().random().Range(0, static_cast<int>(pool.size()));
        nameSelects.push_back(pool[static_cast<size_t>(at)]);
        // Removing the drawn index keeps skins distinct until the pool is used up.
        pool.erase(pool.begin() + at);
    }
    auto wear = [this](const engine::Ref<engine::SpriteRenderer>& r, int skin) {
        if (r) r->sprite = engine::SpriteLibrary::Load(spritePrefix + nameSkins[static_cast<size_t>(skin)]);
    };
    for (size_t i = 0; i < AnimalsDance.size(); ++i) wear(AnimalsDance[i], nameSelects[i]);
    wear(AnimalDJ, nameSelects[AnimalsDance.size()]);
    // Both lists run parallel to AnimalsDance; Play indexes them by dancer.
    dances_.assign(AnimalsDance.size(), "idle");
    moves_.resize(AnimalsDance.size());
    if (aniPlayer) aniPlayer->SetFloat("Blend1", static_cast<float>(engine().random().Range(0, 5)));
}

void AnimalManage::UpdateInGame() {
    float dt = engine().time().deltaTime;
    float target = static_cast<float>(numPerfectCombo);
    // Eases towards the combo and stops at 1, so a higher combo only fills faster: from 0 with a
    // combo of 3 and dt 0.02, the step is 3 * 0.04 = 0.12. The min keeps a long frame from
    // overshooting the target.
    numBlend = std::clamp(numBlend + (target - numBlend) * std::min(1.0f, 2.0f * dt), 0.0f, 1.0f);
    if (aniPlayer) aniPlayer->SetFloat("Blend", numBlend);
    if (timeRotate < 0.0f) {
        timeRotate = engine().random().Range(1.0f, 2.5f);
        if (AnimalsDance.empty()) return;
        int at = engine().random().Range(0, static_cast<int>(AnimalsDance.size()));
        if (auto& dancer = AnimalsDance[static_cast<size_t>(at)]) {
            // Facing the other way.
            engine::Vector3 s = dancer->transform()->localScale();
            dancer->transform()->setLocalScale({-s.x, s.y, s.z});
        }
    } else {
        timeRotate -= dt;
    }
}

void AnimalManage::Play(size_t dancer, const std::string& dance) {
    dances_[dancer] = dance;
    // The old bounce loops forever on the same height, so it must end before a new one starts.
    moves_[dancer].Kill();
    engine::Transform* t = AnimalsDance[dancer]->transform();
    // Each dance is a bounce of its own pace.
    float pace = dance == "win" ? 0.25f : 0.2f + 0.05f * static_cast<float>(dance.back() - '0');
    moves_[dancer] = engine::Tweens::DOLocalMoveY(t, t->localPosition().y + 0.35f, pace)
                         .SetLoops(-1, engine::LoopType::Yoyo)
                         .SetEase(engine::Ease::InOutSine);
}

void AnimalManage::ChangeDance() {
    if (aniPlayer) aniPlayer->SetBool("isDance", true);
    for (size_t i = 0; i < AnimalsDance.size(); ++i)
        if (AnimalsDance[i]) Play(i, "dance" + std::to_string(engine().random().Range(1, 6)));
    if (Background)
        engine::Tweens::DOColor(Background.get(), {0.45f, 0.25f, 0.6f, 1}, 0.4f)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

void AnimalManage::EndDance(bool isLose) {
    if (isLose) {
        if (aniPlayer) aniPlayer->SetBool("isEnd", true);
        // Paused rather than killed, so the dancers freeze in mid-bounce.
        for (auto& move : moves_) move.Pause();
        return;
    }
    for (size_t i = 0; i < AnimalsDance.size(); ++i)
        if (AnimalsDance[i]) Play(i, "win");
}

}  // namespace Challenge::CatRotate
