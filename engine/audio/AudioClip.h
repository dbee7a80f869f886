// A sound the game can play. A clip is a name and a length, which is all the
// game's logic looks at; a clip loaded from an asset also names its Ogg Vorbis
// file, which an audio output decodes (whole, or streamed while it plays).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/data/Record.h"

namespace Engine {

// How assets describe a clip. File is relative to the assets root; without one
// the clip is silent and Length says how long it lasts. With one, the file's
// own length is the clip's.
struct AudioClipData {
    std::string Name;
    float Length = 0;  // seconds
    std::string File;
    bool Stream = false;  // decoded while it plays instead of once, whole (music)
};
ISLE_RECORD(AudioClipData, Name, Length, File, Stream);

class AudioClip {
public:
    // A negative or non-finite length counts as 0.
    static std::shared_ptr<const AudioClip> Create(std::string name, float lengthSeconds);
    // A silent clip; the file of the data is not looked at.
    static std::shared_ptr<const AudioClip> FromData(const AudioClipData& data) { return Create(data.Name, data.Length); }
    // A clip of an asset. A file that is missing or is not Ogg Vorbis throws
    // AssetError naming the asset and the file. A file is read once: while its
    // clip is held, loading it again gives the same clip.
    static std::shared_ptr<const AudioClip> Load(const AudioClipData& data, std::string_view assetPath);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // The absolute path of the clip's file; empty for a silent clip.
    const std::string& file() const { return file_; }
    bool stream() const { return stream_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

private:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

    std::string name_;
    float length_ = 0;
    std::string file_;
    bool stream_ = false;
    int frequency_ = 0;
    int channels_ = 0;
};

}  // namespace Engine
