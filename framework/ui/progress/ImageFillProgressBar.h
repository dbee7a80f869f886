// A bar drawn by an image's fill amount; it animates over 0.25 s.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/ui/progress/ProgressBar.h"

namespace Pelm::UI {

class ImageFillProgressBar : public ProgressBar {
public:
    static constexpr double AnimationTime = 0.25;

    void SetValue(float fraction) override;
    void ResetValue(float fraction) override;

    void SetFill(Engine::UI::Image* fill) { _fill = fill; }
    void SetIsAnimation(bool value) { _isAnimation = value; }

    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Image> _fill;
    bool _isAnimation = false;
};

}  // namespace Pelm::UI
