/*
 * Fills the research window from the island's research model. Init passes the research collection
 * and the currencies to the pages, which build their rows once, in product id order; each row then
 * follows its own product while it is enabled. A research row is there for a product still to be
 * opened and a knowledge row for an opened one, so opening a product hides the first and shows the
 * second. Connections that wait for a hidden row to appear outlive OnDisable and are dropped by
 * the row's Destroy.
 */
#include "game/ui/windows/research/ResearchTreeWindow.h"

#include <algorithm>
#include <string>

#include "framework/time/TimeConvertor.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/researches/KnowledgeProduct.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/economy/researches/ResearchProcess.h"
#include "game/model/economy/researches/ResearchProduct.h"
#include "game/model/economy/researches/ResearchQueue.h"
#include "game/model/economy/researches/ResearchQueueProduct.h"
#include "game/model/economy/researches/ResearchSpeed.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/UISettings.h"

namespace Game::UI {

using Game::ScientificNotationExtension;

namespace {
// The collection's research products by ascending product id.
std::vector<Game::ResearchProduct*> ByProductId(Game::ResearchCollection& research) {
    // Holds pointers into the collection, not copies, so they are good only as long as its
    // elements stay where they are.
    std::vector<Game::ResearchProduct*> ordered;
    for (Game::ResearchProduct& product : research) ordered.push_back(&product);
    // Sorting the pointers leaves the collection's own order alone: ids 3, 1, 2 give rows 1, 2, 3.
    std::sort(ordered.begin(), ordered.end(),
              [](auto* a, auto* b) { return a->Product().Config().Id < b->Product().Config().Id; });
    return ordered;
}
}  // namespace

// --- ResearchProductItem ---

void ResearchProductItem::Init(Game::ResearchProduct& researchProduct, Game::ResearchSpeed& researchSpeed,
                               Game::ICurrency<double>& gold) {
    _researchProduct = &researchProduct;
    _researchSpeed = &researchSpeed;
    const auto& config = researchProduct.Product().Config();
    if (auto* icon = _icon.get()) icon->SetSprite(config.Icon);
    if (auto* name = _name.get()) name->SetValue(config.Name);
    if (auto* buy = _buyButton.get()) buy->Init(gold).SetPrice(config.UpgradePrice);
    // A locked product's row waits out of sight. This connection is made here and not in OnEnable,
    // because a hidden row gets no enable that could make it.
    if (!researchProduct.IsUnlock()) {
        SetActive(false);
        unlocked_ = researchProduct.Unlocked().Subscribe([this](Game::ResearchProduct&) {
            // One unlock is enough, so the connection ends before the row is shown.
            unlocked_.Disconnect();
            SetActive(true);
        });
    }
}

// OnDisable leaves unlocked_ alone, since the row is disabled for just the time it waits. A row
// that goes away while still locked needs this call to stop listening.
void ResearchProductItem::Destroy() {
    unlocked_.Disconnect();
    opened_.Disconnect();
}

void ResearchProductItem::SetResearching(bool researching) {
    if (auto* s = _researchingSwitch.get()) s->SetState(researching);
}

// The points still missing divided by the speed: target 120, current 30 and speed 3 give (120 -
// 30) / 3 = 30. An unbound row answers 0.
double ResearchProductItem::TimeLeft() const {
    if (!_researchProduct || !_researchSpeed) return 0;
    const auto& progress = _researchProduct->ResearchProcess().ProgressValue();
    // The configuration keeps the speed above 0 at every level.
    return (progress.Target().Value() - progress.Current().Value()) / _researchSpeed->Speed().Value();
}

void ResearchProductItem::OnEnable() {
    if (!_researchProduct) return;  // not bound yet
    Game::Product& product = _researchProduct->Product();
    // opened_ is connected only while the row is enabled, so an opening in between sends it
    // nothing. The state has to be tested on each enable.
    if (product.IsOpen()) {
        // Opened while the list did not draw the row.
        SetActive(false);
        return;
    }
    RenderResearched();
    RenderProgress();
    auto& process = _researchProduct->ResearchProcess();
    researched_ = process.Researched().Subscribe([this] { RenderResearched(); });
    progressChanged_ = process.ProgressValue().Changed().Subscribe([this](double, double) { RenderProgress(); });
    // A new speed changes the time left even though the progress itself has not moved.
    speedChanged_ = _researchSpeed->Speed().ValueChanged().Subscribe([this](double) { RenderProgress(); });
    opened_ = product.Opened().Subscribe([this](Game::Product&) { SetActive(false); });
    if (auto* buy = _buyButton.get()) purchased_ = buy->Purchased().Subscribe([this] { OnPurchased(); });
}

void ResearchProductItem::OnDisable() {
    researched_.Disconnect();
    progressChanged_.Disconnect();
    speedChanged_.Disconnect();
    opened_.Disconnect();
    purchased_.Disconnect();
}

void ResearchProductItem::RenderResearched() {
    if (auto* s = _researchedSwitch.get()) s->SetState(_researchProduct->ResearchProcess().IsResearched());
}

void ResearchProductItem::RenderProgress() {
    const auto& progress = _researchProduct->ResearchProcess().ProgressValue();
    if (auto* bar = _progressBarDisplay.get()) bar->SetValues(progress.Current().Value(), progress.Target().Value());
    if (auto* text = _time.get())
        text->SetText(Pelm::Time::TimeConvertor::ToString(TimeLeft(), Pelm::Time::TimeFormat::TwoValuesWithText));
}

void ResearchProductItem::OnPurchased() {
    // The button is pressable only once researched; an unresearched product is never opened.
    Game::Product& product = _researchProduct->Product();
    // Opening the product raises Opened, and the handler from OnEnable then hides this row.
    if (product.IsResearched()) product.Open();
}

// --- ResearchLevelDisplay ---

void ResearchLevelDisplay::Init(Game::ResearchSpeed& researchSpeed, Game::ICurrency<double>& gold) {
    _researchSpeed = &researchSpeed;
    _currency = &gold;
    // The button needs the multiplier to work out its price. With either of them missing the click
    // is not wired, and the display only shows the level and speed.
    if (auto* button = _upgradeButton.get(); button && _multiplier) {
        button->Init(researchSpeed.Level(), researchSpeed.Price(), gold, *_multiplier);
        if (button->Button()) click_ = button->Button()->onClick().Subscribe([this] { Upgrade(); });
    }
}

void ResearchLevelDisplay::Upgrade() {
    auto* button = _upgradeButton.get();
    if (!_researchSpeed || !_currency || !button || !button->MultiplePrice()) return;
    // Copied before the spend, so nothing that reacts to the gold change can alter how many levels
    // this payment buys. With a step of 10, the price for 10 levels is paid and 10 are added.
    const int levels = button->MultiplePrice()->MultiplierValue();
    // The gold change asks for the save.
    if (_currency->TrySpend(button->MultiplePrice()->Price())) _researchSpeed->Upgrade(levels);
}

void ResearchLevelDisplay::OnEnable() {
    if (!_researchSpeed) return;
    Render();
    // Level and speed have separate events, and Render redraws both labels from the model, so a
    // second call after the same upgrade shows the same values.
    levelChanged_ = _researchSpeed->Level().ValueChanged().Subscribe([this](int) { Render(); });
    speedChanged_ = _researchSpeed->Speed().ValueChanged().Subscribe([this](double) { Render(); });
}

void ResearchLevelDisplay::OnDisable() {
    levelChanged_.Disconnect();
    speedChanged_.Disconnect();
}

void ResearchLevelDisplay::Render() {
    if (auto* label = _level.get()) label->SetValue(_researchSpeed->Level().Value());
    if (auto* label = _speed.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_researchSpeed->Speed().Value(), 0));
}

