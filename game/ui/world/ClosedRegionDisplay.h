// The expedition marker: stands on the region the current expedition opens.
#pragma once

#include "engine/scene/Component.h"
#include "framework/common/Event.h"

namespace Game::GameWorld::Islands {

class ClosedRegionDisplay : public Engine::Behaviour {
public:
    Pelm::Event<>& Selected() { return selected_; }
    void Select() { selected_.Raise(); }

private:
    Pelm::EventSource<> selected_;
};

}  // namespace Game::GameWorld::Islands
