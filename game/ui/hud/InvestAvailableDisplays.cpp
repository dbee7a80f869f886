/*
 * Three displays share one scheme: Init finds the model objects on the current island, subscribes
 * to what is special to the display and passes an investment group and a timer to Follow. Follow
 * adds the common subscriptions and runs the first Check. After that each event leads to Check,
 * which works out the whole state again and sets the markers, so the order of events does not
 * matter once the last has come.
 */
#include "game/ui/hud/InvestAvailableDisplays.h"

#include "framework/time/TimeTimer.h"
#include "game/model/economy/expeditions/Expedition.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/investments/InvestmentProductGroup.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/researches/ProductUnlockAvailable.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/economy/upgrades/ResearchUpgrade.h"
#include "game/model/economy/upgrades/WarehouseUpgrade.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI::Hud {

namespace {

Island* CurrentIsland() {
    GameInfo* gameInfo = GameInfo::Instance();
    return gameInfo ? gameInfo->Island() : nullptr;
}

}  // namespace

namespace Detail {

// Ends in Check, so a display must have set the pointers its Check reads before it calls this.
void InvestAvailableBase::Follow(Investable::InvestmentProductGroup& group, Pelm::Time::Timer::TimeTimer& timer) {
    _investmentProductGroup = &group;
    timer_ = &timer;
    connections_.push_back(group.Fulled().Subscribe([this] { Check(); }));
    connections_.push_back(group.InvestFullAvailabilityChanged().Subscribe([this](bool) { Check(); }));
    // A start of the timer turns the marker off, since Ready refuses a running timer.
    connections_.push_back(timer.Started().Subscribe([this] { Check(); }));
    Check();
}

bool InvestAvailableBase::Ready() const {
    // Before Follow has run there is nothing to judge, and the answer is no.
    if (_investmentProductGroup == nullptr || timer_ == nullptr) return false;
    // Either the player can fill the group now or it is full already; both count while the timer
    // is idle.
    const bool fillable = _investmentProductGroup->IsInvestFullAvailable() || _investmentProductGroup->IsFull();
    return fillable && !timer_->IsActive();
}

void InvestAvailableBase::Show(const Engine::Ref<Engine::GameObject>& marker, bool shown) {
    if (Engine::GameObject* object = marker.get()) object->SetActive(shown);
}

}  // namespace Detail

void ExpeditionInvestAvailableDisplay::Init() {
    Island* island = CurrentIsland();
    if (island == nullptr) return;
    // Kept ahead of the subscriptions, which append to connections_ and replace no earlier entry.
    Destroy();
    _expedition = &island->Expeditions().Current();
    // The subscription comes before Follow, whose closing Check then draws the state of the
    // moment.
    connections_.push_back(_expedition->Changed().Subscribe([this](Expedition&) { Check(); }));
    Follow(_expedition->InvestmentProducts(), _expedition->ExecutionTimer());
}

void ExpeditionInvestAvailableDisplay::Check() { Show(_marker, Ready()); }

void ResearchInvestAvailableDisplay::Init() {
    Island* island = CurrentIsland();
    if (island == nullptr) return;
    Destroy();
    _researchUpgrade = &island->Research().Upgrade();
    // Check reads this pointer without a test, so it is set before the first subscription can call
    // it.
    _productUnlockAvailable = &island->Research().ProductUnlockAvailable();
    connections_.push_back(_productUnlockAvailable->PurchaseAvailableChanged().Subscribe([this](bool) { Check(); }));
    // The ladder's end is known only once the level change is through.
    connections_.push_back(_researchUpgrade->Level().ValueChanged().Subscribe([this](int) { Check(); }));
    Follow(_researchUpgrade->InvestmentProducts(), _researchUpgrade->UpgradeTimer());
}

void ResearchInvestAvailableDisplay::Check() {
    // An ended ladder leaves an empty, and so full, group behind: nothing is left to fill. Its Fulled
    // comes before the upgrade says it has ended, so the level change checks again.
    const bool ready = Ready() && _researchUpgrade->IsUpgradeAvailable();
    // The outer marker also announces a product unlock that can be bought. With the upgrade not
    // ready and a purchase available, it shows while the window's marker stays hidden.
    Show(_marker, ready || _productUnlockAvailable->IsPurchaseAvailable());
    Show(_windowMarker, ready);
}

void WarehouseInvestAvailableDisplay::Init() {
    Island* island = CurrentIsland();
    if (island == nullptr) return;
    Destroy();
    _warehouseUpgrade = &island->Warehouse().Upgrade();
    // Needed beside the group's own events: whether a further upgrade exists can change with the
    // level.
    connections_.push_back(_warehouseUpgrade->Level().ValueChanged().Subscribe([this](int) { Check(); }));
    Follow(_warehouseUpgrade->InvestmentProducts(), _warehouseUpgrade->UpgradeTimer());
}

void WarehouseInvestAvailableDisplay::Check() {
    // As for research: an ended ladder has nothing left to fill.
    const bool ready = Ready() && _warehouseUpgrade->IsUpgradeAvailable();
    // There is no second reason to show here, so both markers go on and off together.
    Show(_marker, ready);
    Show(_windowMarker, ready);
}

}  // namespace Game::UI::Hud
