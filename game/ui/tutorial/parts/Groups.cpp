/*
 * Decides when each group's goal is met and prepares the game state before its steps run. The Init
 * overrides let the base set itself up, then look up a model object and keep a plain pointer to
 * it; IsCompleted reads the live state through it. An object that was not found counts as a goal
 * not met. Where StartTutorial is overridden, switches, gold or stock come first and running the
 * parts comes last, so the steps meet a prepared screen.
 */
#include "game/ui/tutorial/parts/Groups.h"

#include "game/model/economy/expeditions/Expedition.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/investments/InvestmentProduct.h"
#include "game/model/economy/investments/InvestmentProductGroup.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/ui/tutorial/parts/Steps.h"
#include "game/ui/tutorial/parts/TutorialModel.h"

namespace Game::Tutorial::Parts {

void SwitchedSequence::StartTutorial() {
    Apply(_switches);
    RunParts();
}

void SwitchedSequence::Check(std::vector<std::string>& problems) const {
    CheckSwitches(_switches, Name(), problems);
    SequenceTutorial::Check(problems);
}

void FirstProductOpening::Init(GameInfo* gameInfo) {
    SequenceTutorial::Init(gameInfo);
    _firstProduct = ProductOfItem(gameInfo, FirstProductId);
    // The gold is given already here, not in StartTutorial; a product that was not found gets
    // none.
    if (_firstProduct && !_firstProduct->IsOpen()) TopUpGold(gameInfo, *_firstProduct, GoldTopUp, true);
}

bool FirstProductOpening::IsCompleted() { return _firstProduct && _firstProduct->IsOpen(); }

bool FirstFactoryOpening::IsCompleted() {
    using State = Pelm::UI::Windows::Window::StateWindow;
    const auto* window = _window.get();
    return window && (window->State() == State::Opening || window->State() == State::Open);
}

void FirstFactoryOpening::Check(std::vector<std::string>& problems) const {
    if (!_window) problems.push_back(Name() + ": the factory window is missing");
    SequenceTutorial::Check(problems);
}

void FirstFactoryUpgrading::Init(GameInfo* gameInfo) {
    SequenceTutorial::Init(gameInfo);
    _factory = FactoryOfRegion(gameInfo, FirstRegionId);
}

bool FirstFactoryUpgrading::IsCompleted() {
    // The comparison is strict: level 2 is not enough, level 3 passes.
    return _factory && _factory->Production().Level().Value() > PassedAboveLevel;
}

void ExpeditionSend::Init(GameInfo* gameInfo) {
    SequenceTutorial::Init(gameInfo);
    _expedition = CurrentExpedition(gameInfo);
}

bool ExpeditionSend::IsCompleted() { return _expedition && _expedition->Id() > FirstExpeditionBound; }

void ExpeditionSend::StartTutorial() {
    // The selector is a plain interface pointer that cannot tell whether its object still exists,
    // so the owner's reference is tested with it.
    if (_multiplier && multiplierLife_) _multiplier->SetIndex(StepIndex);
    SwitchedSequence::StartTutorial();
}

void ExpeditionSend::Check(std::vector<std::string>& problems) const {
    if (!_multiplier || !multiplierLife_) problems.push_back(Name() + ": the step selector is missing");
    SwitchedSequence::Check(problems);
}

void SequenceExpeditionInvestment::Init(GameInfo* gameInfo) {
    SequenceTutorial::Init(gameInfo);
    _expedition = CurrentExpedition(gameInfo);
}

bool SequenceExpeditionInvestment::IsCompleted() {
    return _expedition && _expedition->InvestmentProducts().IsFull();
}

void SequenceExpeditionInvestment::StartTutorial() {
    if (_expedition && _expedition->InvestmentProducts().size() > 0) {
        Investable::InvestmentProduct& first = _expedition->InvestmentProducts()[0];
        WarehouseProduct& stock = first.WarehouseProduct();
        // With a target of 50 and 20 in stock, 30 are added; with 60 in stock the difference is
        // -10 and the stock is left alone. Only the first product is helped, while the goal asks
        // for the whole list to be full.
        const std::int64_t missing = first.TargetInvested().Value() - stock.InStock().Value();
        if (missing > 0) stock.Add(missing);
    }
    RunParts();
}

}  // namespace Game::Tutorial::Parts

namespace Game::Tutorial {

void ResearchUpgrade::Init(GameInfo* gameInfo) {
    SequenceTutorial::Init(gameInfo);
    _product = Parts::ProductOfItem(gameInfo, Parts::SecondProductId);
}

bool ResearchUpgrade::IsCompleted() { return _product && _product->IsOpen(); }

void ResearchUpgrade::StartTutorial() {
    Parts::Apply(_switches);
    // Without the product the gold is skipped, but the parts still run.
    if (_product) Parts::TopUpGold(_gameInfo, *_product, GoldTopUp, false);
    RunParts();
}

}  // namespace Game::Tutorial
