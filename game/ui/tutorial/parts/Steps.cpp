/*
 * Carries out the single steps of the tutorial on the windows, banner, arrow and game model. Init
 * looks up the model objects anew, IsCompleted tests whether the goal is already met, and
 * StartTutorial then either acts and finishes in the same call or subscribes to an event and
 * finishes from its handler. When the object a step waits on is missing, StartTutorial finishes at
 * once, so the sequence is never held up by it. Handlers drop their subscription before
 * FinishTutorial, because finishing may start the next step before the call returns.
 */
#include "game/ui/tutorial/parts/Steps.h"

#include "engine/core/Debug.h"
#include "engine/scene/Transform.h"
#include "game/model/economy/expeditions/Expedition.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/investments/InvestmentProduct.h"
#include "game/model/economy/investments/InvestmentProductGroup.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/input/FactoryTapSelector.h"
#include "game/ui/tutorial/parts/TutorialModel.h"
#include "game/ui/widgets/InvestmentProductItem.h"
#include "game/ui/windows/research/ResearchTreeWindow.h"
#include "game/ui/world/FactoryProductionDisplay.h"

namespace Game::Tutorial::Parts {

namespace {

// Callers evaluate the condition themselves, so one helper serves references and other tests
// alike, such as the dialog's pages not being empty. A failure adds one line made of the step's
// name, a colon and the description.
void Require(bool present, const std::string& step, const std::string& what, std::vector<std::string>& problems) {
    if (!present) problems.push_back(step + ": " + what + " is missing");
}

// The arrow of an arrow step, or null with a warning: a step whose arrow has gone goes on without it.
Arrow* ArrowOf(const Engine::Ref<Arrow>& arrow, const std::string& step) {
    // An arrow whose destruction is pending counts as gone even while its reference still
    // resolves.
    if (Arrow* live = arrow.get(); live && !live->IsDestroyPending()) return live;
    Engine::Debug::LogWarning("Tutorial: \"" + step + "\" has no arrow any more; it goes on without one");
    return nullptr;
}

// Shows the arrow on the first active row of the kind under `items`; none found is a warning.
template <class Row>
void PointAtFirstRow(const Engine::Ref<Engine::GameObject>& items, const Engine::Ref<Arrow>& arrow,
                     ArrowData data, const std::string& step) {
    // A missing container and a container without a matching row end in the same warning; neither
    // stops the calling step, which goes on waiting for its event.
    Engine::GameObject* container = items.get();
    Row* row = container ? container->GetComponentInChildren<Row>() : nullptr;
    if (row == nullptr) {
        Engine::Debug::LogWarning("Tutorial: \"" + step + "\" finds no row to point at; it goes on without the arrow");
        return;
    }
    Arrow* live = ArrowOf(arrow, step);
    if (live == nullptr) return;
    // The row is known only at run time, so it replaces the parent here. `data` is a copy, which
    // leaves the step's own arrow settings as they were set in the scene.
    data.Parent = row->transform();
    live->Show(data);
}

}  // namespace

// Only ever raises the amount. With a price of 100 and a factor of 1.5 the target is 150: 120 gold
// becomes 150, while 200 stays 200. At exactly 150 the value is written again only if `orEqual` is
// set. Without game info or currency nothing happens.
void TopUpGold(GameInfo* gameInfo, const Product& product, double factor, bool orEqual) {
    if (gameInfo == nullptr || gameInfo->Currency() == nullptr) return;
    auto& gold = gameInfo->Currency()->Gold();
    const double target = product.Config().UpgradePrice * factor;
    if (gold.Value() < target || (orEqual && gold.Value() == target)) gold.Set(target);
}

void BigDialogDisplay::Check(std::vector<std::string>& problems) const {
    Require(static_cast<bool>(_bigDialog), Name(), "the big dialog", problems);
    Require(!_data.Dialog.empty(), Name(), "the dialog's pages", problems);
}

void BigDialogDisplay::StartTutorial() {
    BigDialog* dialog = _bigDialog.get();
    if (dialog == nullptr) {
        Engine::Debug::LogWarning("Tutorial: \"" + Name() + "\" has no dialog; it is passed");
        FinishTutorial();
        return;
    }
    // The subscription is made before Show, so an end raised during Show would still be heard. In
    // the handler the dialog is hidden before the step finishes; the other way round, Hide could
    // close a dialog that the next step has just shown.
    ended_ = dialog->Ended().Subscribe([this] {
        ended_.Disconnect();
        if (BigDialog* shown = _bigDialog.get()) shown->Hide();
        FinishTutorial();
    });
    dialog->Show(_data);
}

void SmallDialogDisplay::Check(std::vector<std::string>& problems) const {
    Require(static_cast<bool>(_dialog), Name(), "the banner", problems);
}

void SmallDialogDisplay::StartTutorial() {
    SmallDialog* dialog = _dialog.get();
    if (dialog == nullptr) {
        FinishTutorial();
        return;
    }
    // With no slide running the step acts at once. Otherwise it waits for the dialog's state to
    // change, so that its own slide does not cut into the one under way.
    if (dialog->State() != SmallDialog::AnimationState::InProcess) {
        Act();
        return;
    }
    // A slide under way ends first.
    changed_ = dialog->Changed().Subscribe([this] {
        // The dialog is fetched again because it may have gone during the wait; then Act does
        // nothing to it and still finishes the step.
        SmallDialog* d = _dialog.get();
        if (d && d->State() == SmallDialog::AnimationState::InProcess) return;
        // Dropped before Act, since Show or Hide may change the dialog's state and would run this
        // handler a second time.
        changed_.Disconnect();
        Act();
    });
}

void SmallDialogDisplay::Act() {
    if (SmallDialog* dialog = _dialog.get()) {
        if (_isShow)
            dialog->Show(_data);
        else
            dialog->Hide(_data);
    }
    FinishTutorial();
}

void LockWindow::Check(std::vector<std::string>& problems) const {
    Require(static_cast<bool>(_window), Name(), "the window", problems);
}

void LockWindow::StartTutorial() {
    if (auto* window = _window.get()) {
        // The lock is set before the close because a locked window refuses to close: with
        // _isLocked false, a window locked earlier is released first and can then close. The step
        // does not wait for the closing to end.
        window->SetLock(_isLocked);
        if (_closedWindow) window->Close();
    }
    FinishTutorial();
}

void WindowOpening::Check(std::vector<std::string>& problems) const {
    Require(static_cast<bool>(_window), Name(), "the window", problems);
}

// Only the fully open state counts. A window still on its way to open does not skip the step,
// which then waits for Opened.
bool WindowOpening::IsCompleted() {
    const auto* window = _window.get();
    return window && window->State() == Pelm::UI::Windows::Window::StateWindow::Open;
}

void WindowOpening::StartTutorial() {
    auto* window = _window.get();
    if (window == nullptr) {
        FinishTutorial();
        return;
    }
    opened_ = window->Opened().Subscribe([this](Pelm::UI::Windows::Window*) {
        opened_.Disconnect();
        FinishTutorial();
    });
}

void WindowClose::Check(std::vector<std::string>& problems) const {
    Require(static_cast<bool>(_window), Name(), "the window", problems);
}

bool WindowClose::IsCompleted() {
    const auto* window = _window.get();
    return window && window->State() == Pelm::UI::Windows::Window::StateWindow::Close;
}

void WindowClose::StartTutorial() {
    auto* window = _window.get();
    if (window == nullptr) {
        FinishTutorial();
        return;
    }
    // Subscribed before Close is called, so a window that closes within that call is not missed.
    // If it is already closing, the step only waits for the end.
    closed_ = window->Closed().Subscribe([this](Pelm::UI::Windows::Window*) {
        closed_.Disconnect();
        FinishTutorial();
    });
    if (window->State() != Pelm::UI::Windows::Window::StateWindow::Closing) window->Close();
}

void ProductOpening::Init(GameInfo* gameInfo) { _product = ProductOfItem(gameInfo, _productId); }

// Without a product this is false, and StartTutorial then passes the step.
bool ProductOpening::IsCompleted() { return _product && _product->IsOpen(); }

void ProductOpening::StartTutorial() {
    if (_product == nullptr) {
        FinishTutorial();
        return;
    }
    opened_ = _product->Opened().Subscribe([this](Product&) {
        opened_.Disconnect();
        FinishTutorial();
    });
}

void RegionArrowShowing::Check(std::vector<std::string>& problems) const {
    Require(static_cast<bool>(_region), Name(), "the map object", problems);
    Require(static_cast<bool>(_arrow), Name(), "the arrow", problems);
}

// The arrow is placed here and not in StartTutorial, which only finishes the step. The offset is
// added to the object's x and y, and its z is not used: an object at (3, 4) with an offset of (0,
// 1.5) puts the arrow at (3, 5.5).
void RegionArrowShowing::Init(GameInfo*) {
    Engine::GameObject* region = _region.get();
    Arrow* arrow = ArrowOf(_arrow, Name());
    if (region == nullptr || arrow == nullptr) return;
    const Engine::Vector3 at = region->transform()->position();
    arrow->SetPosition(at.x + _arrowOffset.x, at.y + _arrowOffset.y);
    arrow->StartUp();
}

void RegionArrowHiding::StartTutorial() {
    if (Arrow* arrow = ArrowOf(_arrow, Name())) arrow->Stop();
    FinishTutorial();
}

void RegionSelecting::Check(std::vector<std::string>& problems) const {
    Require(static_cast<bool>(_regionSelector), Name(), "the map's tap router", problems);
}

void RegionSelecting::StartTutorial() {
    FactoryTapSelector* selector = _regionSelector.get();
    if (selector == nullptr) {
        FinishTutorial();
        return;
    }
    selected_ = selector->Selected().Subscribe([this](FactoryProductionDisplay& display) {
        const IslandRegion* region = display.Region();
        // A display without a region, or with another region's id, leaves the subscription in
        // place, so the step keeps waiting for the right tap.
        if (region == nullptr || region->Id() != _targetRegionId) return;
        selected_.Disconnect();
        FinishTutorial();
    });
}

void SwitchActivityChange::Check(std::vector<std::string>& problems) const {
    Require(static_cast<bool>(_switch), Name(), "the switch", problems);
}

void SwitchActivityChange::StartTutorial() {
    if (auto* item = _switch.get()) item->SetState(_isActive);
    FinishTutorial();
}

void SwitchChange::Check(std::vector<std::string>& problems) const {
    Require(static_cast<bool>(_switch), Name(), "the substitution", problems);
}

void SwitchChange::StartTutorial() {
    // Calls the substitution's state handler directly, where SwitchActivityChange sets the state
    // of a switch.
    if (auto* item = _switch.get()) item->OnSwitchStateChanged(_isActive);
    FinishTutorial();
}

void UIArrow::Check(std::vector<std::string>& problems) const {
    Require(static_cast<bool>(_arrow), Name(), "the arrow", problems);
    // A target is needed only for showing; hiding sends the arrow home and does not use
    // _arrowData.
    if (_state == State::Showing) Require(static_cast<bool>(_arrowData.Parent), Name(), "the arrow's target", problems);
}

void UIArrow::StartTutorial() {
    if (Arrow* arrow = ArrowOf(_arrow, Name())) {
        if (_state == State::Showing)
            arrow->Show(_arrowData);
        else
            arrow->StopAndMoveParent();
    }
    FinishTutorial();
}

void ExpeditionClickSend::Init(GameInfo* gameInfo) { _expedition = CurrentExpedition(gameInfo); }

// The bound itself is not enough: expedition 2 still has to be sent, and from id 3 on the step is
// skipped.
bool ExpeditionClickSend::IsCompleted() { return _expedition && _expedition->Id() > FirstExpeditionBound; }

void ExpeditionClickSend::StartTutorial() {
    if (_expedition == nullptr) {
        FinishTutorial();
        return;
    }
    // The first change finishes the step, whatever the expedition has changed to.
    changed_ = _expedition->Changed().Subscribe([this](Expedition&) {
        changed_.Disconnect();
        FinishTutorial();
    });
}

void ExpeditionInvestment::Check(std::vector<std::string>& problems) const {
    Require(static_cast<bool>(_parentItems), Name(), "the rows' container", problems);
    Require(static_cast<bool>(_dialog), Name(), "the banner", problems);
    Require(static_cast<bool>(_arrow), Name(), "the arrow", problems);
}

void ExpeditionInvestment::Init(GameInfo* gameInfo) {
    _expedition = CurrentExpedition(gameInfo);
    _investmentProduct = nullptr;
    // The banner follows the first requirement only, and the pointer stays null when the
    // expedition has none.
    if (_expedition && _expedition->InvestmentProducts().size() > 0) _investmentProduct = &_expedition->InvestmentProducts()[0];
}

bool ExpeditionInvestment::IsCompleted() { return _expedition && _expedition->InvestmentProducts().IsFull(); }

void ExpeditionInvestment::StartTutorial() {
    if (_expedition == nullptr) {
        FinishTutorial();
        return;
    }
    // Completion depends on the whole collection being full, while the banner's count below comes
    // from the first product. With several requirements the banner can therefore reach its target
    // before the step ends.
    fulled_ = _expedition->InvestmentProducts().Fulled().Subscribe([this] { OnFulled(); });
    if (_investmentProduct) {
        changed_ = _investmentProduct->Changed().Subscribe([this](std::int64_t invested, std::int64_t target) {
            if (SmallDialog* dialog = _dialog.get()) dialog->SetTask(invested, target);
        });
    }
    PointAtFirstRow<Game::UI::ExpeditionProductItem>(_parentItems, _arrow, _arrowData, Name());
    if (SmallDialog* dialog = _dialog.get())
        dialog->SetTask(0, _investmentProduct ? _investmentProduct->TargetInvested().Value() : 0);
}

void ExpeditionInvestment::OnFulled() {
    // Both subscriptions go before the step finishes; otherwise a later investment could overwrite
    // the task that a following step puts on the same banner.
    fulled_.Disconnect();
    changed_.Disconnect();
    if (Arrow* arrow = ArrowOf(_arrow, Name())) arrow->StopAndMoveParent();
    FinishTutorial();
}

void ExpeditionInvestment::OnDestroy() {
    fulled_.Disconnect();
    changed_.Disconnect();
}

void FirstFactoryLevelUpgrade::Check(std::vector<std::string>& problems) const {
    Require(static_cast<bool>(_dialog), Name(), "the banner", problems);
}

void FirstFactoryLevelUpgrade::Init(GameInfo* gameInfo) { _factory = FactoryOfRegion(gameInfo, FirstRegionId); }

int FirstFactoryLevelUpgrade::Level() const { return _factory ? _factory->Production().Level().Value() : 0; }

// The factory test matters because Level gives 0 without a factory, which would meet a target of
// 0.
bool FirstFactoryLevelUpgrade::IsCompleted() { return _factory && Level() >= _targetLevel; }

void FirstFactoryLevelUpgrade::ShowTask() {
    if (SmallDialog* dialog = _dialog.get()) dialog->SetTask(Level(), _targetLevel);
}

void FirstFactoryLevelUpgrade::StartTutorial() {
    if (_factory == nullptr) {
        FinishTutorial();
        return;
    }
    // The banner is refreshed before the target test, so the last upgrade is shown too: with a
    // target of 3, reaching level 3 shows 3 of 3 and then finishes.
    upgraded_ = _factory->Production().Upgraded().Subscribe([this] {
        ShowTask();
        if (Level() < _targetLevel) return;
        upgraded_.Disconnect();
        FinishTutorial();
    });
    ShowTask();
}

void FirstProductProdiction::Check(std::vector<std::string>& problems) const {
    Require(static_cast<bool>(_dialog), Name(), "the banner", problems);
}

void FirstProductProdiction::Init(GameInfo* gameInfo) {
    Factory* factory = FactoryOfRegion(gameInfo, FirstRegionId);
    _warehouseProduct = factory ? &factory->WarehouseProduct() : nullptr;
}

void FirstProductProdiction::StartTutorial() {
    if (_warehouseProduct == nullptr) {
        FinishTutorial();
        return;
    }
    // The count starts from an empty stock.
    if (const std::int64_t stock = _warehouseProduct->InStock().Value(); stock > 0)
        static_cast<void>(_warehouseProduct->TrySpend(stock));
    // Subscribed after the stock is spent, so the drop to an empty stock is not counted as a
    // change. OnStock gets the stock itself and not an increase: with a target of 5, values of 2,
    // 4 and 5 finish at the third, and units leaving in between lower the count.
    changed_ = _warehouseProduct->InStock().ValueChanged().Subscribe([this](std::int64_t stock) { OnStock(stock); });
    if (SmallDialog* dialog = _dialog.get()) dialog->SetTask(0, _targetProduction);
}

void FirstProductProdiction::OnStock(std::int64_t stock) {
    if (SmallDialog* dialog = _dialog.get()) dialog->SetTask(stock, _targetProduction);
    if (stock < _targetProduction) return;
    changed_.Disconnect();
    FinishTutorial();
}

void FirstProductSelling::Check(std::vector<std::string>& problems) const {
    Require(static_cast<bool>(_dialog), Name(), "the banner", problems);
}

void FirstProductSelling::Init(GameInfo* gameInfo) { _warehouseProduct = WarehouseItem(gameInfo, FirstProductId); }

void FirstProductSelling::StartTutorial() {
    if (_warehouseProduct == nullptr) {
        FinishTutorial();
        return;
    }
    // Reset on each start, so a repeated run counts from zero.
    _currentSpend = 0;
    spent_ = _warehouseProduct->Spent().Subscribe([this](std::int64_t count) {
        // Spent reports the units of one removal, so they are summed: with a target of 10,
        // removals of 4 and 7 give 11 and finish the step. Units coming in do not lower the sum.
        _currentSpend += count;
        if (SmallDialog* dialog = _dialog.get()) dialog->SetTask(_currentSpend, _targetSpend);
        if (_currentSpend < _targetSpend) return;
        spent_.Disconnect();
        FinishTutorial();
    });
    if (SmallDialog* dialog = _dialog.get()) dialog->SetTask(0, _targetSpend);
}

void SecondProductOpen::Check(std::vector<std::string>& problems) const {
    Require(static_cast<bool>(_parentItems), Name(), "the rows' container", problems);
    Require(static_cast<bool>(_arrow), Name(), "the arrow", problems);
}

void SecondProductOpen::Init(GameInfo* gameInfo) {
    _gameInfo = gameInfo;
    _product = ProductOfItem(gameInfo, SecondProductId);
}

bool SecondProductOpen::IsCompleted() { return _product && _product->IsOpen(); }

void SecondProductOpen::StartTutorial() {
    if (_product == nullptr) {
        FinishTutorial();
        return;
    }
    // The product's own event ends the step, however the product came to open. The arrow's whole
    // object is destroyed here, so no later step can use this arrow.
    opened_ = _product->Opened().Subscribe([this](Product&) {
        opened_.Disconnect();
        if (Arrow* arrow = _arrow.get()) Engine::Object::Destroy(arrow->gameObject());
        FinishTutorial();
    });
    PointAtFirstRow<Game::UI::ResearchProductItem>(_parentItems, _arrow, _arrowData, Name());
    // The gold is raised last, once the subscription is in place, so a product opened as a result
    // is noticed. Passing false leaves an amount already equal to the target untouched.
    TopUpGold(_gameInfo, *_product, GoldTopUp, false);
}

}  // namespace Game::Tutorial::Parts
