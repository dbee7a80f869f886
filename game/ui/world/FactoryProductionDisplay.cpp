/*
 * Shows a region's product on the map object, locked or open, and passes the factory to the
 * progress display. A closed product gets a placeholder name and one subscription, whose handler
 * swaps in the real name and updates the lock.
 */
#include "game/ui/world/FactoryProductionDisplay.h"

#include "engine/scene/GameObject.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/products/Product.h"

namespace Game {

void FactoryProductionDisplay::Init(IslandRegion& region) {
    // Init may bind another region. Left connected, the former product's opening would write its
    // name over the new one.
    productOpened_.Disconnect();
    region_ = &region;
    ::Game::Product& product = region.Product();
    const bool open = product.IsOpen();
    if (auto* display = _progressDisplay.get()) display->Init(region.Factory());
    if (auto* icon = _icon.get()) icon->SetSprite(product.Config().Icon);
    if (auto* name = _name.get()) name->SetValue(open ? product.Config().Name : std::string(NotOpenKey));
    // The switch is on for locked, hence the negation.
    if (auto* lock = _lockSwitch.get()) lock->SetState(!open);
    if (!open)
        productOpened_ = product.Opened().Subscribe([this](::Game::Product& opened) { OnProductOpened(opened); });
}

void FactoryProductionDisplay::OnProductOpened(::Game::Product& product) {
    if (auto* name = _name.get()) name->SetValue(product.Config().Name);
    if (auto* lock = _lockSwitch.get()) lock->SetState(!product.IsOpen());
    // Last: the handler is not needed again once the product is open.
    productOpened_.Disconnect();
}

void FactoryProductionDisplay::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void FactoryProductionDisplay::Destroy() {
    productOpened_.Disconnect();
}

}  // namespace Game
