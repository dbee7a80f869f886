// The countdown of a game-time timer: a bar of the part still to run and the
// seconds left with one decimal ("1,234.5").
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/time/ProgressTimer.h"
#include "framework/ui/progress/ProgressBar.h"

namespace Game::UI {

class ProgressTimerDisplay : public Engine::Behaviour {
public:
    // Only stores: the display renders and follows the timer at its next enable.
    void SetProgressTimer(Pelm::Time::Timer::ProgressTimer& timer) { _progressTimer = &timer; }

    // Seconds rounded half to even to one decimal, with thousands groups.
    static std::string SecondsText(double seconds);

    // Scene setup.
    void SetProgressBar(Pelm::UI::ProgressBar* bar) { _progressBar = bar; }
    void SetProgressText(Pelm::Localizations::FormattedLocalizedTmp* text) { _progressText = text; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Render();

    Engine::Ref<Pelm::UI::ProgressBar> _progressBar;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _progressText;
    Pelm::Time::Timer::ProgressTimer* _progressTimer = nullptr;
    Pelm::ScopedConnection tick_;
    Pelm::ScopedConnection stopped_;
};

}  // namespace Game::UI
