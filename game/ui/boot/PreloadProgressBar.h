// The boot's percentage bar: it glides from where it stands to each new
// target over a fixed time and never passes the target; the label shows the
// whole percent reached.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "framework/ui/progress/ProgressBar.h"

namespace Common::Preload {

class PreloadProgressBar : public Engine::Behaviour {
public:
    static constexpr float DefaultTimeToTarget = 0.2f;

    void SetTarget(float targetValue);

    float CurrentValue() const { return _currentValue; }
    float TargetValue() const { return _targetValue; }

    // Scene setup.
    void SetPercentDisplay(Engine::UI::Text* display) { _percentDisplay = display; }
    void SetProgressBar(Pelm::UI::ProgressBar* bar) { _progressBar = bar; }
    void SetTimeToTarget(float seconds) { _timeToTarget = seconds; }

    void Awake() override;
    void Update() override;

private:
    void Show();

    Engine::Ref<Engine::UI::Text> _percentDisplay;
    Engine::Ref<Pelm::UI::ProgressBar> _progressBar;
    float _timeToTarget = DefaultTimeToTarget;
    float _startValue = 0;
    float _targetValue = 0;
    float _currentValue = 0;
};

}  // namespace Common::Preload
