/*
 * Decodes Ogg Vorbis with libvorbisfile and resamples it to stereo at the output's frequency. Read
 * steps a fractional position through the clip and asks the subclass's Fetch for the frames on
 * either side. One subclass reads a fully decoded clip that readers can share, the other a sliding
 * window refilled from a file of its own. A file that cannot be opened gives a null result and a
 * reason in problem.
 */
#include "engine/audio/sdl/ClipReader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::AudioBackend {

namespace {

// An open Ogg Vorbis file, closed with its owner.
class VorbisFile {
public:
    bool Open(const std::string& path, std::string& problem) {
        const int result = ov_fopen(path.c_str(), &file_);
        if (result != 0) {
            problem = "cannot open \"" + path + "\" as Ogg Vorbis (" + std::to_string(result) + ")";
            return false;
        }
        // Set before the format check, so the destructor closes the file also when Open refuses
        // it. After a failed ov_fopen there is nothing to clear.
        open_ = true;
        const vorbis_info* info = ov_info(&file_, -1);
        if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
            problem = "unsupported channels or rate in \"" + path + "\"";
            return false;
        }
        channels_ = info->channels;
        frequency_ = static_cast<int>(info->rate);
        return true;
    }
    ~VorbisFile() {
        if (open_) ov_clear(&file_);
    }
    VorbisFile() = default;
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }

    // Appends the next decoded frames (interleaved) to samples; 0 at the end, <0 on an error.
    long DecodeSome(std::vector<float>& samples) {
        for (;;) {
            // The library owns these buffers, one per channel, and reuses them, so the frames are
            // copied out before the next call.
            float** pcm = nullptr;
            int section = 0;
            const long frames = ov_read_float(&file_, &pcm, 4096, &section);
            if (frames == OV_HOLE) continue;  // a gap in the data: go on after it
            if (frames <= 0) return frames;
            for (long i = 0; i < frames; ++i)
                for (int c = 0; c < channels_; ++c) samples.push_back(pcm[c][i]);
            return frames;
        }
    }
    // The seek is exact to the frame, which lets the streamed reader take the requested index as
    // its new window start.
    bool Seek(std::int64_t frame) { return ov_pcm_seek(&file_, frame) == 0; }

private:
    OggVorbis_File file_{};
    bool open_ = false;
    int channels_ = 0;
    int frequency_ = 0;
};

class DecodedReader final : public ClipReader {
public:
    // The base is initialised first, so the frequency is read before the move empties the
    // parameter.
    DecodedReader(std::shared_ptr<const DecodedClip> clip, int outputFrequency, double startSeconds)
        : ClipReader(clip->frequency, outputFrequency, startSeconds), clip_(std::move(clip)) {}

protected:
    bool Fetch(std::int64_t index, float& left, float& right) override {
        if (index < 0 || index >= clip_->frames()) return false;
        const auto at = static_cast<std::size_t>(index * clip_->channels);
        // Samples are interleaved: stereo frame 10 is at 20 and 21. Mono goes to both sides.
        left = clip_->samples[at];
        right = clip_->channels == 2 ? clip_->samples[at + 1] : left;
        return true;
    }

private:
    std::shared_ptr<const DecodedClip> clip_;
};

