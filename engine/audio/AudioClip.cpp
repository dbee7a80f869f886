/*
 * Builds the immutable, shared clips and measures an Ogg Vorbis file from its first and last pages
 * instead of decoding it. Load looks the clip up in a process-wide cache first; on a miss
 * ReadOggVorbisInfo checks the headers, and its frame count divided by its frequency becomes the
 * length. The cache holds weak references, so a clip lives as long as its users hold it. A file
 * that fails a check ends as an AssetError built from the reason the reader gives.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/data/Paths.h"
#include "engine/data/Resources.h"

namespace Engine {

namespace {

struct OggVorbisInfo {
    int channels = 0;
    int frequency = 0;
    std::int64_t frames = 0;
};

// Little-endian whatever the host's byte order: 0x44 0xAC 0 0 gives 172 * 256 + 68 = 44100.
std::uint32_t U32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

std::int64_t I64(const unsigned char* p) {
    return static_cast<std::int64_t>(std::uint64_t{U32(p)} | std::uint64_t{U32(p + 4)} << 32);
}

// A page header has 27 fixed bytes. The size test comes first, so the reads after it, and the
// caller's read of byte 26, stay inside the buffer.
bool IsPageStart(const std::vector<unsigned char>& bytes, std::size_t at) {
    return at + 27 <= bytes.size() && std::memcmp(&bytes[at], "OggS", 4) == 0 && bytes[at + 4] == 0;
}

// What the headers say, without decoding: the first page carries the Vorbis
// identification header, the last page's granule position is the number of
// sample frames. Empty (with the reason) when the file is not Ogg Vorbis.
std::optional<OggVorbisInfo> ReadOggVorbisInfo(std::ifstream& in, std::string& problem) {
    constexpr std::size_t kHead = 512;
    constexpr std::size_t kTail = 65536 + 27 + 255;  // at least one whole page
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg()));
    std::vector<unsigned char> head(std::min(size, kHead));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    if (!in || !IsPageStart(head, 0)) {
        problem = "not an Ogg file";
        return std::nullopt;
    }
    // Byte 26 counts the entries of the segment table that follows, one byte each; the packet
    // starts after it. With one entry the packet is at 28, the channels at 39 and the frequency at
    // 40.
    const std::size_t packet = 27 + head[26];
    // The 16 bytes are type (1), "vorbis" (6), version (4), channels (1) and frequency (4). The
    // packet starts at 282 at the latest, so kHead covers them in a longer file.
    if (packet + 16 > head.size() || head[packet] != 1 || std::memcmp(&head[packet + 1], "vorbis", 6) != 0 ||
        U32(&head[packet + 7]) != 0) {
        problem = "not Ogg Vorbis";
        return std::nullopt;
    }
    OggVorbisInfo info;
    info.channels = head[packet + 11];
    info.frequency = static_cast<int>(U32(&head[packet + 12]));
    if (info.channels < 1 || info.channels > 2 || info.frequency < 8000 || info.frequency > 192000) {
        problem = "unsupported channels or frequency";
        return std::nullopt;
    }

    const std::size_t tailSize = std::min(size, kTail);
    std::vector<unsigned char> tail(tailSize);
    in.seekg(static_cast<std::streamoff>(size - tailSize));
    in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()));
    if (!in) {
        problem = "unreadable";
        return std::nullopt;
    }
    // Searches backwards for the last page. Testing before decrementing lets the unsigned index
    // stop at 0; a tail of 100 bytes is tried from 73 down, one under 27 not at all.
    for (std::size_t at = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; at-- > 0;) {
        if (!IsPageStart(tail, at)) continue;
        const std::int64_t granule = I64(&tail[at + 6]);
        if (granule < 0) continue;  // a page where no packet ends
        if (granule == 0) break;
        info.frames = granule;
        return info;
    }
    problem = "no sound in it";
    return std::nullopt;
}

struct ClipCache {
    std::mutex mutex;
    std::map<std::string, std::weak_ptr<const AudioClip>> clips;
};

ClipCache& TheClipCache() {
    static ClipCache cache;
    return cache;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
    const float length = std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0.0f;
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), length));
}

std::shared_ptr<const AudioClip> AudioClip::Load(const AudioClipData& data, std::string_view assetPath) {
    if (data.File.empty()) return FromData(data);
    const std::string path = Paths::AssetsRoot() + "/" + data.File;
    // Name and streaming are stored in the clip, so the same file under another name or mode needs
    // an entry of its own.
    const std::string key = path + (data.Stream ? "\n1\n" : "\n0\n") + data.Name;
    ClipCache& cache = TheClipCache();
    // Held until the new clip is stored, so two threads loading the same key cannot end up with
    // two clips.
    const std::lock_guard lock(cache.mutex);
    if (auto held = cache.clips[key].lock()) return held;

    const auto broken = [&](const std::string& problem) {
        return AssetError("Broken asset \"" + std::string(assetPath) + "\": clip \"" + data.Name + "\": file \"" +
                          data.File + "\": " + problem);
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) throw broken("missing");
    std::string problem;
    const std::optional<OggVorbisInfo> info = ReadOggVorbisInfo(in, problem);
    if (!info) throw broken(problem);

    // The data's Length is ignored here: 66150 frames at 44100 Hz last 1.5 seconds. The fields are
    // filled in before the clip is shared as const.
    auto* clip = new AudioClip(data.Name, static_cast<float>(static_cast<double>(info->frames) / info->frequency));
    clip->file_ = path;
    clip->stream_ = data.Stream;
    clip->frequency_ = info->frequency;
    clip->channels_ = info->channels;
    std::shared_ptr<const AudioClip> loaded(clip);
    cache.clips[key] = loaded;
    return loaded;
}

}  // namespace Engine
