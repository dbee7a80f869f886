/*
 * Runs the window for a product that is not open yet. Open takes the product from the region's
 * factory and binds it to the item, which draws it and opens it on purchase. The product's Opened
 * event then comes back to the window, which closes and hands over to the factory window, while
 * the select button leads to the research window instead.
 */
#include "game/ui/windows/research/ProductNotOpenWindow.h"

#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/products/Product.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/windows/factory/FactoryWindow.h"
#include "game/ui/windows/research/ResearchTreeWindow.h"

namespace Game::UI {

// --- ProductNotOpenItem ---

void ProductNotOpenItem::Init(Game::ICurrency<double>& gold) {
    if (auto* buy = _buyButton.get()) buy->Init(gold);
    if (auto* button = _selectButton.get())
        selectClick_ = button->onClick().Subscribe([this] {
            // The product is read at the click, so one subscription serves whichever product is
            // bound by then.
            if (_product) selected_.Raise(*_product);
        });
}

void ProductNotOpenItem::SetProduct(Game::Product& product) {
    // Compared by address, so rebinding the same product skips the repaint and the new
    // subscriptions.
    if (_product == &product) return;
    _product = &product;
    if (auto* icon = _icon.get()) icon->SetSprite(product.Config().Icon);
    if (auto* name = _name.get()) name->SetValue(product.Config().Name);
    if (auto* buy = _buyButton.get()) buy->SetPrice(product.Config().UpgradePrice);
    // Shown already: follow the new product.
    if (isActiveAndEnabled()) OnEnable();
}

// Also called directly by SetProduct on an active item, so each connection is assigned over the
// one for the former product.
void ProductNotOpenItem::OnEnable() {
    if (!_product) return;
    RenderResearched();
    researched_ = _product->Researched().Subscribe([this](Game::Product&) { RenderResearched(); });
    if (auto* buy = _buyButton.get()) purchased_ = buy->Purchased().Subscribe([this] { OnPurchased(); });
}

void ProductNotOpenItem::OnDisable() {
    researched_.Disconnect();
    purchased_.Disconnect();
}

void ProductNotOpenItem::RenderResearched() {
    if (auto* s = _researchedSwitch.get()) s->SetState(_product->IsResearched());
}

void ProductNotOpenItem::OnPurchased() {
    // The button is pressable only once researched; an unresearched product is never opened.
    if (_product && _product->IsResearched()) _product->Open();
}

// --- ProductNotOpenWindow ---

void ProductNotOpenWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    auto* item = _productItem.get();
    if (!gameInfo || !item) return;
    item->Init(gameInfo->Currency()->Gold());
    selected_ = item->Selected().Subscribe([this](Game::Product&) { OnSelected(); });
}

void ProductNotOpenWindow::Open(Game::IslandRegion& region) {
    // Region and product are stored before Window::Open, so an OnEnable that follows from showing
    // the window already finds them.
    _region = &region;
    _product = &region.Factory().Production().Product();
    if (auto* item = _productItem.get()) item->SetProduct(*_product);
    Window::Open();
    // Opened again while shown: follow the new product.
    if (isActiveAndEnabled()) OnEnable();
}

void ProductNotOpenWindow::OnEnable() {
    if (!_product) return;
    opened_ = _product->Opened().Subscribe([this](Game::Product&) { OnOpened(); });
}

void ProductNotOpenWindow::OnOpened() {
    // Dropped first, so this opening is handled once.
    opened_.Disconnect();
    Close();
    if (auto* window = _factoryWindow.get(); window && _region) window->Open(_region->Factory());
}

void ProductNotOpenWindow::OnSelected() {
    Close();
    if (auto* window = _researchWindow.get()) window->Open();
}

}  // namespace Game::UI
