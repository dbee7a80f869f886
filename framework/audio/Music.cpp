/*
 * Update drives the loop: it starts the active source when it is not playing, records its position
 * and swaps the two sources at the loop point.
 */
#include "framework/audio/Music.h"

#include <utility>

namespace Pelm::Sound {

void Music::Awake() {
    _activeSource = _firstSource;
    _inactiveSource = _secondSource;
}

void Music::StopBoth() {
    if (_firstSource) _firstSource->Stop();
    if (_secondSource) _secondSource->Stop();
}

void Music::Play() {
    if (!isPlay_) StopBoth();
}

void Music::Restart() {
    StopBoth();
    _activeSourceTime = 0;
}

bool Music::IsPlaying() const { return _activeSource && _activeSource->isPlaying(); }

void Music::Update() {
    if (!isPlay_ || !isInitialized_) return;
    if (!_activeSource || !_inactiveSource) return;
    if (!_activeSource->isPlaying()) {
        StopBoth();
        // Music switched off at 12 seconds resumes there, while Restart has set this to 0.
        _activeSource->SetTime(_activeSourceTime);
        _activeSource->Play();
    }
    const float t = _activeSource->time();
    _activeSourceTime = t;
    if (t >= _endingTime) {
        _activeSourceTime = 0;
        // With _endingTime 60 and a 64-second clip, the old source plays its last 4 seconds under
        // the restart.
        std::swap(_activeSource, _inactiveSource);
        _activeSource->SetTime(0);
        _activeSource->Play();
    } else if (_inactiveSource->time() < _endingTime) {
        // Its tail has ended or it wrapped round.
        _inactiveSource->Stop();
    }
}

}  // namespace Pelm::Sound
