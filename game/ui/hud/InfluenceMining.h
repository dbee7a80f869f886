// The island's influence income: the Influence bonus times the number of open
// products, per minute, paid a quarter at a time every 15 s of ticks while
// the game scene runs. Nothing is saved: the count is rebuilt at every start.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/values/IValue.h"

namespace PelmLibrary::Tools {
class TimerTicker;
}

namespace Game {
class IBooster;
class Warehouse;
template <class T>
class ICurrency;
}  // namespace Game

namespace Game::UI::Hud {

class InfluenceMining : public Engine::Behaviour,
                        public Pelm::Common::Values::IValue<double>,
                        public Pelm::Initialization::IInitiation,
                        public Pelm::Initialization::IDestroyable {
public:
    static constexpr double MaxInterval = 15;
    static constexpr double Multiplier = 4;

    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    // The income per minute.
    double Value() const override { return _value; }

    // Takes the island's warehouse, the tick source, the influence and its bonus group, counts the
    // open products and follows the closed ones until they open.
    void Init() override;
    void Destroy() override;

private:
    void Recompute();
    void OnTimeTick(float seconds);

    Pelm::EventSource<double> valueChanged_;
    double _value = 0;
    Warehouse* _warehouse = nullptr;
    PelmLibrary::Tools::TimerTicker* _timerTicker = nullptr;
    ICurrency<double>* _influence = nullptr;
    int _counter = 0;
    double _leftTime = 0;
    IBooster* _booster = nullptr;
    Pelm::ScopedConnection tick_;
    Pelm::ScopedConnection bonus_;
    std::vector<Pelm::ScopedConnection> opened_;
};

}  // namespace Game::UI::Hud
