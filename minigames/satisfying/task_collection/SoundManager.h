/*
 * Defines the sound types, the bank that holds one clip per type, and the player that other code
 * reaches through a static instance. A type's integer value is also its slot in the bank, which
 * ties the enum, the count and the array size together. The player takes its clips from the bank
 * and sends them to separate audio sources, so a one-shot doesn't take over a loop's channel.
 */
#pragma once

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}

namespace Minigame::Moravinth {

// The values run without gaps from 0 (RutDien) to 36 (Wax) and serve as array indexes. A new type
// needs a name at the same position in the .cpp table and a higher count.
enum class MoravinthSoundType : int {
    RutDien = 0,
    CamDien,
    GoOc,
    GoQuat,
    LauMangNhen,
    XaPhong,
    LauXaPhong,
    QuatQuay,
    NhacDo,
    ThaDo,
    LayDo,
    XepDo,
    XaNuoc,
    GatNuoc,
    LauKeMat,
    LauDoTrangDiem,
    LayMun,
    BoiThuoc,
    DapMatNa,
    XiaRang,
    DanhRang,
    LayCaoRang,
    CaoLuoi,
    LamTrangRang,
    LauBuiBan,
    DoNuoc,
    MoTu,
    XitKemDanhRang,
    NuocCham,
    Plus,
    MoCua,
    TuoiXaPhong,
    ChaiToc,
    LauToc,
    MaySayToc,
    LauBotBienXaPhong,
    Wax
};
// Must equal the number of enumerators, as it sizes the clip array and bounds the index checks.
inline constexpr int kMoravinthSoundCount = 37;

// The sound bank: one clip per sound type, named "Moravinth_" + the type's name.
class SoundDataMoravinth : public engine::Component {
public:
    std::array<engine::AudioClipRef, kMoravinthSoundCount> clips;
    static const char* NameOf(MoravinthSoundType type);
    // Fills the bank from the engine's clip library.
    void LoadAll();
};

// The collection's effect player: one-shot effects and three loop channels (loud, quiet, general).
class SoundManager : public engine::Component {
public:
    // Null before the first Awake and after the current instance is destroyed, so callers must
    // check it.
    static SoundManager* Instance() { return instance_; }

    engine::Ref<SoundDataMoravinth> soundData;
    engine::Ref<engine::AudioSource> fxSound;
    engine::Ref<engine::AudioSource> fxSoundMax;
    engine::Ref<engine::AudioSource> fxSoundMin;
    engine::Ref<engine::AudioSource> fxSoundFootStep;
    engine::Ref<engine::AudioSource> bgMusic;
    bool isSound = true;
    bool isMusic = true;

    engine::AudioClipRef GetClipByType(MoravinthSoundType type) const;
    void PlaySfx(MoravinthSoundType type);
    void PlayLoopSfx(MoravinthSoundType type);
    void PlayLoopSfx2(MoravinthSoundType type);
    void StopLoopSfx2();
    void StopLoopSfx(float time);

    void Awake() override { instance_ = this; }
    void Start() override;
    void OnDestroy() override {
        // Clears the pointer only if it is still this object's; a newer manager that has already
        // taken over stays registered.
        if (instance_ == this) instance_ = nullptr;
    }

private:
    engine::Routine StopLater(float time);
    static inline SoundManager* instance_ = nullptr;
};

}  // namespace Minigame::Moravinth