// --- ResearchProgressDisplay ---

void ResearchProgressDisplay::OnEnable() {
    if (!_researchQueue) return;
    // The target may have changed while the display was hidden, so it is read afresh before
    // following further changes.
    OnTargetChanged();
    targetChanged_ = _researchQueue->TargetChanged().Subscribe([this] { OnTargetChanged(); });
}

void ResearchProgressDisplay::OnDisable() {
    targetChanged_.Disconnect();
    progressChanged_.Disconnect();
}

void ResearchProgressDisplay::OnTargetChanged() {
    Game::ResearchQueueProduct* target = _researchQueue->Target();
    if (auto* s = _activityProgressSwitch.get()) s->SetState(target != nullptr);
    // Dropped before the null check, so the former target stops drawing here both when another one
    // follows and when the queue has none.
    progressChanged_.Disconnect();
    if (!target) {
        _productResearch = nullptr;
        return;
    }
    _productResearch = &target->ResearchProduct();
    progressChanged_ = _productResearch->ResearchProcess().ProgressValue().Changed().Subscribe(
        [this](double current, double targetPoints) { Render(current, targetPoints); });
    if (auto* icon = _smallProductIcon.get()) icon->SetSprite(_productResearch->Product().Config().Icon);
}

void ResearchProgressDisplay::Render(double current, double target) {
    // Current 25 of target 100 gives 0.25. A target of 0 or less would make the division
    // meaningless, so it shows a full bar.
    if (auto* bar = _progressBar.get()) bar->SetValue(target > 0 ? static_cast<float>(current / target) : 1.0f);
    if (auto* text = _textProgres.get())
        text->SetText(ScientificNotationExtension::ToScnString(current, 0) + "/" +
                      ScientificNotationExtension::ToScnString(target, 0));
}

