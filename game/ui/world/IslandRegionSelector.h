// Opens the window of a tapped factory: the factory window while its product
// is open, else the product-not-open window. One window at a time: taps wait
// until the window it opened starts closing.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/input/FactoryTapSelector.h"
#include "game/ui/windows/factory/FactoryWindow.h"
#include "game/ui/world/IslandRegionDisplay.h"

namespace Game {

class FactoryProductionDisplay;
class IslandRegion;

class IslandRegionSelector : public Engine::Behaviour,
                             public Pelm::Initialization::IInitiation,
                             public Pelm::Initialization::IDestroyable {
public:
    // Opens the product-not-open window on the region and hands it back, so its closing can be
    // followed; null when it did not open.
    using ProductNotOpenOpener = std::function<Pelm::UI::Windows::Window*(IslandRegion&)>;

    // Binds every region display among the children to its region of the island.
    void Init() override;
    void Destroy() override;
    // The first display showing that region, or null.
    GameWorld::Islands::IslandRegionDisplay* GetIslandRegionById(int id) const;

    // A window it opened has not started closing yet.
    bool IsOpen() const { return _isOpen; }

    // Scene setup.
    void SetFactoryWindow(UI::FactoryWindow* window) { _factoryWindow = window; }
    void SetProductNotOpenWindow(ProductNotOpenOpener open) { _productNotOpenWindow = std::move(open); }
    void SetIslandRegionTapSelector(FactoryTapSelector* selector) { _islandRegionTapSelector = selector; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSelected(FactoryProductionDisplay& display);
    void WaitForClosing(Pelm::UI::Windows::Window& window);

    ProductNotOpenOpener _productNotOpenWindow;
    Engine::Ref<UI::FactoryWindow> _factoryWindow;
    Engine::Ref<FactoryTapSelector> _islandRegionTapSelector;
    bool _isOpen = false;
    std::vector<Engine::Ref<GameWorld::Islands::IslandRegionDisplay>> _regionDisplayList;
    Pelm::ScopedConnection selected_;
    Pelm::ScopedConnection closing_;
};

}  // namespace Game
