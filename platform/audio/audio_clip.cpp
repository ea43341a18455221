/*
 * Makes sound clips from raw samples or from WAVE bytes and reads single samples back.
 * FromWavBytes lets SDL decode and convert the data to float, then hands it to Create, so both
 * ways in pass the same checks and clamping.
 */
#include "platform/audio/audio_clip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Quendra {

Result<std::shared_ptr<AudioClip>> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                                     int frequency) {
    using R = Result<std::shared_ptr<AudioClip>>;
    if (channels != 1 && channels != 2) return R::Fail("audio clip " + name + ": channels must be 1 or 2");
    if (frequency < 8000 || frequency > 192000) return R::Fail("audio clip " + name + ": unsupported frequency");
    // Frames() divides by the channel count, so a leftover sample would belong to no frame.
    if (samples.size() % static_cast<size_t>(channels) != 0) return R::Fail("audio clip " + name + ": partial frame");
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    // NaN and infinity become silence and the rest is clamped, so 1.7 is stored as 1.
    for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    clip->mName = std::move(name);
    clip->mSamples = std::move(samples);
    clip->mChannels = channels;
    clip->mFrequency = frequency;
    return R::Ok(std::move(clip));
}

Result<std::shared_ptr<AudioClip>> AudioClip::FromWavBytes(std::string name, std::span<const uint8_t> bytes) {
    using R = Result<std::shared_ptr<AudioClip>>;
    // The upper limit also keeps the size within the int that SDL takes.
    if (bytes.empty() || bytes.size() > (1u << 30)) return R::Fail("audio clip " + name + ": no data");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream itself, on failure too.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length))
        return R::Fail("audio clip " + name + ": not a WAVE file: " + SDL_GetError());
    const int channels = std::min<int>(spec.channels, 2);
    // Convert whatever the file holds to float at its own rate, keeping at most two channels.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, static_cast<Uint8>(channels),
                          spec.freq) < 0) {
        SDL_FreeWAV(buffer);
        return R::Fail("audio clip " + name + ": unsupported sample format");
    }
    // SDL converts in place, so the buffer must hold the largest stage. 16-bit samples double in
    // size as floats: 1000 bytes need at least 2000.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::copy(buffer, buffer + length, work.begin());
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return R::Fail("audio clip " + name + ": conversion failed");
    const size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(outBytes / sizeof(float));
    std::copy_n(work.data(), samples.size() * sizeof(float), reinterpret_cast<Uint8*>(samples.data()));
    // Drops an incomplete last frame, which Create would refuse.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    return Create(std::move(name), std::move(samples), channels, spec.freq);
}

float AudioClip::Sample(size_t frame, int channel) const {
    if (frame >= Frames()) return 0.0f;
    // A channel out of range is clamped, so channel 5 of a stereo clip reads the right side.
    const int c = mChannels == 1 ? 0 : std::clamp(channel, 0, mChannels - 1);
    // Samples are interleaved: frame 3, channel 1 of a stereo clip is at index 7.
    return mSamples[frame * static_cast<size_t>(mChannels) + static_cast<size_t>(c)];
}

} // namespace Quendra
