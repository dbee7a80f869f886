#include "game/ui/boot/PreloadProgressBar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"

namespace Common::Preload {

namespace {

bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

void PreloadProgressBar::Awake() {
    Show();
}

void PreloadProgressBar::SetTarget(float targetValue) {
    _startValue = _currentValue;
    _targetValue = targetValue;
}

void PreloadProgressBar::Update() {
    if (Approximately(_currentValue, _targetValue)) {
        // The glide's float steps can stop a hair short of the target: show the target itself.
        if (_currentValue != _targetValue) {
            _currentValue = _targetValue;
            Show();
        }
        return;
    }
    const float delta = Engine::Time::deltaTime();
    // A frame of no time moves nothing, and a zero glide time jumps straight to the target.
    float next = _targetValue;
    if (_timeToTarget > 0) {
        if (!(delta > 0)) return;
        next = _currentValue + (_targetValue - _startValue) / (_timeToTarget / delta);
    }
    _currentValue = _targetValue >= _startValue ? std::min(_targetValue, next) : std::max(_targetValue, next);
    Show();
}

void PreloadProgressBar::Show() {
    const int percent = Engine::SaturatingCast<int>(static_cast<double>(_currentValue * 100));
    if (_percentDisplay) _percentDisplay->SetText(std::to_string(percent) + "%");
    if (_progressBar) _progressBar->SetValue(_currentValue);
}

}  // namespace Common::Preload
