/*
 * Binds a region to its fog and its factory display: Init sets both from the region's open state,
 * then the Opened subscription swaps them until Destroy or the next Init drops it.
 */
#include "game/ui/world/IslandRegionDisplay.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/model/economy/island/IslandRegion.h"

namespace Game::GameWorld::Islands {

void IslandRegionDisplay::Init(IslandRegion* region) {
    // Dropped before the null check, so a display rebound to null no longer reacts to its former
    // region.
    opened_.Disconnect();
    region_ = region;
    if (region == nullptr) {
        Engine::Debug::LogError("Region is null");
        return;
    }
    Fog* fog = _fog.get();
    FactoryProductionDisplay* factory = _factoryProductionDisplay.get();
    if (fog) fog->Init();
    if (factory) factory->Init(*region);
    if (fog) fog->SetActive(!region->IsOpen());
    if (factory) factory->SetActive(region->IsOpen());
    opened_ = region->Opened().Subscribe([this](IslandRegion& opened) {
        if (opened.IsOpen())
            if (Fog* f = _fog.get()) f->Hide();
        if (FactoryProductionDisplay* d = _factoryProductionDisplay.get()) d->SetActive(opened.IsOpen());
    });
}

void IslandRegionDisplay::Destroy() {
    if (FactoryProductionDisplay* factory = _factoryProductionDisplay.get()) factory->Destroy();
    opened_.Disconnect();
}

// Without a factory display this returns a default Vector3, which a caller cannot tell from a real
// position of the same value.
Engine::Vector3 IslandRegionDisplay::GetLocalPosition() const {
    const FactoryProductionDisplay* factory = _factoryProductionDisplay.get();
    return factory ? factory->transform()->localPosition() : Engine::Vector3{};
}

}  // namespace Game::GameWorld::Islands
