/*
 * Keeps a product's researched and open flags and announces their changes, which drive the
 * research conditions of other products.
 */
#include "game/model/economy/products/Product.h"

#include <stdexcept>

namespace Game {

// config_ is checked first and must stay declared before basePrice_, which reads it. A null
// requiredResearch becomes an empty, completed set.
Product::Product(std::shared_ptr<const Core::Products::Data::ProductConfig> config, ::Game::Recipe recipe,
                 std::unique_ptr<::Game::RequiredResearch> requiredResearch)
    : config_(config ? std::move(config) : throw std::invalid_argument("A product needs its configuration")),
      basePrice_(config_->SellPrice),
      sellPrice_(basePrice_, priceBoosters_),
      recipe_(std::move(recipe)),
      requiredResearch_(requiredResearch ? std::move(requiredResearch)
                                         : std::make_unique<::Game::RequiredResearch>()) {}

// The flag is set before the event because a listening research condition reads IsOpen again.
void Product::Open() {
    _isOpen = true;
    opened_.Raise(*this);
}

void Product::SetResearched() {
    isResearched_ = true;
    researched_.Raise(*this);
}

void Product::SetDefault() {
    isResearched_ = false;
    _isOpen = false;
}

}  // namespace Game
