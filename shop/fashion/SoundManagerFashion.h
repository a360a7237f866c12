/*
 * Declares the clip set and the player that gives each game event its own short method. Most of
 * these methods hand one clip to PlaySound, while coin and score sounds, which can come in quick
 * bursts, go through PlayContinueSound, and music goes through PlayMusic. Where a list of clips
 * exists, Pick chooses one at random first. The sources are plain pointers assigned from outside,
 * and a null one simply silences its group.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace Pelican {

// The clips of the fashion scene's sound player.
struct SoundDataFashion {
    engine::AudioClipRef SpinWheel, AudioClickBtn, AudioClickBtn2, AudioTimeOut, AudioCorrect, AudioIncorrect,
        AudioWin, AudioLose, AudioCoin, AudioCoinBlast, AudioTransform, AudioScore, AudioSwing, AudioPick,
        AudioBeep, AudioNewLevel, AudioExplode, AudioFashionSortWin, AudioFashionSortLose, winLOR, loseLOR,
        leftMaleLOR, leftFemaleLOR, rightMaleLOR, rightFemaleLOR, timerLOR, searchLOR, newOptionLOR,
        handSelectLOR, chosenLOR, lobbyMusicLOR, cameraLOR;
    // Lists whose clips are interchangeable: one is drawn for each request, and an empty list
    // gives silence.
    std::vector<engine::AudioClipRef> AudioHits, AudioLobbies, AudioInGames, bubbleBreakLOR, danceLOR;
};

// The fashion scene's own sound player: one-shot effects, rate-limited effects and music, honouring the
// core's sound and music switches.
class SoundManagerFashion : public engine::Component {
public:
    static SoundManagerFashion* Instance() { return instance_; }

    SoundDataFashion soundData;
    // The least time in seconds between two rate-limited effects; requests that come sooner are
    // dropped, not queued.
    float soundBias = 0.05f;
    // The class never deletes these three sources, so their owner must keep them alive as long as
    // the player uses them.
    engine::AudioSource* musicAudioSource = nullptr;
    engine::AudioSource* soundAudioSource = nullptr;
    engine::AudioSource* continueSoundAudioSource = nullptr;
    // Set by PauseLobbyMusic and cleared by the next PlayLobbyMusic, which then resumes instead of
    // picking a new clip.
    bool IsPauseTemp = false;

    SoundManagerFashion();
    ~SoundManagerFashion() override;
    void Awake() override;

    void PlaySound(const engine::AudioClipRef& clip);
    void PlayContinueSound(const engine::AudioClipRef& clip);
    void PlayMusic(const engine::AudioClipRef& clip);
    void PlayLobbyMusic();
    void PauseLobbyMusic();
    // Starts a coroutine and returns at once; the delay in seconds runs before the first of the
    // two clips.
    void PlaySoundLeftOrRightLOR(float delay);

    void PlaySoundBtnClick(bool isVibrate = true);
    // The button click, with its vibration, when the fashion sounds are loaded.
    static void Click() {
        // Static and guarded, so buttons can call it in scenes where no fashion sound player
        // exists.
        if (instance_) instance_->PlaySoundBtnClick(true);
    }
    void PlaySoundBtnClick2() { PlaySound(soundData.AudioClickBtn2); }
    void PlaySoundSpinWheel() { PlaySound(soundData.SpinWheel); }
    // Shares its time limit with PlaySoundScore, so a coin sound can suppress a score sound that
    // follows within soundBias, and the other way round.
    void PlayCoinFlyingSound() { PlayContinueSound(soundData.AudioCoin); }
    void PlayCoinBlastSound() { PlaySound(soundData.AudioCoinBlast); }
    void PlaySoundWin() { PlaySound(soundData.AudioWin); }
    void PlaySoundLose() { PlaySound(soundData.AudioLose); }
    void PlaySoundCorrect() { PlaySound(soundData.AudioCorrect); }
    void PlaySoundIncorrect() { PlaySound(soundData.AudioIncorrect); }
    void PlaySoundTransform() { PlaySound(soundData.AudioTransform); }
    void PlaySoundTimeOut() { PlaySound(soundData.AudioTimeOut); }
    void PlaySoundScore() { PlayContinueSound(soundData.AudioScore); }
    void PlaySoundSwing() { PlaySound(soundData.AudioSwing); }
    void PlaySoundHitRandomly() { PlaySound(Pick(soundData.AudioHits)); }
    void PlaySoundPick();
    void PlaySoundNewLevel() { PlaySound(soundData.AudioNewLevel); }
    void PlaySoundBeep() { PlaySound(soundData.AudioBeep); }
    void PlaySoundExplode() { PlaySound(soundData.AudioExplode); }
    void PlaySoundWinMinigame() { PlaySound(soundData.AudioFashionSortWin); }
    void PlaySoundLoseMinigame() { PlaySound(soundData.AudioFashionSortLose); }
    // Draws a new clip on each call, so calling it again may change the track.
    void PlayInGameMusic() { PlayMusic(Pick(soundData.AudioInGames)); }
    void PlayLobbyMusicLOR() { PlayMusic(soundData.lobbyMusicLOR); }
    void PlayMusicDanceLOR() { PlayMusic(Pick(soundData.danceLOR)); }
    void PlaySoundHandSelectLOR() { PlaySound(soundData.handSelectLOR); }
    void PlaySoundChosenLOR() { PlaySound(soundData.chosenLOR); }
    void PlaySoundSearchLOR() { PlaySound(soundData.searchLOR); }
    void PlaySoundCameraLOR() { PlaySound(soundData.cameraLOR); }
    void PlaySoundNewOptionLOR() { PlaySound(soundData.newOptionLOR); }
    void PlaySoundTimerLOR() { PlaySound(soundData.timerLOR); }
    void PlaySoundBubbleBreakLOR() { PlaySound(Pick(soundData.bubbleBreakLOR)); }
    void PlaySoundWinLOR() { PlaySound(soundData.winLOR); }
    void PlaySoundLoseLOR() { PlaySound(soundData.loseLOR); }

private:
    // A random clip of the list; none (silence) for an empty list.
    engine::AudioClipRef Pick(const std::vector<engine::AudioClipRef>& clips);
    // Does not look at the sound switch, so a button click still vibrates when sound is off.
    void Vibrate(int milliseconds);
    engine::Routine LeftOrRightRoutine(float delay);
    // Starts far in the past so that the first rate-limited effect is never held back, even at
    // time zero.
    float prevTime_ = -1e9f;
    // Set by the constructor and again by Awake, and cleared by the destructor only if it still
    // points to the object being destroyed.
    static inline SoundManagerFashion* instance_ = nullptr;
};

}  // namespace Pelican
