// A sound the game can play. Headless there is nothing to decode: a clip is a
// name and a length, which is all the game's logic looks at.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/data/Record.h"

namespace Engine {

// How assets describe a clip.
struct AudioClipData {
    std::string Name;
    float Length = 0;  // seconds
};
ISLE_RECORD(AudioClipData, Name, Length);

class AudioClip {
public:
    // A negative or non-finite length counts as 0.
    static std::shared_ptr<const AudioClip> Create(std::string name, float lengthSeconds);
    static std::shared_ptr<const AudioClip> FromData(const AudioClipData& data) { return Create(data.Name, data.Length); }

    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

    std::string name_;
    float length_ = 0;
};

}  // namespace Engine
