// One region on the map: its fog while the region is closed, its factory
// object once it is open. The fog fades away when the region opens while the
// map is shown.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "game/model/economy/island/Fog.h"
#include "game/ui/world/FactoryProductionDisplay.h"

namespace Game {
class IslandRegion;
}

namespace Game::GameWorld::Islands {

class IslandRegionDisplay : public Engine::Behaviour {
public:
    // A missing region is logged ("Region is null") and leaves the display unbound.
    void Init(IslandRegion* region);
    void Destroy();
    // Where its factory object stands, in the display's parent space.
    Engine::Vector3 GetLocalPosition() const;

    int RegionId() const { return _regionId; }
    IslandRegion* Region() const { return region_; }

    // Scene setup.
    void SetFog(Fog* fog) { _fog = fog; }
    void SetFactoryProductionDisplay(FactoryProductionDisplay* display) { _factoryProductionDisplay = display; }
    void SetRegionId(int id) { _regionId = id; }

private:
    Engine::Ref<Fog> _fog;
    Engine::Ref<FactoryProductionDisplay> _factoryProductionDisplay;
    int _regionId = 0;
    IslandRegion* region_ = nullptr;
    Pelm::ScopedConnection opened_;
};

}  // namespace Game::GameWorld::Islands
