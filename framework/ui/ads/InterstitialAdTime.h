// The countdown panel that stands where an interstitial ad would: "2", then
// "1", one second each, then Ready.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"

namespace Pelm::Ads::UI {

class InterstitialAdTime : public Engine::Behaviour {
public:
    Pelm::Event<>& Ready() { return ready_; }

    void Open();
    void Close();

    // Scene setup.
    void SetTimerDisplay(Engine::UI::Text* display) { _timerDisplay = display; }

private:
    Engine::Routine CountDown();
    void Show(const char* text);

    Engine::Ref<Engine::UI::Text> _timerDisplay;
    Pelm::EventSource<> ready_;
};

}  // namespace Pelm::Ads::UI