// --- ResearchPage ---

void ResearchPage::Init(Game::ResearchCollection& research, Game::ICurrency<double>& gold) {
    // Set ahead of the early return below, because OnEnable depends on it even when no rows are
    // built.
    _researchQueue = &research.ResearchQueue();
    if (auto* display = _levelDisplay.get()) display->Init(research.ResearchSpeed(), gold);
    if (auto* display = _progressDisplay.get()) display->Init(*_researchQueue);
    // Rows are built once: a repeated Init binds the two displays again but adds no second set.
    if (!_items.empty() || !_itemTemplate) return;
    for (Game::ResearchProduct* researchProduct : ByProductId(research)) {
        // A prestige builds the scene anew, so the products open at its start never need a row.
        if (researchProduct->Product().IsOpen()) continue;
        ResearchProductItem* item = _itemTemplate(_parentItems.get());
        if (!item) continue;
        // Built hidden; the row hides itself again while its research is locked.
        item->gameObject()->SetActive(true);
        // Has to follow the activation above, because Init is what hides a locked row; activating
        // afterwards would show it again.
        item->Init(*researchProduct, research.ResearchSpeed(), gold);
        // MarkTarget touches only the former and the new target's row, so each row needs a defined
        // state from the start.
        item->SetResearching(false);
        // Keyed by product id, which is how MarkTarget gets from the queue's target to its row.
        _items.emplace(researchProduct->Product().Config().Id, item);
        if (auto* group = _layoutGroupDisplay.get()) group->Add(item);
    }
}

void ResearchPage::Destroy() {
    targetChanged_.Disconnect();
    for (const auto& [id, item] : _items)
        if (ResearchProductItem* row = item.get()) row->Destroy();
}

// Null for a product that has no row, such as one already open when the page was built, and for a
// row that no longer exists.
ResearchProductItem* ResearchPage::ItemOf(int productId) const {
    const auto it = _items.find(productId);
    return it == _items.end() ? nullptr : it->second.get();
}

void ResearchPage::OnEnable() {
    if (!_researchQueue) return;
    // Catches up with a target that changed while the page was not enabled.
    MarkTarget();
    targetChanged_ = _researchQueue->TargetChanged().Subscribe([this] { MarkTarget(); });
}

void ResearchPage::MarkTarget() {
    // The former mark goes before the new one is set, so at most one row is marked. If the target
    // is the same, its row goes off and on again.
    if (_current) _current->SetResearching(false);
    _current = nullptr;
    if (Game::ResearchQueueProduct* target = _researchQueue->Target()) {
        _current = ItemOf(target->ResearchProduct().Product().Config().Id);
        // A target without a row leaves _current null and no row marked.
        if (_current) _current->SetResearching(true);
    }
}

// --- KnowledgeProductItem ---

void KnowledgeProductItem::Init(Game::ResearchProduct& researchProduct) {
    _knowledgeProduct = &researchProduct.Knowledge();
    _product = &researchProduct.Product();
    const auto& config = _product->Config();
    if (auto* icon = _icon.get()) icon->SetSprite(config.Icon);
    if (auto* name = _name.get()) name->SetValue(config.Name);
    if (!_product->IsOpen()) {
        // Hidden without the list's notice: the list draws it where it stands once shown.
        gameObject()->SetActive(false);
        // Waits across the time the row is hidden, like the unlock of a research row, and ends
        // with the first opening.
        opened_ = _product->Opened().Subscribe([this](Game::Product&) {
            opened_.Disconnect();
            gameObject()->SetActive(true);
        });
    }
}

