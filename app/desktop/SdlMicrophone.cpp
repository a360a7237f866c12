/*
 * Records sound into clips, from SDL capture devices or as timed silence, and mixes in a tone
 * while a key is held. Start makes a recording and stores it under its resolved device name; the
 * other calls find it by that name. Samples arrive only through Tick, which must run regularly: it
 * drains SDL's queue or works out how much silence is due, and hands both to Write. Write fills
 * the clip that the caller of Start also holds, and ends a one-shot recording.
 */
#include "app/desktop/SdlMicrophone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/device/AudioClipData.h"

namespace desktop {

namespace {
constexpr int kMaxLengthSeconds = 3600;
constexpr int kMaxFrequency = 192000;
}  // namespace

SdlMicrophone::SdlMicrophone(bool useCapture) {
    // The audio subsystem must be up before this runs, or only the silent device is offered. Names
    // are read once, so a device plugged in later does not appear.
    if (!useCapture || !SDL_WasInit(SDL_INIT_AUDIO)) return;
    int n = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < n; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) captureNames_.emplace_back(name);
}

SdlMicrophone::~SdlMicrophone() {
    for (auto& [name, rec] : recordings_) Close(rec);
}

std::vector<std::string> SdlMicrophone::Devices() const {
    if (captureNames_.empty()) return {kSilentDevice};
    return captureNames_;
}

std::string SdlMicrophone::Resolve(const std::string& device) const {
    std::vector<std::string> devices = Devices();
    if (device.empty()) return devices.front();
    for (const std::string& d : devices)
        if (d == device) return d;
    // Start refuses this empty name, so no recording is stored under it and the other calls simply
    // find nothing.
    return "";
}

void SdlMicrophone::Close(Recording& rec) {
    if (rec.sdlDevice) SDL_CloseAudioDevice(rec.sdlDevice);
    // Clearing the id makes a second Close harmless and sends a recording that is still active
    // down the silent path.
    rec.sdlDevice = 0;
}

std::shared_ptr<engine::device::AudioClipData> SdlMicrophone::Start(const std::string& device, bool loop,
                                                                    int lengthSeconds, int frequency) {
    std::string name = Resolve(device);
    if (name.empty()) {
        engine::Log::Warning("Microphone: no device named \"" + device + "\"");
        return nullptr;
    }
    // These limits also keep lengthSeconds * frequency within an int: 3600 * 192000 is
    // 691,200,000.
    if (lengthSeconds <= 0 || lengthSeconds > kMaxLengthSeconds || frequency <= 0 ||
        frequency > kMaxFrequency) {
        engine::Log::Warning("Microphone: cannot record " + std::to_string(lengthSeconds) + " s at " +
                             std::to_string(frequency) + " Hz");
        return nullptr;
    }
    auto it = recordings_.find(name);
    // Restarting a device replaces its entry, so the old SDL device must be closed first or its id
    // would be lost.
    if (it != recordings_.end()) Close(it->second);
    Recording rec;
    rec.clip = std::make_shared<engine::device::AudioClipData>("Microphone", lengthSeconds * frequency, 1,
                                                               frequency);
    rec.loop = loop;
    rec.active = true;
    if (name != kSilentDevice) {
        SDL_AudioSpec want{};
        want.freq = frequency;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 1024;
        SDL_AudioSpec have{};
        // With no allowed changes SDL converts to the wanted mono float format, so have needs no
        // check. With no callback set, samples queue up until Tick takes them.
        rec.sdlDevice = SDL_OpenAudioDevice(name.c_str(), 1, &want, &have, 0);
        if (rec.sdlDevice) {
            SDL_PauseAudioDevice(rec.sdlDevice, 0);
        } else {
            engine::Log::Warning("Microphone: cannot open \"" + name + "\" (" + SDL_GetError() +
                                 "); recording silence");
        }
    }
    recordings_[name] = rec;
    return rec.clip;
}

void SdlMicrophone::End(const std::string& device) {
    auto it = recordings_.find(Resolve(device));
    if (it == recordings_.end()) return;
    it->second.active = false;
    Close(it->second);
}

bool SdlMicrophone::IsRecording(const std::string& device) const {
    auto it = recordings_.find(Resolve(device));
    return it != recordings_.end() && it->second.active;
}

int SdlMicrophone::GetPosition(const std::string& device) const {
    auto it = recordings_.find(Resolve(device));
    if (it == recordings_.end() || !it->second.active) return 0;
    // written counts on past the end of a looping clip: 17000 samples into a 16000 sample clip is
    // position 1000.
    return static_cast<int>(it->second.written % it->second.clip->SampleCount());
}

bool SdlMicrophone::RecordingWithoutCapture() const {
    // A real device that failed to open counts too, since its id is 0.
    for (const auto& [name, rec] : recordings_)
        if (rec.active && rec.sdlDevice == 0) return true;
    return false;
}

void SdlMicrophone::SetKeyHeld(bool held) {
    // Only the press itself restarts the ramp; repeated calls while the key is down leave it
    // running.
    if (held && !keyHeld_) keySeconds_ = 0.0;
    keyHeld_ = held;
}

float SdlMicrophone::KeyLevel() const {
    if (!keyHeld_) return 0.0f;
    // The ratio of loud to quiet is 10, so 1.5 seconds gives t = 0.5 and a level of about 0.095.
    double t = std::min(1.0, keySeconds_ / kKeyRampSeconds);
    // Loudness grows by the same factor each second, so the quiet levels last as long as the loud ones.
    return kKeyQuietLevel * static_cast<float>(std::pow(kKeyLoudLevel / kKeyQuietLevel, t));
}

void SdlMicrophone::Write(Recording& rec, const float* samples, long long count) {
    engine::device::AudioClipData& clip = *rec.clip;
    float key = KeyLevel();
    for (long long i = 0; i < count; ++i) {
        // The check precedes the write, so a clip filled exactly stays active until one more
        // sample is offered.
        if (!rec.loop && rec.written >= clip.SampleCount()) {
            rec.active = false;  // a one-shot recording ends when its clip is full
            Close(rec);
            return;
        }
        float s = samples ? samples[i] : 0.0f;
        // The key replaces a sample only where it is louder, and the flipping sign makes a tone
        // instead of a constant offset.
        if (key > std::fabs(s)) s = (keySample_++ % 2 == 0) ? key : -key;
        clip.At(static_cast<size_t>(rec.written % clip.SampleCount())) = s;
        ++rec.written;
    }
}

void SdlMicrophone::Tick(double unscaledDt) {
    if (keyHeld_ && unscaledDt > 0.0) keySeconds_ += unscaledDt;
    for (auto& [name, rec] : recordings_) {
        if (!rec.active) continue;
        if (rec.sdlDevice) {
            Uint32 bytes = SDL_GetQueuedAudioSize(rec.sdlDevice);
            size_t count = bytes / sizeof(float);
            if (count == 0) continue;
            scratch_.resize(count);
            Uint32 got =
                SDL_DequeueAudio(rec.sdlDevice, scratch_.data(), static_cast<Uint32>(count * sizeof(float)));
            Write(rec, scratch_.data(), got / sizeof(float));
        } else if (unscaledDt > 0.0) {
            rec.elapsed += unscaledDt;
            // The target comes from the total time, so rounding does not add up: at 16000 Hz,
            // three ticks of 1/60 s write 266, 267 and 267 samples. The small addend saves a
            // sample when the product falls just short of a whole number.
            long long target = static_cast<long long>(std::floor(rec.elapsed * rec.clip->Frequency() + 1e-9));
            Write(rec, nullptr, target - rec.written);
        }
    }
}

}  // namespace desktop
