// A good of the island: its configuration, recipe, research conditions, state
// (researched, open) and sell price, which other parts scale with boosters.
#pragma once

#include <memory>

#include "config/products/ProductConfig.h"
#include "framework/boosters/BoosterUpgradeableValue.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/common/Event.h"
#include "framework/values/DoubleValue.h"
#include "game/model/economy/products/Recipe.h"
#include "game/model/economy/products/RequiredResearch.h"

namespace Game {

class Product {
public:
    Product(std::shared_ptr<const Core::Products::Data::ProductConfig> config, ::Game::Recipe recipe,
            std::unique_ptr<::Game::RequiredResearch> requiredResearch);
    Product(const Product&) = delete;
    Product& operator=(const Product&) = delete;

    Pelm::Event<Product&>& Researched() { return researched_; }
    Pelm::Event<Product&>& Opened() { return opened_; }

    bool IsResearched() const { return isResearched_; }
    // The plain property writes, without events.
    void SetIsResearched(bool isResearched) { isResearched_ = isResearched; }
    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool isOpen) { _isOpen = isOpen; }

    // IsOpen := true, then Opened, on every call (also when open already).
    void Open();
    // IsResearched := true, then Researched, on every call.
    void SetResearched();
    // Neither researched nor open, without events.
    void SetDefault();

    // The configured price times every active booster in its group.
    BoosterUpgradeableValue& SellPrice() { return sellPrice_; }
    const ::Game::Recipe& Recipe() const { return recipe_; }
    ::Game::RequiredResearch& RequiredResearch() { return *requiredResearch_; }
    const Core::Products::Data::ProductConfig& Config() const { return *config_; }

private:
    Pelm::EventSource<Product&> researched_;
    Pelm::EventSource<Product&> opened_;
    bool isResearched_ = false;
    bool _isOpen = false;
    std::shared_ptr<const Core::Products::Data::ProductConfig> config_;
    DoubleValue basePrice_;
    MultiplyBoosterGroup priceBoosters_;
    BoosterUpgradeableValue sellPrice_;
    ::Game::Recipe recipe_;
    std::unique_ptr<::Game::RequiredResearch> requiredResearch_;
};

}  // namespace Game
