// Turns a short touch on the map into a tap and routes it to the map object
// under it: a factory, an order factory, a rare mine or the expedition
// marker, in that order. A tap is one finger, not over the interface, that
// lifts within 50 pixels and 300 ms (local clock) of where and when it began.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "engine/ui/EventSystem.h"
#include "framework/common/Event.h"

namespace Game {

class FactoryProductionDisplay;

namespace UI {
class OrderFactoryDisplay;
}

class FactoryTapSelector : public Engine::Behaviour {
public:
    static constexpr float MaxTapDistance = 50;     // pixels, inclusive
    static constexpr double MaxTapMilliseconds = 300;  // inclusive

    Pelm::Event<FactoryProductionDisplay&>& Selected() { return selected_; }
    Pelm::Event<UI::OrderFactoryDisplay&>& ProductionOrderSelected() { return productionOrderSelected_; }

    // The tap check of a touch that ended at the screen point.
    void CheckTap(Engine::Vector2 endPosition);

    void Awake() override;
    void Update() override;

private:
    Pelm::EventSource<FactoryProductionDisplay&> selected_;
    Pelm::EventSource<UI::OrderFactoryDisplay&> productionOrderSelected_;
    Engine::Ref<Engine::UI::EventSystem> eventSystem_;
    Engine::DateTime _timeDown;
    Engine::Vector3 _startTouchPosition;
};

}  // namespace Game