// Needed for a row whose product was never opened: its connection is still live, and OnDisable
// does not drop it.
void KnowledgeProductItem::Destroy() { opened_.Disconnect(); }

void KnowledgeProductItem::OnEnable() {
    if (!_knowledgeProduct) return;
    RenderLevel();
    RenderExperience();
    // The upgrade event redraws the level and the bonus together, while experience has its own
    // event and touches only the bar.
    upgraded_ = _knowledgeProduct->Upgraded().Subscribe([this](Game::KnowledgeProduct&) { RenderLevel(); });
    experienceChanged_ =
        _knowledgeProduct->Experience().Changed().Subscribe([this](double, double) { RenderExperience(); });
}

void KnowledgeProductItem::OnDisable() {
    upgraded_.Disconnect();
    experienceChanged_.Disconnect();
}

void KnowledgeProductItem::RenderLevel() {
    if (auto* label = _level.get()) label->SetValue(_knowledgeProduct->Level().Value());
    if (auto* label = _multiplier.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_knowledgeProduct->Bonus().Value(), 2));
}

void KnowledgeProductItem::RenderExperience() {
    if (auto* bar = _progressBarDisplay.get())
        bar->SetValues(_knowledgeProduct->Experience().Current().Value(),
                       _knowledgeProduct->Experience().Target().Value());
}

// --- KnowledgePage ---

void KnowledgePage::Init(Game::ResearchCollection& research) {
    // A second Init would otherwise add each row again.
    if (!_items.empty() || !_itemTemplate) return;
    // Open products are not skipped here, unlike on the research page. Each product gets its row
    // now, and an unopened one stays hidden until its Opened event.
    for (Game::ResearchProduct* researchProduct : ByProductId(research)) {
        KnowledgeProductItem* item = _itemTemplate(_parentItems.get());
        if (!item) continue;
        // Built hidden; the row hides itself again while its product is not open.
        item->gameObject()->SetActive(true);
        item->Init(*researchProduct);
        _items.emplace_back(item);
        if (auto* group = _layoutGroupDisplay.get()) group->Add(item);
    }
}

void KnowledgePage::Destroy() {
    for (const auto& item : _items)
        if (KnowledgeProductItem* row = item.get()) row->Destroy();
}

// Lists the rows in the order they were built, by product id, hidden ones included; rows that no
// longer exist are left out.
std::vector<KnowledgeProductItem*> KnowledgePage::Items() const {
    std::vector<KnowledgeProductItem*> items;
    for (const auto& item : _items)
        if (KnowledgeProductItem* row = item.get()) items.push_back(row);
    return items;
}

// --- ResearchTreeWindow ---

void ResearchTreeWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo) return;
    Game::Multipliers& stored = gameInfo->UISettings()->Multipliers();
    using Pelm::UI::Multipliers::MultiplierTransmitter;
    // Each transmitter links a multiplier control with the step kept in the UI settings. It is
    // made only if the scene has that control, so Destroy and OnEnable test the pointers.
    if (auto* m = _productsMultiplier.get())
        _productsMultiplierTransmitter = std::make_unique<MultiplierTransmitter>(*m, stored.ResearchProducts());
    if (auto* m = _improvementsMultiplier.get())
        _improvementsMultiplierTransmitter = std::make_unique<MultiplierTransmitter>(*m, stored.Improvements());
    Game::ResearchCollection& research = gameInfo->Island()->Research();
    Game::GameCurrency& currency = *gameInfo->Currency();
    // Research is paid in gold and the upgrade page in gems; the knowledge page sells nothing and
    // gets no currency.
    if (auto* page = _researchPage.get()) page->Init(research, currency.Gold());
    if (auto* page = _knowledgePage.get()) page->Init(research);
    if (auto* page = _upgradePage.get()) page->Init(research.Upgrade(), currency.Gems());
}

// Ends the transmitters' subscriptions but keeps the objects, which go with the window.
void ResearchTreeWindow::Destroy() {
    if (_productsMultiplierTransmitter) _productsMultiplierTransmitter->Unsubscribe();
    if (_improvementsMultiplierTransmitter) _improvementsMultiplierTransmitter->Unsubscribe();
}

// Does nothing before Init, when there is no transmitter yet.
void ResearchTreeWindow::OnEnable() {
    // The warehouse and rare-mine windows share the improvements step and may have moved it.
    if (_improvementsMultiplierTransmitter) _improvementsMultiplierTransmitter->OnEnable();
}

}  // namespace Game::UI
