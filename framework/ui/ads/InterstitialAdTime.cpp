/*
 * Opening activates the panel and runs a two-second routine that ends by raising Ready; closing
 * only hides the panel and resets its text.
 */
#include "framework/ui/ads/InterstitialAdTime.h"

#include "engine/scene/GameObject.h"

namespace Pelm::Ads::UI {

void InterstitialAdTime::Open() {
    gameObject()->SetActive(true);
    StartRoutine(CountDown());
}

void InterstitialAdTime::Close() {
    gameObject()->SetActive(false);
    // Puts the first digit back, so the panel is not left holding the last "1".
    Show("2");
}

void InterstitialAdTime::Show(const char* text) {
    if (_timerDisplay) _timerDisplay->SetText(text);
}

Engine::Routine InterstitialAdTime::CountDown() {
    Show("2");
    co_await Engine::WaitForSeconds{1.0};
    Show("1");
    co_await Engine::WaitForSeconds{1.0};
    ready_.Raise();
}

}  // namespace Pelm::Ads::UI
