/*
 * Plays songs note by note, driven by pad presses or by a coroutine of its own. Update finds the
 * pressed pad, the pad calls PlayCurrentNote, and SetNextNote moves on or draws another song.
 * currentSong_ and currentNoteIndex_ hold the place of the taps, while Play works from its own
 * copy and leaves them alone.
 */
#include "minigames/satisfying/candy_fruit_rhythm/RythmBoxPlayer.h"

#include "core/game/Yielders.h"
#include "core/utilities/UIUlti.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "minigames/satisfying/candy_fruit_rhythm/RythmAnimBase.h"

namespace Parvand::Game1 {

engine::AudioClipRef DataRythmBox::GetNote(int noteId) const {
    if (listNoteOfSong.empty()) return nullptr;
    int n = GetNumOfNote();
    // The double modulo keeps negative ids in range too: with five notes, 7 gives 2 and -1 gives
    // 4.
    return listNoteOfSong[static_cast<size_t>(((noteId % n) + n) % n)];
}

void RythmBoxPlayer::Start() {
    if (listDataRythmBox.empty()) engine::Log::Error("The rhythm box has no songs; its pads stay silent.");
    for (auto& pad : pads)
        if (pad) pad->player = this;
    GetNewSong();
}

void RythmBoxPlayer::GetNewSong() {
    currentNoteIndex_ = 0;
    currentSong_ =
        listDataRythmBox.empty() ? -1 : engine().random().Range(0, static_cast<int>(listDataRythmBox.size()));
}

void RythmBoxPlayer::PlayCurrentNote() {
    if (currentSong_ < 0) return;
    const DataRythmBox& song = listDataRythmBox[static_cast<size_t>(currentSong_)];
    engine::AudioClipRef note = song.GetNote(currentNoteIndex_);
    if (note && audioSource) audioSource->PlayOneShot(note);
    // The place advances even when the clip is missing, so a gap in the song cannot block the
    // pads.
    SetNextNote();
}

void RythmBoxPlayer::SetNextNote() {
    if (currentSong_ < 0) return;
    // After the last note a new draw follows, which may pick the same song again.
    if (currentNoteIndex_ + 1 >= listDataRythmBox[static_cast<size_t>(currentSong_)].GetNumOfNote())
        GetNewSong();
    else
        ++currentNoteIndex_;
}

void RythmBoxPlayer::Play() {
    if (listDataRythmBox.empty()) return;
    StartCoroutine(IePlayRythmBox(engine().random().Range(0, static_cast<int>(listDataRythmBox.size()))));
}

engine::Routine RythmBoxPlayer::IePlayRythmBox(int song) {
    // The copy keeps the notes valid across the waits, even if the song list changes meanwhile.
    const DataRythmBox data = listDataRythmBox[static_cast<size_t>(song)];
    for (const engine::AudioClipRef& note : data.listNoteOfSong) {
        if (!note) continue;
        if (audioSource) audioSource->PlayOneShot(note);
        // At the default 0.8, a one second note is followed by the next after 0.8 seconds, so they
        // overlap slightly.
        co_await Pelican::Yielders::Get(note->length() * smooth);
    }
}

void RythmBoxPlayer::Update() {
    engine::Input* input = engine::Input::Current();
    if (!input || !mainCamera) return;
    if (input->GetMouseButtonDown(0) && !Pelican::Utilities::UIUlti::IsPointerOverUIObject()) {
        engine::Vector3 world = mainCamera->ScreenToWorldPoint(input->mousePosition());
        for (auto& pad : pads)
            if (pad && pad->Contains(world)) {
                // The pad is remembered so that the release reaches it even when the pointer has
                // left its area.
                held_ = pad.get();
                held_->OnPressed();
                break;
            }
    }
    if (input->GetMouseButtonUp(0) && held_) {
        held_->OnRelease();
        held_ = nullptr;
    }
}

}  // namespace Parvand::Game1
