// A rare mine on the island map. A tap on its collider selects it; the
// selection counts only while its mine is open. Its ring shows the part of the
// running cycle still to go and stays full while the mine stands still.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SpriteRenderer.h"
#include "framework/common/Event.h"

namespace Game::Core::World::RareOres {

class RareMineState;

class RareMineDisplay : public Engine::Behaviour {
public:
    // The ring material's angle, in degrees.
    static constexpr const char* ArcProperty = "_Arc2";

    Pelm::Event<RareMineState&>& Selected() { return selected_; }
    RareMineState* RareMine() const { return rareMineState_; }
    int Id() const { return _id; }

    // Stores the mine; a display already shown follows it from now on.
    void Init(RareMineState& state);
    // Raises Selected while the bound mine is open.
    void Select();

    // Scene setup: the mine's id and the ring's renderer.
    void SetId(int id) { _id = id; }
    void SetRenderer(Engine::SpriteRenderer* renderer) { _renderer = renderer; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAngle(float degrees);

    int _id = 0;
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    RareMineState* rareMineState_ = nullptr;
    Pelm::EventSource<RareMineState&> selected_;
    Pelm::ScopedConnection tick_;
    Pelm::ScopedConnection stopped_;
};

}  // namespace Game::Core::World::RareOres
