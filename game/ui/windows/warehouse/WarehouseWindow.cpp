/*
 * Fills the warehouse window from the game model and turns its clicks into sales or a jump to a
 * factory. WarehouseWindow::Init ties two step multipliers to their stored values, then hands the
 * island's data to the product list and the upgrade page. The list builds one row per region; a
 * row reads its stock through pointers set in Init and follows changes between OnEnable and
 * OnDisable. A factory click goes from the row to the list, whose own event closes this window
 * before the factory window opens.
 */
#include "game/ui/windows/warehouse/WarehouseWindow.h"

#include <algorithm>

#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/ProductArrival.h"
#include "game/model/economy/warehouses/ProductConsumption.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/UISettings.h"
#include "game/ui/windows/factory/FactoryWindow.h"

namespace Game::UI {

using Game::ScientificNotationExtension;

// --- WarehouseProductItem ---

void WarehouseProductItem::Init(Game::IslandRegion& region, Game::ICurrency<double>& gold,
                                Pelm::UI::Multipliers::Multiplier& step) {
    // Plain pointers, read again on later clicks and redraws, so the region, its stock and the
    // gold currency must outlive the row.
    _islandRegion = &region;
    _productWarehouse = &region.Factory().WarehouseProduct();
    _currency = &gold;
    Game::Product& product = _productWarehouse->Product();
    if (auto* icon = _icon.get()) icon->SetSprite(product.Config().Icon);
    if (auto* name = _name.get()) name->SetValue(product.Config().Name);
    if (auto* button = _sellButton.get()) {
        // The step multiplier is the list's shared one, while stock and price are this row's own.
        button->Init(_productWarehouse->InStock(), product.SellPrice(), step);
        if (button->Button()) sellClick_ = button->Button()->onClick().Subscribe([this] { Sell(); });
    }
    if (auto* button = _goToFactoryButton.get(); button && button->Button())
        goClick_ = button->Button()->onClick().Subscribe([this] { factorySelected_.Raise(_islandRegion->Factory()); });
    if (!product.IsOpen()) {
        // Hidden without the list's notice: the list draws it where it stands once shown.
        gameObject()->SetActive(false);
        // Kept apart from the connections OnDisable drops, because a hidden row must still hear
        // its product open.
        productOpened_ = product.Opened().Subscribe([this](Game::Product&) {
            productOpened_.Disconnect();
            gameObject()->SetActive(true);
        });
    }
}

void WarehouseProductItem::Destroy() { productOpened_.Disconnect(); }

// Takes the goods first and pays only if TrySpend succeeds, so a refused sale adds no gold. An
// amount of 0 stops before the stock is touched. With a price of 2.5 and an amount of 40, the
// stock is asked for 40 and gold grows by 100.
void WarehouseProductItem::Sell() {
    auto* button = _sellButton.get();
    if (!_productWarehouse || !_currency || !button) return;
    const std::int64_t amount = button->MultiplierValue();
    // The whole stock is for sale, the reserve included; the gold change asks for the save.
    if (amount > 0 && _productWarehouse->TrySpend(amount))
        _currency->Add(_productWarehouse->Product().SellPrice().Value() * static_cast<double>(amount));
}

// Draws everything before subscribing, since changes made while the row was disabled reached no
// handler. Stock and capacity share one redraw because they share a label; arrival and expenses
// share another because the switch compares them.
void WarehouseProductItem::OnEnable() {
    if (!_productWarehouse) return;  // not bound yet
    RenderPrice();
    RenderStock();
    RenderBalance();
    RenderRegion();
    priceChanged_ = _productWarehouse->Product().SellPrice().ValueChanged().Subscribe([this](double) { RenderPrice(); });
    stockChanged_ = _productWarehouse->InStock().ValueChanged().Subscribe([this](std::int64_t) { RenderStock(); });
    capacityChanged_ = _productWarehouse->Capacity().ValueChanged().Subscribe([this](std::int64_t) { RenderStock(); });
    arrivalChanged_ = _productWarehouse->Arrival().ValueChanged().Subscribe([this](double) { RenderBalance(); });
    expensesChanged_ =
        _productWarehouse->Consumption().TotalExpenses().ValueChanged().Subscribe([this](double) { RenderBalance(); });
    regionOpened_ = _islandRegion->Opened().Subscribe([this](Game::IslandRegion&) { RenderRegion(); });
}

// Drops just what OnEnable connected, so a disabled row does no drawing. The click and
// product-opening connections from Init stay.
void WarehouseProductItem::OnDisable() {
    priceChanged_.Disconnect();
    stockChanged_.Disconnect();
    capacityChanged_.Disconnect();
    arrivalChanged_.Disconnect();
    expensesChanged_.Disconnect();
    regionOpened_.Disconnect();
}

void WarehouseProductItem::RenderPrice() {
    if (auto* label = _sellPrice.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_productWarehouse->Product().SellPrice().Value(), 0));
}

void WarehouseProductItem::RenderStock() {
    if (auto* label = _inStock.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_productWarehouse->InStock().Value()) + "/" +
                        ScientificNotationExtension::ToScnString(_productWarehouse->Capacity().Value()));
}

