/*
 * Opens the sound device through SDL_mixer and feeds it from one shared mixer. While a device is
 * open, its thread calls FillStream, which pulls mixed samples and converts them to the device's
 * format. Without one, Update runs the same mixer with no output, so voices still move on and end.
 * Open must therefore settle the format before it hooks the callback, and Close unhooks it first.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/core/console.h"

namespace Quendra {
namespace {
// The defaults matter before a device opens: the silent clock runs on this rate and channel count.
struct DeviceState {
    bool open = false;
    bool warned = false;
    int rate = 48000;
    int channels = 2;
    Uint16 format = AUDIO_F32SYS;
    double silentCarry = 0.0;
    std::vector<float> scratch;
};
DeviceState& D() {
    static DeviceState d;
    return d;
}

// SDL_mixer's music hook: runs on the audio thread and fills the stream from our mixer.
void FillStream(void*, Uint8* stream, int bytes) {
    DeviceState& d = D();
    // Open accepts only these two formats. A stereo float request of 8192 bytes is 8192 / (4 * 2)
    // = 1024 frames.
    const int sampleBytes = d.format == AUDIO_S16SYS ? 2 : 4;
    const int frames = bytes / (sampleBytes * d.channels);
    // The mixer adds to what is there, so the buffer must start at zero.
    d.scratch.assign(static_cast<size_t>(frames) * d.channels, 0.0f);
    AudioDevice::Mixer().Mix(d.scratch.data(), frames, d.channels, d.rate);
    if (d.format == AUDIO_S16SYS) {
        auto* out = reinterpret_cast<Sint16*>(stream);
        for (size_t i = 0; i < d.scratch.size(); ++i)
            out[i] = static_cast<Sint16>(std::clamp(d.scratch[i], -1.0f, 1.0f) * 32767.0f);
    } else {
        auto* out = reinterpret_cast<float*>(stream);
        for (size_t i = 0; i < d.scratch.size(); ++i) out[i] = std::clamp(d.scratch[i], -1.0f, 1.0f);
    }
}
} // namespace

AudioMixer& AudioDevice::Mixer() {
    static AudioMixer mixer;
    return mixer;
}

bool AudioDevice::Open() {
    DeviceState& d = D();
    if (d.open) return true;
    auto silent = [&](const std::string& why) {
        if (!d.warned) Console::Warning("Audio: no sound device, running silent: " + why);
        d.warned = true;
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
    if (Mix_OpenAudio(48000, AUDIO_F32SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silent(Mix_GetError());
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may have settled on other values than those asked for, so the real ones are read
    // back and checked.
    Mix_QuerySpec(&rate, &format, &channels);
    if ((format != AUDIO_F32SYS && format != AUDIO_S16SYS) || (channels != 1 && channels != 2) || rate <= 0) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silent("unsupported device format");
    }
    // Stored before the hook is set, because the callback reads them on the audio thread.
    d.rate = rate;
    d.channels = channels;
    d.format = format;
    d.open = true;
    Mix_HookMusic(FillStream, nullptr);
    return true;
}

void AudioDevice::Close() {
    DeviceState& d = D();
    if (!d.open) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d.open = false;
    d.rate = 48000;
}

bool AudioDevice::IsOpen() { return D().open; }

std::string AudioDevice::DriverName() {
    if (!D().open) return {};
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

int AudioDevice::SampleRate() { return D().rate; }

void AudioDevice::Update(float dt) {
    DeviceState& d = D();
    // Written as a negation so that NaN is turned away as well.
    if (d.open || !(dt > 0.0f) || !std::isfinite(dt)) return;
    // The fraction of a frame is carried over: 0.0101 s at 48000 Hz is 484.8 frames, so 484 are
    // mixed and 0.8 waits. One call advances at most a second.
    d.silentCarry += static_cast<double>(std::min(dt, 1.0f)) * d.rate;
    const int frames = static_cast<int>(d.silentCarry);
    d.silentCarry -= frames;
    Mixer().Mix(nullptr, frames, d.channels, d.rate);
}

} // namespace Quendra
