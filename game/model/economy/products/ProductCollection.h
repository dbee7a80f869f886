// The product catalogue, by Id in ascending order. Recipes and research
// conditions resolve against the products built before, so they may name
// only lower Ids (the configuration check guarantees it).
#pragma once

#include <memory>
#include <vector>

#include "config/products/ProductConfig.h"
#include "game/model/economy/products/Product.h"
#include "game/model/state/ItemCollection.h"

namespace Game {

class ProductCollection : public ItemCollection<Product> {
public:
    // Every product asset, checked when loaded.
    ProductCollection();
    // The given configurations, in ascending Id order.
    explicit ProductCollection(
        std::vector<std::shared_ptr<const Core::Products::Data::ProductConfig>> configs);

    const std::vector<std::shared_ptr<const Core::Products::Data::ProductConfig>>& Configs() const {
        return configs_;
    }

private:
    std::vector<std::shared_ptr<const Core::Products::Data::ProductConfig>> configs_;
};

}  // namespace Game
