// A bar drawn by a slider's value; it animates over 0.2 s.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "framework/ui/progress/ProgressBar.h"

namespace Pelm::UI {

class SliderProgressBar : public ProgressBar {
public:
    static constexpr double AnimationTime = 0.2;

    void SetValue(float fraction) override;
    void ResetValue(float fraction) override;

    void SetSlider(Engine::UI::Slider* slider) { _slider = slider; }
    void SetIsAnimation(bool value) { _isAnimation = value; }

    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Slider> _slider;
    bool _isAnimation = false;
};

}  // namespace Pelm::UI
