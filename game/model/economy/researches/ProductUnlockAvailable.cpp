/*
 * Keeps one flag that tells whether the next closed product can be bought. FindTarget picks the
 * product, changes in gold or research lead to a new evaluation, and the opening of the target
 * moves the search on to the following Ids.
 */
#include "game/model/economy/researches/ProductUnlockAvailable.h"

#include <stdexcept>

#include "game/model/economy/products/Product.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/state/GameCurrency.h"

namespace Game::GameInfo_::Research {

namespace {

Pelm::Common::Values::IValue<double>& PlayerGold() {
    GameCurrency* currency = GameCurrency::Instance();
    if (!currency) throw std::logic_error("The next-product watcher needs the player's currencies");
    return currency->Gold();
}

}  // namespace

ProductUnlockAvailable::ProductUnlockAvailable(ResearchCollection& researchCollection)
    : ProductUnlockAvailable(researchCollection, PlayerGold()) {}

ProductUnlockAvailable::ProductUnlockAvailable(ResearchCollection& researchCollection,
                                               Pelm::Common::Values::IValue<double>& gold)
    : _researchCollection(researchCollection), _goldCurrency(gold) {
    goldConnection_ = _goldCurrency.ValueChanged().Subscribe([this](double) { Evaluate(); });
    FindTarget(1);
}

// The walk stops at the first missing Id, so Ids have to run without gaps: with 1, 2 and 4,
// product 4 would not be reached.
void ProductUnlockAvailable::FindTarget(int fromId) {
    _targetProduct = nullptr;
    for (int id = fromId;; ++id) {
        ResearchProduct* research = _researchCollection.GetItem(id);
        if (!research) break;
        if (!research->Product().IsOpen()) {
            _targetProduct = &research->Product();
            break;
        }
    }
    // With every product open, gold no longer matters, so its subscription is dropped until
    // Rebuild makes a new one.
    if (!_targetProduct) {
        goldConnection_.Disconnect();
        SetAvailable(false);
        return;
    }
    Product* target = _targetProduct;
    openedConnection_ = target->Opened().Subscribe([this, target](Product&) {
        openedConnection_.Disconnect();
        researchedConnection_.Disconnect();
        FindTarget(target->Config().Id + 1);
    });
    if (!target->IsResearched())
        researchedConnection_ = target->Researched().Subscribe([this](Product&) {
            researchedConnection_.Disconnect();
            Evaluate();
        });
    // Gold and research may already suffice, and then no event would come to say so.
    Evaluate();
}

void ProductUnlockAvailable::Evaluate() {
    if (!_targetProduct) return;
    // Gold equal to the price is enough: at a price of 100, 99.5 fails and 100 passes.
    SetAvailable(_targetProduct->IsResearched() &&
                 _goldCurrency.Value() >= _targetProduct->Config().UpgradePrice);
}

void ProductUnlockAvailable::SetAvailable(bool available) {
    if (available == isPurchaseAvailable_) return;
    isPurchaseAvailable_ = available;
    purchaseAvailableChanged_.Raise(available);
}

void ProductUnlockAvailable::Rebuild() {
    // Subscriptions to the old target go first, so its later events cannot start a search from the
    // wrong Id.
    goldConnection_.Disconnect();
    openedConnection_.Disconnect();
    researchedConnection_.Disconnect();
    goldConnection_ = _goldCurrency.ValueChanged().Subscribe([this](double) { Evaluate(); });
    FindTarget(1);
}

}  // namespace Game::GameInfo_::Research
