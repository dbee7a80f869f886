// The recipe of the shown product: one row per ingredient with what a batch
// needs, what is free and what is in stock. Tapping an open ingredient moves
// the window to that ingredient's factory.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/switches/State.h"
#include "framework/values/IValue.h"
#include "game/ui/windows/factory/FactorySwitcher.h"

namespace Game {
// Forward declarations are enough because this header uses these classes only through references
// and pointers. A source file that calls their members must include their headers itself.
class IngredientWarehouse;
class Production;
class ProductionCycle;
class RecipeWarehouse;
class RegionCollection;
class WarehouseProduct;
}  // namespace Game

namespace Game::UI {

// One ingredient row. The ingredient and the production power are bound together by SetIngredient,
// so a row reused for another recipe gets both anew.
class IngredientItem : public Engine::Behaviour {
public:
    Pelm::Event<Game::IngredientWarehouse&>& Selected() { return selected_; }

    // power: the production capacity in use, which a batch multiplies the recipe count by.
    void SetIngredient(Pelm::Common::Values::IValue<int>& power, Game::IngredientWarehouse& ingredient);
    // Null until an ingredient has been bound, so callers must test it.
    Game::IngredientWarehouse* Ingredient() const { return _ingredientWarehouse; }

    // Scene setup.
    void SetIcon(Engine::UI::Image* icon) { _icon = icon; }
    void SetName(Pelm::Localizations::LocalizedTmp* name) { _name = name; }
    void SetRequired(Pelm::Localizations::FormattedLocalizedTmp* label) { _required = label; }
    void SetAvailable(Pelm::Localizations::FormattedLocalizedTmp* label) { _available = label; }
    void SetInStock(Pelm::Localizations::FormattedLocalizedTmp* label) { _inStock = label; }
    void SetSelectionButton(Engine::UI::Button* button) { _selectionButton = button; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Select();
    void RenderRequired();
    void RenderStock();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _required;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _available;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _inStock;
    Engine::Ref<Engine::UI::Button> _selectionButton;
    Pelm::EventSource<Game::IngredientWarehouse&> selected_;
    // Kept as a pointer to the live value, not as a copied number, so the required amount can be
    // worked out again when the power changes. With a recipe count of 3 and a power of 4, a batch
    // needs 12.
    Pelm::Common::Values::IValue<int>* _productionPower = nullptr;
    Game::IngredientWarehouse* _ingredientWarehouse = nullptr;
    Game::WarehouseProduct* _warehouseProduct = nullptr;
    // Members are destroyed in reverse order, so these three connections go before the event
    // source and the references declared above them. Keep them last when adding fields.
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection powerChanged_;
    Pelm::ScopedConnection stockChanged_;
};

// Takes its production by reference through SetRecipe, while the row objects come from the scene
// and are reused from one recipe to the next.
class RecipeDisplay : public Engine::Behaviour, public Pelm::Initialization::IThreadInitiation {
public:
    void Init() override;
    void SetRecipe(Game::Production& production);
    // The ingredient tapped last, or none.
    Game::IngredientWarehouse* SelectedIngredient() const { return _selectedIngredient; }

    // Scene setup: the rows, as many as the longest recipe has ingredients.
    void SetFactorySwitcher(Windows::Factory::FactorySwitcher* switcher) { _factorySwitcher = switcher; }
    void SetEmptyRecipeSwitch(Pelm::Switches::Common::Switch* s) { _emptyRecipeSwitch = s; }
    // Replaces the whole list. The vector is taken by value and moved in, so a caller that passes
    // a named vector keeps its own copy.
    void SetItems(std::vector<Engine::Ref<IngredientItem>> items) { _items = std::move(items); }
    const std::vector<Engine::Ref<IngredientItem>>& Items() const { return _items; }

private:
    void OnSelected(Game::IngredientWarehouse& ingredient);

    Engine::Ref<Windows::Factory::FactorySwitcher> _factorySwitcher;
    Engine::Ref<Pelm::Switches::Common::Switch> _emptyRecipeSwitch;
    std::vector<Engine::Ref<IngredientItem>> _items;
    // These pointers start out null and gain a value only after construction, so code that can run
    // before binding has to check them.
    Game::Production* _production = nullptr;
    Game::ProductionCycle* _productionCycle = nullptr;
    Game::RecipeWarehouse* _recipeWarehouse = nullptr;
    Game::RegionCollection* _regions = nullptr;
    Game::IngredientWarehouse* _selectedIngredient = nullptr;
    // A list, not a single connection, because the number of rows is set by the scene.
    std::vector<Pelm::ScopedConnection> selections_;
};

}  // namespace Game::UI
