/*
 * Shows a production's ingredients in a fixed set of rows and leads from a pressed row to the
 * factory that makes that ingredient. SetRecipe binds each row before activating it, and the row
 * then draws and follows the stock and production power while enabled. A press runs from the row's
 * button through Select and the selected event to OnSelected, which finds the region by product id
 * and asks the switcher to move the window. Init must have run for this path, as it finds the
 * regions and listens to the rows.
 */
#include "game/ui/windows/factory/RecipeDisplay.h"

#include <string>

#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/RecipeWarehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/windows/factory/FactorySwitcher.h"

namespace Game::UI {

using Game::ScientificNotationExtension;

// --- IngredientItem ---

void IngredientItem::Awake() {
    if (auto* button = _selectionButton.get()) click_ = button->onClick().Subscribe([this] { Select(); });
}

// Both references are kept by address and must outlive the binding. The row has to be inactive
// here, because OnEnable does the drawing and subscribing.
void IngredientItem::SetIngredient(Pelm::Common::Values::IValue<int>& power, Game::IngredientWarehouse& ingredient) {
    _productionPower = &power;
    _ingredientWarehouse = &ingredient;
    _warehouseProduct = &ingredient.WarehouseProduct();
    const auto& config = _warehouseProduct->Product().Config();
    if (auto* icon = _icon.get()) icon->SetSprite(config.Icon);
    if (auto* name = _name.get()) name->SetValue(config.Name);
}

void IngredientItem::OnEnable() {
    if (!_ingredientWarehouse) return;  // not bound yet
    RenderRequired();
    RenderStock();
    powerChanged_ = _productionPower->ValueChanged().Subscribe([this](int) { RenderRequired(); });
    stockChanged_ = _warehouseProduct->InStock().ValueChanged().Subscribe([this](std::int64_t) { RenderStock(); });
}

void IngredientItem::OnDisable() {
    powerChanged_.Disconnect();
    stockChanged_.Disconnect();
}

void IngredientItem::Select() {
    // A closed product has no factory to show yet.
    if (_ingredientWarehouse && _warehouseProduct->Product().IsOpen()) selected_.Raise(*_ingredientWarehouse);
}

void IngredientItem::RenderRequired() {
    if (auto* label = _required.get())
        label->SetValue(std::to_string(static_cast<std::int64_t>(_productionPower->Value()) *
                                       _ingredientWarehouse->RecipeIngredient().Count));
}

void IngredientItem::RenderStock() {
    if (auto* label = _inStock.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_warehouseProduct->InStock().Value()));
    if (auto* label = _available.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_warehouseProduct->GetFreeProductCount()));
}

// --- RecipeDisplay ---

void RecipeDisplay::Init() {
    if (Game::GameInfo* gameInfo = Game::GameInfo::Instance(); gameInfo && gameInfo->Island())
        _regions = &gameInfo->Island()->Regions();
    // Drops earlier subscriptions, so a repeated Init does not make one press raise the selection
    // twice.
    selections_.clear();
    for (const auto& item : _items)
        if (IngredientItem* row = item.get())
            selections_.emplace_back(
                row->Selected().Subscribe([this](Game::IngredientWarehouse& ingredient) { OnSelected(ingredient); }));
}

void RecipeDisplay::SetRecipe(Game::Production& production) {
    _production = &production;
    _productionCycle = &production.ProductionCycle();
    _recipeWarehouse = &production.WarehouseProduct().Recipe();
    // Hiding every row first makes the active ones disconnect from their old ingredients, and
    // leaves unused rows hidden when the new recipe is shorter.
    for (const auto& item : _items)
        if (IngredientItem* row = item.get()) row->gameObject()->SetActive(false);
    const bool empty = _recipeWarehouse->IsEmpty();
    if (auto* s = _emptyRecipeSwitch.get()) s->SetState(empty);
    if (empty) return;
    std::size_t index = 0;
    for (const auto& ingredient : *_recipeWarehouse) {
        // Ingredients beyond the last row are not shown: three ingredients on two rows fill two.
        if (index >= _items.size()) break;
        if (IngredientItem* row = _items[index].get()) {
            row->SetIngredient(_productionCycle->Power().Current(), *ingredient);
            // Activated after binding, since OnEnable returns without subscribing when the row has
            // no ingredient.
            row->gameObject()->SetActive(true);
        }
        // Advances for a missing row too, so ingredients keep their positions.
        ++index;
    }
}

void RecipeDisplay::OnSelected(Game::IngredientWarehouse& ingredient) {
    _selectedIngredient = &ingredient;
    if (!_regions) return;
    // The product id doubles as the region key; an id with no region ends the press without a
    // switch.
    Game::IslandRegion* region = _regions->GetItem(ingredient.WarehouseProduct().Product().Config().Id);
    if (!region) return;
    if (auto* switcher = _factorySwitcher.get()) switcher->Switch(region->Factory());
}

}  // namespace Game::UI
