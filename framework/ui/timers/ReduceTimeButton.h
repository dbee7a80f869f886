// Sells the time left on a timer for whole units of a currency: one unit buys
// _reducePerOneCurrency seconds, at most _maximumPrice units a press. The
// flag says whether a purchase is available; a freshly started timer makes
// the button unavailable for half a second.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/common/IPurchase.h"
#include "framework/time/ITimer.h"
#include "framework/ui/switches/State.h"
#include "framework/values/currencies/ICurrency.h"

namespace Pelm::Time::Timer {

class ReduceTimeButton : public Pelm::Switches::Common::State, public PelmLibrary::Common::IPurchase {
public:
    // The single-precision 7.2 the price was designed with.
    static constexpr double DefaultReducePerOneCurrency = static_cast<double>(7.2f);
    static constexpr int DefaultMaximumPrice = 500;

    // Call before the button is first enabled.
    void Init(ITimer& timer, Game::ICurrency<int>& currency);

    Pelm::Event<>& Purchased() override { return purchased_; }
    // What the next purchase removes (seconds) and costs.
    double Reduce() const { return reduce_; }
    double Price() const { return price_; }

    // Scene setup.
    void SetTimeLabel(Engine::UI::Text* label) { _time = label; }
    void SetPriceLabel(Engine::UI::Text* label) { _price = label; }
    void SetReducePerOneCurrency(double seconds) { _reducePerOneCurrency = seconds; }
    void SetMaximumPrice(int price) { _maximumPrice = price; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckTimer();
    Engine::Routine HoldOff();
    void OnTick(double leftSeconds);
    void OnStopped();
    void Redraw();
    void Purchase();

    Engine::Ref<Engine::UI::Text> _time;
    Engine::Ref<Engine::UI::Text> _price;
    double _reducePerOneCurrency = DefaultReducePerOneCurrency;
    int _maximumPrice = DefaultMaximumPrice;
    double reduce_ = 0;
    double price_ = 0;
    double maximumReduce_ = 0;
    Engine::Ref<Engine::UI::Button> button_;
    ITimer* timer_ = nullptr;
    Game::ICurrency<int>* currency_ = nullptr;
    Pelm::EventSource<> purchased_;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection started_;
    Pelm::ScopedConnection tick_;
    Pelm::ScopedConnection stopped_;
};

}  // namespace Pelm::Time::Timer