// Keeps a window of decoded frames around the read position; reading on
// decodes more, a jump seeks the file.
class StreamedReader final : public ClipReader {
public:
    StreamedReader(std::unique_ptr<VorbisFile> file, int outputFrequency, double startSeconds)
        : ClipReader(file->frequency(), outputFrequency, startSeconds), file_(std::move(file)) {}

protected:
    // The window holds clip frames from start_ up to start_ + Frames(). Each pass seeks or trims
    // if needed, then decodes one more piece, until index lies inside or the file ends.
    bool Fetch(std::int64_t index, float& left, float& right) override {
        const int channels = file_->channels();
        while (index < start_ || index >= start_ + Frames()) {
            // Only frames past the end are refused; an earlier one can still be reached by seeking
            // back, as when a loop rewinds.
            if (ended_ && index >= start_ + Frames()) return false;
            // With frames 0 to 999 in the window, index 1000 decodes on, while 20000 lies more
            // than kWindow past the end and seeks.
            if (index < start_ || index > start_ + Frames() + kWindow) {
                if (!file_->Seek(index)) return false;
                start_ = index;
                window_.clear();
                ended_ = false;
            } else if (Frames() > kWindow) {
                // Drop what lies behind the read position, keeping one frame to blend from.
                const std::int64_t drop = std::max<std::int64_t>(0, index - 1 - start_);
                window_.erase(window_.begin(), window_.begin() + static_cast<std::ptrdiff_t>(drop * channels));
                start_ += drop;
            }
            // An error counts as the end here, so a damaged stream plays up to the damage.
            if (index >= start_ + Frames() && file_->DecodeSome(window_) <= 0) ended_ = true;
        }
        const auto at = static_cast<std::size_t>((index - start_) * channels);
        left = window_[at];
        right = channels == 2 ? window_[at + 1] : left;
        return true;
    }

private:
    static constexpr std::int64_t kWindow = 16384;
    std::int64_t Frames() const { return static_cast<std::int64_t>(window_.size()) / file_->channels(); }

    std::unique_ptr<VorbisFile> file_;
    std::vector<float> window_;
    std::int64_t start_ = 0;  // clip frame of window_[0]
    bool ended_ = false;
};

}  // namespace

// The position counts clip frames: 2 seconds at 44100 Hz start at 88200. A 22050 Hz clip on a
// 44100 Hz output steps by 0.5, so each clip frame serves two output frames.
ClipReader::ClipReader(int clipFrequency, int outputFrequency, double startSeconds)
    : position_(std::max(0.0, startSeconds) * clipFrequency),
      step_(static_cast<double>(clipFrequency) / std::max(1, outputFrequency)) {}

// Returns fewer than frames only when Fetch fails, which the mixer takes as the end of the clip.
// The position then stays at the frame that failed.
int ClipReader::Read(float* out, int frames) {
    int n = 0;
    for (; n < frames; ++n) {
        const auto index = static_cast<std::int64_t>(position_);
        const auto blend = static_cast<float>(position_ - static_cast<double>(index));
        float l0 = 0, r0 = 0;
        if (!Fetch(index, l0, r0)) break;
        float l1 = l0, r1 = r0;
        // At 10.25 the result is three quarters of frame 10 and one quarter of frame 11. The last
        // frame has no successor and blends with itself. Fetching index + 1 may trim the streamed
        // window, but it keeps index, which the next output frame may need again.
        if (blend > 0 && !Fetch(index + 1, l1, r1)) {
            l1 = l0;
            r1 = r0;
        }
        out[2 * n] = l0 + (l1 - l0) * blend;
        out[2 * n + 1] = r0 + (r1 - r0) * blend;
        position_ += step_;
    }
    return n;
}

std::shared_ptr<const DecodedClip> DecodeClip(const AudioClip& clip, std::string& problem) {
    VorbisFile file;
    if (!file.Open(clip.file(), problem)) return nullptr;
    auto decoded = std::make_shared<DecodedClip>();
    decoded->channels = file.channels();
    decoded->frequency = file.frequency();
    for (;;) {
        const long frames = file.DecodeSome(decoded->samples);
        if (frames == 0) break;
        // Unlike streaming, an error here rejects the whole clip, including what was already
        // decoded.
        if (frames < 0) {
            problem = "damaged data in \"" + clip.file() + "\"";
            return nullptr;
        }
    }
    return decoded;
}

// Readers share the samples, and each keeps its own position.
std::unique_ptr<ClipReader> ReadDecoded(std::shared_ptr<const DecodedClip> clip, int outputFrequency,
                                        double startSeconds) {
    return std::make_unique<DecodedReader>(std::move(clip), outputFrequency, startSeconds);
}

std::unique_ptr<ClipReader> ReadStreamed(const AudioClip& clip, int outputFrequency, double startSeconds,
                                         std::string& problem) {
    // One open file per reader, so two sources streaming the same clip do not move each other's
    // position.
    auto file = std::make_unique<VorbisFile>();
    if (!file->Open(clip.file(), problem)) return nullptr;
    return std::make_unique<StreamedReader>(std::move(file), outputFrequency, startSeconds);
}

}  // namespace Engine::AudioBackend
