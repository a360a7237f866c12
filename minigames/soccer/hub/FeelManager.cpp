/*
 * Plays and stops feedbacks by kind, with dictFeedbackStatus recording which loops were started. A
 * one-shot play is marked false, so IsPlaying reports loops only and StopFeedback leaves a
 * one-shot alone.
 */
#include "minigames/soccer/hub/FeelManager.h"

namespace Pelican::VintorSoccer {

engine::FeedbackPlayer* FeelManager::At(TypeFeedback type) const {
    auto i = static_cast<size_t>(type);
    return i < arrFeedbacks.size() ? arrFeedbacks[i].get() : nullptr;
}

void FeelManager::Init() {
    for (const auto& ref : arrFeedbacks) {
        engine::FeedbackPlayer* p = ref.get();
        if (!p) continue;
        p->Initialization();
        dictFeedbackStatus[p] = false;
    }
}

void FeelManager::PlayFeedback(TypeFeedback type, bool isLoop) {
    engine::FeedbackPlayer* p = At(type);
    if (!p) return;
    if (isLoop) {
        // Lets callers ask for the loop repeatedly without restarting it.
        if (dictFeedbackStatus[p]) return;
        dictFeedbackStatus[p] = true;
        p->loop = true;
        p->PlayFeedbacks();
        return;
    }
    // A one-shot on a looping player clears the mark, so the next looped request starts it afresh.
    dictFeedbackStatus[p] = false;
    p->loop = false;
    p->PlayFeedbacks();
}

void FeelManager::StopFeedback(TypeFeedback type) {
    engine::FeedbackPlayer* p = At(type);
    if (!p || !dictFeedbackStatus[p]) return;
    dictFeedbackStatus[p] = false;
    p->StopFeedbacks();
}

bool FeelManager::IsPlaying(TypeFeedback type) const {
    engine::FeedbackPlayer* p = At(type);
    if (!p) return false;
    auto it = dictFeedbackStatus.find(p);
    return it != dictFeedbackStatus.end() && it->second;
}

}  // namespace Pelican::VintorSoccer
