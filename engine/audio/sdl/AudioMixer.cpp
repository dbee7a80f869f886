#include "engine/audio/sdl/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"

namespace Engine::AudioBackend {

namespace {

// Volume changes, mutes and stops glide over this long, so they do not click.
constexpr double kRampSeconds = 0.01;
constexpr int kChunk = 512;

}  // namespace

struct AudioMixer::Command {
    enum class Kind { Change, OneShot, Gone };
    Kind kind = Kind::Change;
    const void* source = nullptr;
    AudioVoice voice;
    // A new reader: the source jumped (Change) or a one-shot began.
    std::unique_ptr<ClipReader> reader;
};

struct AudioMixer::Voice {
    std::unique_ptr<ClipReader> reader;  // the source's own clip
    bool playing = false;
    bool loop = false;
    float volume = 1;
    float gain = 0;      // of the source's own clip, gliding to volume while playing, else to 0
    float shotGain = 1;  // of its one-shots, gliding to volume
    std::vector<std::unique_ptr<ClipReader>> oneShots;
};

AudioMixer::AudioMixer(int frequency) : frequency_(std::max(1, frequency)) {}

AudioMixer::~AudioMixer() = default;

std::shared_ptr<const DecodedClip> AudioMixer::Decoded(const std::shared_ptr<const AudioClip>& held) {
    const AudioClip& clip = *held;
    auto it = decoded_.find(&clip);
    if (it != decoded_.end() && !it->second.first.expired()) return it->second.second;
    // Forget the clips that are gone before their addresses come back.
    std::erase_if(decoded_, [](const auto& entry) { return entry.second.first.expired(); });
    std::string problem;
    std::shared_ptr<const DecodedClip> decoded = DecodeClip(clip, problem);
    if (!decoded) Debug::LogWarning("Audio: clip \"" + clip.name() + "\" stays silent: " + problem);
    // Kept also when it failed, so a broken file is reported once; the weak
    // reference tells a later clip at the same address apart.
    decoded_[&clip] = {held, decoded};
    return decoded;
}

std::unique_ptr<ClipReader> AudioMixer::OpenReader(const std::shared_ptr<const AudioClip>& held,
                                                   double startSeconds) {
    const AudioClip& clip = *held;
    if (clip.file().empty()) return nullptr;  // a silent clip
    if (!clip.stream()) {
        std::shared_ptr<const DecodedClip> decoded = Decoded(held);
        return decoded ? ReadDecoded(std::move(decoded), frequency_, startSeconds) : nullptr;
    }
    std::string problem;
    std::unique_ptr<ClipReader> reader = ReadStreamed(clip, frequency_, startSeconds, problem);
    if (!reader) Debug::LogWarning("Audio: clip \"" + clip.name() + "\" stays silent: " + problem);
    return reader;
}

void AudioMixer::SourceChanged(const void* source, const AudioVoice& voice) {
    Command command;
    command.source = source;
    command.voice = voice;
    const auto sent = sentCues_.find(source);
    const bool jumped = sent == sentCues_.end() || sent->second != voice.cue;
    sentCues_[source] = voice.cue;
    if (jumped && voice.playing && voice.clip) command.reader = OpenReader(voice.clip, voice.position);
    // Without a jump the rendering keeps its reader and only takes the new settings.
    command.voice.cue = jumped ? 1 : 0;
    Send(std::move(command));
}

void AudioMixer::SourceOneShot(const void* source, std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    Command command;
    command.kind = Command::Kind::OneShot;
    command.source = source;
    command.reader = OpenReader(clip, 0);
    if (command.reader) Send(std::move(command));
}

void AudioMixer::SourceGone(const void* source) {
    sentCues_.erase(source);
    Command command;
    command.kind = Command::Kind::Gone;
    command.source = source;
    Send(std::move(command));
}

void AudioMixer::Send(Command command) {
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(command));
}

void AudioMixer::SetPaused(bool paused) {
    const std::lock_guard lock(mutex_);
    paused_ = paused;
}

