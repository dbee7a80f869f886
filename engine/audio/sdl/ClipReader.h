// Reading a clip's sound as stereo frames at the output's rate. A clip is
// decoded whole once and shared by every voice that plays it; a streamed clip
// (the music) is decoded a little at a time by each voice as it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine::AudioBackend {

// A whole clip in memory: interleaved float samples at the file's rate.
struct DecodedClip {
    int channels = 0;
    int frequency = 0;
    std::vector<float> samples;
    std::int64_t frames() const { return channels ? static_cast<std::int64_t>(samples.size()) / channels : 0; }
};

// Decodes the clip's whole file; nullptr (with the reason) when it cannot.
std::shared_ptr<const DecodedClip> DecodeClip(const AudioClip& clip, std::string& problem);

class ClipReader {
public:
    virtual ~ClipReader() = default;

    // Writes up to frames stereo frames to out; fewer once the clip ends.
    int Read(float* out, int frames);
    // Back to the start (a loop).
    void Rewind() { position_ = 0; }

protected:
    ClipReader(int clipFrequency, int outputFrequency, double startSeconds);
    // Frame index of the clip as left and right; false past its end.
    virtual bool Fetch(std::int64_t index, float& left, float& right) = 0;

private:
    double position_ = 0;  // in clip frames
    double step_ = 1;      // clip frames per output frame
};

// Reads a decoded clip.
std::unique_ptr<ClipReader> ReadDecoded(std::shared_ptr<const DecodedClip> clip, int outputFrequency,
                                        double startSeconds);
// Streams the clip's file; nullptr (with the reason) when it cannot be opened.
std::unique_ptr<ClipReader> ReadStreamed(const AudioClip& clip, int outputFrequency, double startSeconds,
                                         std::string& problem);

}  // namespace Engine::AudioBackend
