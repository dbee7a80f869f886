// Binds the map's rare mines to the island's mines at scene start and opens
// the rare mine window for a selected open mine, only while the window is
// closed.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"

namespace Game::Core::World::RareOres {
class RareMineDisplay;
class RareMineState;
}  // namespace Game::Core::World::RareOres

namespace Game::UI::RareOres {

class RareMineWindow;

class RareMineSelector : public Engine::Behaviour,
                         public Pelm::Initialization::IInitiation,
                         public Pelm::Initialization::IDestroyable {
public:
    using RareMineDisplay = Game::Core::World::RareOres::RareMineDisplay;

    // Binds each display to the mine of its id and shows it; a display without a mine stays hidden.
    void Init() override;
    void Destroy() override;

    // Scene setup.
    void SetRareMineWindow(RareMineWindow* window) { _rareMineWindow = window; }
    void SetRareMines(std::vector<RareMineDisplay*> displays);

private:
    void OnSelected(Game::Core::World::RareOres::RareMineState& mine);

    Engine::Ref<RareMineWindow> _rareMineWindow;
    std::vector<Engine::Ref<RareMineDisplay>> _rareMines;
    std::vector<Pelm::ScopedConnection> selected_;
};

}  // namespace Game::UI::RareOres