float AudioMixer::TakePeak(const void* source) {
    const std::lock_guard lock(mutex_);
    const auto it = peaks_.find(source);
    if (it == peaks_.end()) return 0;
    return std::exchange(it->second, 0.0f);
}

void AudioMixer::Apply(Command& command) {
    switch (command.kind) {
        case Command::Kind::Gone:
            voices_.erase(command.source);
            return;
        case Command::Kind::OneShot:
            voices_[command.source].oneShots.push_back(std::move(command.reader));
            return;
        case Command::Kind::Change: {
            Voice& voice = voices_[command.source];
            voice.playing = command.voice.playing && command.voice.clip;
            // A jump while playing starts the new reader (gliding in); a stop
            // keeps the old one until it has faded out.
            if (command.voice.cue != 0 && voice.playing) {
                voice.reader = std::move(command.reader);
                voice.gain = 0;
            }
            voice.loop = command.voice.loop;
            voice.volume = command.voice.volume;
            return;
        }
    }
}

void AudioMixer::MixVoice(Voice& voice, float* out, int frames, float& peak) {
    const float step = static_cast<float>(1.0 / (kRampSeconds * frequency_));
    const auto glide = [step](float& gain, float target) {
        if (gain < target)
            gain = std::min(target, gain + step);
        else if (gain > target)
            gain = std::max(target, gain - step);
    };
    scratch_.resize(static_cast<std::size_t>(frames) * 2);
    float* in = scratch_.data();

    if (voice.reader) {
        int got = voice.reader->Read(in, frames);
        if (got < frames && voice.loop) {
            voice.reader->Rewind();
            got += voice.reader->Read(in + 2 * got, frames - got);
        }
        const float target = voice.playing ? voice.volume : 0.0f;
        for (int i = 0; i < got; ++i) {
            glide(voice.gain, target);
            for (int c = 0; c < 2; ++c) {
                const float s = in[2 * i + c] * voice.gain;
                out[2 * i + c] += s;
                peak = std::max(peak, std::fabs(s));
            }
        }
        // Played out, or stopped and faded: the reader is done.
        if (got < frames || (!voice.playing && voice.gain == 0)) voice.reader.reset();
    }

    if (voice.oneShots.empty()) {
        voice.shotGain = voice.volume;
        return;
    }
    gains_.resize(static_cast<std::size_t>(frames));
    for (float& g : gains_) {
        glide(voice.shotGain, voice.volume);
        g = voice.shotGain;
    }
    for (auto& shot : voice.oneShots) {
        const int got = shot->Read(in, frames);
        for (int i = 0; i < got; ++i)
            for (int c = 0; c < 2; ++c) {
                const float s = in[2 * i + c] * gains_[static_cast<std::size_t>(i)];
                out[2 * i + c] += s;
                peak = std::max(peak, std::fabs(s));
            }
        if (got < frames) shot.reset();
    }
    std::erase_if(voice.oneShots, [](const auto& shot) { return !shot; });
}

void AudioMixer::Render(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    std::vector<Command> commands;
    {
        const std::lock_guard lock(mutex_);
        if (paused_) return;
        commands.swap(pending_);
    }
    for (Command& command : commands) Apply(command);

    std::vector<std::pair<const void*, float>> peaks;
    peaks.reserve(voices_.size());
    for (auto& [source, voice] : voices_) {
        float peak = 0;
        for (int done = 0; done < frames; done += kChunk)
            MixVoice(voice, out + 2 * done, std::min(kChunk, frames - done), peak);
        peaks.emplace_back(source, peak);
    }
    // Mixed sources may add up past full scale: clip rather than wrap.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);

    const std::lock_guard lock(mutex_);
    for (const auto& [source, peak] : peaks) {
        float& kept = peaks_[source];
        kept = std::max(kept, peak);
    }
    for (auto it = peaks_.begin(); it != peaks_.end();)
        it = voices_.contains(it->first) || it->second > 0 ? std::next(it) : peaks_.erase(it);
}

}  // namespace Engine::AudioBackend
