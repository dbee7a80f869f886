// Opens the order factory window for a tapped order factory on the map, once
// it is open. One window at a time: taps wait until the window it opened
// starts closing, and a window still on its way out is left alone.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"

namespace Game {
class FactoryTapSelector;
}
namespace Game::UI::Windows {
class OrderFactoryWindow;
}

namespace Game::UI {

class OrderFactoryDisplay;

class OrderFactorySelector : public Engine::Behaviour, public Pelm::Initialization::IInitiation {
public:
    // Binds every order factory display among the children to its order factory of the island.
    void Init() override;

    // A window it opened has not started closing yet.
    bool IsOpen() const { return _isOpen; }

    // Scene setup.
    void SetTapSelector(Game::FactoryTapSelector* selector);
    void SetOrderFactoryWindow(Windows::OrderFactoryWindow* window) { _orderFactoryWindow = window; }

    void OnEnable() override;
    void OnDisable() override { selected_.Disconnect(); }

private:
    void OnSelected(OrderFactoryDisplay& display);

    Engine::Ref<Game::FactoryTapSelector> _tapSelector;
    Engine::Ref<Windows::OrderFactoryWindow> _orderFactoryWindow;
    bool _isOpen = false;
    Pelm::ScopedConnection selected_;
    Pelm::ScopedConnection closing_;
};

}  // namespace Game::UI
