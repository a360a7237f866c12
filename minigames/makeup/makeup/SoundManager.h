#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/makeup/makeup/MakeUpTypes.h"

namespace engine {
class AudioSource;
}

namespace TobiRK::Minigame::MakeUpASMR {

// The make-up scene's clips by their bank names ("AudioClickBtn", "AudioClean", "AudioPhoneCam" ...), with
// the three opening clips of the conversation and the second one.
struct SoundDataMakeUp {
    std::map<std::string, engine::AudioClipRef> clips;
    std::vector<engine::AudioClipRef> AudioBgs;
    engine::AudioClipRef AudioWorm;
    std::vector<engine::AudioClipRef> audioMainFirst;
    engine::AudioClipRef audioMainSencond;

    engine::AudioClipRef Clip(const std::string& name) const;
};

// The customer voices by voice set and the compliment pictures.
struct DataTextureMakeUp {
    std::map<TypeSex, engine::AudioClipRef> AudioUhOh;
    std::map<TypeSex, std::vector<engine::AudioClipRef>> AudioOuch;
    std::map<TypeSex, std::vector<engine::AudioClipRef>> AudioCamThan;
    std::map<TypeSex, std::vector<engine::AudioClipRef>> AudioHappy1;
    std::map<TypeSex, std::vector<engine::AudioClipRef>> AudioHappy2;
    std::vector<std::string> spriteCamThan;
};

// The make-up scenes' own sound player: music, a one-shot effect channel and one loop channel for the
// continuous noise of a tool at work, which starts once and plays until stopped.
class SoundManager : public engine::Component {
public:
    enum class GameSound : int { BGM = 0 };

    static SoundManager* Instance();

    SoundDataMakeUp soundData;
    const DataTextureMakeUp* dataTexture = nullptr;
    engine::Ref<engine::AudioSource> bgMusic;
    engine::Ref<engine::AudioSource> fxSound;
    engine::Ref<engine::AudioSource> fxSoundFootStep;
    float bgVol = 1.0f;
    bool isPlayFootStep = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SettingFxSound(bool isOn);
    void SettingMusic(bool isOn);

    void PlayBGM(const engine::AudioClipRef& clip);
    void PlayBGM(int index);
    void PlayBGWorm();
    // Fades the music out; only the music can be stopped this way (another value is refused with an error).
    void StopSound(GameSound sound);

    // The loop channel.
    void PlayFootStep();
    void StopFootStep();
    // Sets the bank clip on the loop channel and starts it when it is not playing.
    void PlayLoop(const std::string& bankName);
    void PlaySoundClean(TypeActionClean type);
    void PlaySoundBoiMask() { PlayLoop("AudioBoiMask"); }
    void PlaySoundDanhPhan() { PlayLoop("AudioDanhPhan"); }
    void PlaySoundDanhMi() { PlayLoop("AudioDanhMi"); }
    void PlaySoundSonMoi() { PlayLoop("AudioSonMoi"); }
    void PlaySoundChaiToc() { PlayLoop("AudioChaiToc"); }
    void PlaySoundMascara() { PlayLoop("AudioMascara"); }
    void PlaySoundMatNuoc() { PlayLoop("AudioMatNuoc"); }
    void PlayChangePencil() { PlayLoop("AudioPencil"); }
    void PlaySoundDanhRang() { PlayLoop("AudioDangRang"); }
    void PlaySoundHut() { PlayLoop("AudioHut"); }
    void PlaySoundBotBia() { PlayLoop("AudioBotBia"); }
    void PlaySoundShowerTien() { PlayLoop("AudioShowerTien"); }
    void PlaySoundFire() { PlayLoop("AudioFire"); }
    void PlaySoundCoToc() { PlayLoop("AudioCoToc"); }
    void PlaySoundKeoCut() { PlayLoop("AudioKeoCut"); }
    void PlaySoundXoaMask() { PlayLoop("AudioXoaMask"); }
    void PlaySoundCaoRau() { PlayLoop("AudioCaoRau"); }
    void PlaySoundDanhMa() { PlayLoop("AudioDanhMa"); }
    void PlaySoundMayRung() { PlayLoop("AudioMayRung"); }
    void PlaySoundGiuaMong() { PlayLoop("AudioGiuaMong"); }

    // A bank clip once on the effect channel.
    void PlayOneShot(const std::string& bankName);
    void PlaySoundButton() { PlayOneShot("AudioClickBtn"); }
    void PlaySoundReward() { PlayOneShot("AudioReward"); }
    void PlaySoundPhoneCam() { PlayOneShot("AudioPhoneCam"); }
    void PlaySoundMoney() { PlayOneShot("AudioMoney"); }
    void PlaySoundCutMong() { PlayOneShot("AudioCutMong"); }
    void PlaySoundThuGian() { PlayOneShot("AudioAmThuGian"); }
    void PlaySoundNguay() { PlayOneShot("AudioNguay"); }
    void PlaySoundBatNap() { PlayOneShot("AudioBatNap"); }
    void PlaySoundBoiKem() { PlayOneShot("AudioBoiKem"); }
    void PlaySoundKeoLuoi() { PlayOneShot("AudioKeoLuoi"); }
    void PlaySoundSit() { PlayOneShot("AudioSit"); }
    void PlaySoundSit1() { PlayOneShot("AudioSit1"); }
    void PlaySoundSit2() { PlayOneShot("AudioSit2"); }
    void PlaySoundBrushTeeth() { PlayOneShot("AudioBrushTeeth"); }
    void PlaySoundNhoGiot() { PlayOneShot("AudioNhoGiot"); }
    void PlaySoundChocKim() { PlayOneShot("AudioChocKim"); }
    void PlaySoundPhut() { PlayOneShot("AudioPhut"); }
    void PlaySoundMun1() { PlayOneShot("AudioNanMun1"); }
    void PlaySoundMun2() { PlayOneShot("AudioNanMun2"); }
    void PlaySoundMoNap() { PlayOneShot("AudioMoNap"); }
    void PlaySoundRachMoi() { PlayOneShot("AudioRachMoi"); }
    void PlaySoundZipBee() { PlayOneShot("AudioZipBee"); }
    void PlayTiemPush() { PlayOneShot("AudioTiemPush"); }
    void PlayTiemPull() { PlayOneShot("AudioTiemPull"); }
    void PlaySoundOpenEye() { PlayOneShot("AudioOpenEye"); }
    void PlayLighterOpen() { PlayOneShot("AudioLighterOpen"); }
    // The eye drop lands: its clip and a short vibration.
    void PlaySoundNhoMat();
    void PlayFxSound(const engine::AudioClipRef& clip);
    // The clip once on the given source instead of the effect channel.
    void PlayFxSound(const engine::AudioClipRef& clip, engine::AudioSource* source);
    void StopFxSound();

    // The customer's voices; an index past its table plays nothing.
    void PlaySoundUhOh(TypeSex typeSex);
    void PlaySoundOuch(TypeSex typeSex);
    void PlaySoundHappy1(TypeSex typeSex);
    void PlaySoundHappy2(TypeSex typeSex);
    void PlaySoundCamThan(TypeSex typeSex, int numSound);

    // The conversation.
    void PlaySoundMainFirst(int numMain);
    void PlaySoundMainSecond();
    // The running level's own line for its customer (whatever the level type given).
    void PlaySoundActorFirst(TypeLevel typeLevel);

private:
    void PlayRandom(const std::map<TypeSex, std::vector<engine::AudioClipRef>>& table, TypeSex typeSex);
};

}  // namespace TobiRK::Minigame::MakeUpASMR
