/*
 * Gathers the region displays below its transform, binds them to the island's regions and turns
 * taps into windows. A tap reaches OnSelected, which raises _isOpen as a lock, and WaitForClosing
 * lowers it once the opened window signals Closing. Init fills the list that Destroy and
 * GetIslandRegionById walk, so a lookup before it finds nothing.
 */
#include "game/ui/world/IslandRegionSelector.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/input/FactoryTapSelector.h"
#include "game/ui/windows/factory/FactoryWindow.h"

namespace Game {

namespace {

// Walks depth first: a child's own displays come before those of its descendants, and the parent's
// own are not collected. This order decides which display GetIslandRegionById returns when two
// share an Id.
void CollectDisplays(const Engine::Transform& parent,
                     std::vector<Engine::Ref<GameWorld::Islands::IslandRegionDisplay>>& out) {
    for (Engine::Transform* child : parent.children()) {
        for (auto* display : child->gameObject()->GetComponents<GameWorld::Islands::IslandRegionDisplay>())
            out.emplace_back(display);
        CollectDisplays(*child, out);
    }
}

}  // namespace

void IslandRegionSelector::Init() {
    // Emptied first, so a second Init does not list the same displays twice.
    _regionDisplayList.clear();
    CollectDisplays(*transform(), _regionDisplayList);
    GameInfo* gameInfo = GameInfo::Instance();
    Island* island = gameInfo ? gameInfo->Island() : nullptr;
    // Without a game info or an island the displays still get Init, with null, which unbinds them
    // and logs an error for each.
    for (const auto& ref : _regionDisplayList)
        if (auto* display = ref.get())
            display->Init(island ? island->Regions().GetItem(display->RegionId()) : nullptr);
}

void IslandRegionSelector::Destroy() {
    for (const auto& ref : _regionDisplayList)
        if (auto* display = ref.get()) display->Destroy();
}

GameWorld::Islands::IslandRegionDisplay* IslandRegionSelector::GetIslandRegionById(int id) const {
    for (const auto& ref : _regionDisplayList)
        if (auto* display = ref.get(); display && display->RegionId() == id) return display;
    return nullptr;
}

void IslandRegionSelector::OnEnable() {
    if (auto* taps = _islandRegionTapSelector.get())
        selected_ = taps->Selected().Subscribe([this](FactoryProductionDisplay& display) { OnSelected(display); });
}

void IslandRegionSelector::OnDisable() {
    // Only the taps are dropped. closing_ stays connected, so a window that closes while the
    // selector is disabled still lowers _isOpen.
    selected_.Disconnect();
}

void IslandRegionSelector::OnSelected(FactoryProductionDisplay& display) {
    if (_isOpen) return;
    IslandRegion* region = display.Region();
    if (region == nullptr) return;  // an unbound display
    // Raised before the window opens, so a tap that arrives during the opening is turned away.
    _isOpen = true;
    Factory& factory = region->Factory();
    if (factory.Production().Product().IsOpen()) {
        if (UI::FactoryWindow* window = _factoryWindow.get()) {
            window->Open(factory);
            return WaitForClosing(*window);
        }
    } else if (_productNotOpenWindow) {
        if (Pelm::UI::Windows::Window* window = _productNotOpenWindow(*region)) return WaitForClosing(*window);
    }
    // No window to wait for: the next tap may open one.
    _isOpen = false;
}

void IslandRegionSelector::WaitForClosing(Pelm::UI::Windows::Window& window) {
    closing_ = window.Closing().Subscribe([this](Pelm::UI::Windows::Window*) {
        _isOpen = false;
        closing_.Disconnect();
    });
}

}  // namespace Game
