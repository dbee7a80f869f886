// An order factory on the map; a tap on its collider selects it.
#pragma once

#include "engine/scene/Component.h"

namespace Game {
class OrderFactory;
}

namespace Game::UI {

class OrderFactoryDisplay : public Engine::Behaviour {
public:
    int Id() const { return _id; }
    Game::OrderFactory* OrderFactory() const { return orderFactory_; }
    // Only stores it.
    void Init(Game::OrderFactory& factory) { orderFactory_ = &factory; }

    // Scene setup: the order factory's Id.
    void SetId(int id) { _id = id; }

private:
    int _id = 0;
    Game::OrderFactory* orderFactory_ = nullptr;
};

}  // namespace Game::UI