void WarehouseProductItem::RenderBalance() {
    const double arrival = _productWarehouse->Arrival().Value();
    const double expenses = _productWarehouse->Consumption().TotalExpenses().Value();
    if (auto* label = _produced.get()) label->SetValue(ScientificNotationExtension::ToScnString(arrival, 2));
    if (auto* label = _consumption.get()) label->SetValue(ScientificNotationExtension::ToScnString(expenses, 2));
    // Equality counts as enough: arrival 12 against expenses 12 turns the switch on, expenses 12.5
    // turn it off, and a product with neither is on.
    if (auto* s = _enoughProductionSwitch.get()) s->SetState(expenses <= arrival);
}

// Also runs when the region opens, so the factory button changes state while the row is on view.
void WarehouseProductItem::RenderRegion() {
    if (auto* button = _goToFactoryButton.get()) button->SetState(_islandRegion->IsOpen());
}

// --- WarehouseProductsDisplay ---

void WarehouseProductsDisplay::Init(Game::Warehouse&, Game::RegionCollection& regions, Game::ICurrency<double>& gold) {
    auto* multiplier = _multiplier.get();
    // Rows already built make a second call do nothing, which prevents duplicates. The multiplier
    // is required because it is passed to the rows by reference.
    if (!_items.empty() || !_itemTemplate || !multiplier) return;
    std::vector<Game::IslandRegion*> ordered;
    for (Game::IslandRegion& region : regions) ordered.push_back(&region);
    // Sorts pointers, so the collection keeps its own order and the rows bind to the regions
    // themselves, not to copies.
    std::sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->Id() < b->Id(); });
    for (Game::IslandRegion* region : ordered) {
        WarehouseProductItem* item = _itemTemplate(_parentItems.get());
        if (!item) continue;
        // Built hidden; the row hides itself again while its product is not open.
        item->gameObject()->SetActive(true);
        item->Init(*region, gold, *multiplier);
        selections_.push_back(item->FactorySelected().Subscribe([this](Game::Factory& f) { OnFactorySelected(f); }));
        // The last region comes first.
        item->transform()->SetAsFirstSibling();
        // Creation order is kept here while the siblings run the other way: ids 1, 2, 3 are stored
        // as 1, 2, 3 but stand as 3, 2, 1. The row joins the layout group after it is bound and
        // placed.
        _items.emplace_back(item);
        if (auto* group = _layoutGroup.get()) group->Add(item);
    }
}

// Ends the rows' wait for their products and the list's hold on their factory events. The entries
// in _items stay, so a later Init would not build the rows again.
void WarehouseProductsDisplay::Destroy() {
    for (const auto& item : _items)
        if (WarehouseProductItem* row = item.get()) row->Destroy();
    selections_.clear();
}

std::vector<WarehouseProductItem*> WarehouseProductsDisplay::Items() const {
    // Skips entries whose row no longer resolves, so the result can be shorter than _items.
    std::vector<WarehouseProductItem*> items;
    for (const auto& item : _items)
        if (WarehouseProductItem* row = item.get()) items.push_back(row);
    return items;
}

// The event comes first so that the warehouse window closes before the factory window opens.
// Without a factory window the event is still raised.
void WarehouseProductsDisplay::OnFactorySelected(Game::Factory& factory) {
    factorySelected_.Raise();
    if (auto* window = _factoryWindow.get()) window->Open(factory);
}

// --- WarehouseWindow ---

void WarehouseWindow::Init() {
    // Without game info nothing is bound, and the null checks in Destroy and OnEnable cover that
    // state. Once it exists, its settings, island and currency are used unchecked and must be
    // ready.
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo) return;
    Game::Multipliers& stored = gameInfo->UISettings()->Multipliers();
    using Pelm::UI::Multipliers::MultiplierTransmitter;
    // Selling and improvements have separate stored steps, so changing one leaves the other as it
    // was.
    if (auto* m = _productsMultiplier.get())
        _productsMultiplierTransmitter = std::make_unique<MultiplierTransmitter>(*m, stored.WarehouseProducts());
    if (auto* m = _improvementsMultiplier.get())
        _improvementsMultiplierTransmitter = std::make_unique<MultiplierTransmitter>(*m, stored.Improvements());
    Game::Island& island = *gameInfo->Island();
    Game::GameCurrency& currency = *gameInfo->Currency();
    if (auto* display = _productsDisplay.get()) {
        // Selling pays into gold, while the upgrade page below is given gems.
        display->Init(island.Warehouse(), island.Regions(), currency.Gold());
        factorySelected_ = display->FactorySelected().Subscribe([this] { Close(); });
    }
    if (auto* display = _upgradeDisplay.get()) display->Init(island.Warehouse().Upgrade(), currency.Gems());
}

void WarehouseWindow::Destroy() {
    if (_productsMultiplierTransmitter) _productsMultiplierTransmitter->Unsubscribe();
    if (_improvementsMultiplierTransmitter) _improvementsMultiplierTransmitter->Unsubscribe();
    factorySelected_.Disconnect();
}

// The transmitter is null until Init has run, so an earlier enable passes without effect.
void WarehouseWindow::OnEnable() {
    // The research and rare-mine windows share the improvements step and may have moved it.
    if (_improvementsMultiplierTransmitter) _improvementsMultiplierTransmitter->OnEnable();
}

}  // namespace Game::UI
