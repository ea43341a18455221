#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace Quendra {

// A sound held in memory as interleaved float samples (-1..1). Immutable once made, so the mixer thread
// may read it while the main thread keeps using it. Shared through AudioClipPtr.
class AudioClip {
public:
    // From samples; channels 1 or 2, frequency 8000..192000 Hz (others are refused).
    static Result<std::shared_ptr<AudioClip>> Create(std::string name, std::vector<float> samples, int channels,
                                                     int frequency);
    // Decodes a RIFF WAVE file's bytes.
    static Result<std::shared_ptr<AudioClip>> FromWavBytes(std::string name, std::span<const uint8_t> bytes);

    const std::string& Name() const { return mName; }
    int Channels() const { return mChannels; }
    int Frequency() const { return mFrequency; }
    // Sample frames (one sample per channel each).
    size_t Frames() const { return mSamples.size() / static_cast<size_t>(mChannels); }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(mFrequency); }
    const std::vector<float>& Samples() const { return mSamples; }
    // The sample at a frame and channel (a mono clip reads the same for every channel); 0 past the end.
    float Sample(size_t frame, int channel) const;

private:
    AudioClip() = default;
    std::string mName;
    std::vector<float> mSamples;
    int mChannels = 1;
    int mFrequency = 44100;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Quendra
