// The factory window's part of the game scene: the pop-up with its four pages,
// the five step selectors and the factory switcher, and what the scene's
// initializer must run for them.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/products/ProductConfig.h"
#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Game::UI {
class FactoryManagerDisplay;
class FactoryMerchantDisplay;
class FactoryWindow;
}  // namespace Game::UI

namespace Game::Scenes {

// The most ingredient rows the production page has room for.
constexpr std::size_t kMaxIngredientItems = 4;

struct FactoryWindowScene {
    Game::UI::FactoryWindow* window = nullptr;
    // The staff slots, whose open buttons the scene points at the offer windows.
    Game::UI::FactoryManagerDisplay* managerSlot = nullptr;
    Game::UI::FactoryMerchantDisplay* merchantSlot = nullptr;
    // The window comes first in the immediate list: its pages' displays start after it.
    StartLists start;
};

// The ingredient rows the data set needs: as many as its longest recipe has ingredients (at
// least one). Throws Engine::AssetError naming the product asset whose recipe is longer than
// `roomForItems` rows.
std::size_t IngredientItemsFor(const std::vector<Config::NamedAsset<Core::Products::Data::ProductConfig>>& products,
                               std::size_t roomForItems = kMaxIngredientItems);

// Builds the window (inactive) on the canvas, sized for the shipped products.
FactoryWindowScene BuildFactoryWindow(Engine::GameObject* canvas);

}  // namespace Game::Scenes
