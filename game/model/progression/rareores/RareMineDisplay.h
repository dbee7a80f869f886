// A rare mine on the island map. A tap on its collider selects it; the
// selection counts only while its mine is open.
#pragma once

#include "engine/scene/Component.h"
#include "framework/common/Event.h"

namespace Game::Core::World::RareOres {

class RareMineState;

class RareMineDisplay : public Engine::Behaviour {
public:
    Pelm::Event<RareMineState&>& Selected() { return selected_; }
    RareMineState* RareMine() const { return rareMineState_; }
    int Id() const { return _id; }

    // Only stores the mine.
    void Init(RareMineState& state) { rareMineState_ = &state; }
    // Raises Selected while the bound mine is open.
    void Select();

    // Scene setup: the mine's id.
    void SetId(int id) { _id = id; }

private:
    int _id = 0;
    RareMineState* rareMineState_ = nullptr;
    Pelm::EventSource<RareMineState&> selected_;
};

}  // namespace Game::Core::World::RareOres
