/*
 * Builds the catalogue in one ascending pass, linking each product's recipe and research
 * conditions to products already added. The sort and the lower-Id rule together make a single pass
 * enough and rule out cycles.
 */
#include "game/model/economy/products/ProductCollection.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Game {

ProductCollection::ProductCollection() : ProductCollection(Core::Products::Data::ProductConfig::LoadAll()) {}

ProductCollection::ProductCollection(
    std::vector<std::shared_ptr<const Core::Products::Data::ProductConfig>> configs)
    : configs_(std::move(configs)) {
    std::stable_sort(configs_.begin(), configs_.end(),
                     [](const auto& a, const auto& b) { return a->Id < b->Id; });
    // Finds a product named by product `by`. Product 5 may name 3 if it exists; naming 5, 7 or a
    // missing 3 throws.
    auto built = [this](int id, int by) -> Product& {
        Product* product = GetItem(id);
        if (!product || id >= by)
            throw std::invalid_argument("Product " + std::to_string(by) + " names product " +
                                        std::to_string(id) +
                                        ", which is not a lower product of the catalogue");
        return *product;
    };
    for (const auto& config : configs_) {
        std::vector<RecipeIngredient> ingredients;
        // The ingredient keeps a plain pointer, so the catalogue must outlive its recipes' use.
        for (const auto& ingredient : config->Recipe)
            ingredients.push_back({&built(ingredient.ProductId, config->Id), ingredient.Count});
        auto requirement = std::make_unique<::Game::RequiredResearch>();
        for (const auto& condition : config->Research)
            requirement->Add(built(condition.ProductId, config->Id), condition.Type);
        // An empty set of conditions thereby completes at once.
        requirement->SetIsCompleted(false);
        // Products start neither researched nor open, so a set with conditions stays incomplete
        // here and waits for their events.
        requirement->OnProductCompleted();
        _items.Add(config->Id, std::make_unique<Product>(config, ::Game::Recipe(std::move(ingredients)),
                                                         std::move(requirement)));
    }
}

}  // namespace Game
