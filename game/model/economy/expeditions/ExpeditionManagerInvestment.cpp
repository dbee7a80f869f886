/*
 * Fills an expedition's requirements from warehouse stock and starts it once they are full, driven
 * by three events. A change of the expedition renews the stock watches and asks for the manager's
 * timer; the manager's Ready invests a limited volume; stock arriving outside standard priority
 * invests without that limit. A Ready call that leaves requirements open asks for the timer again,
 * which keeps the work going.
 */
#include "game/model/economy/expeditions/ExpeditionManagerInvestment.h"

#include <algorithm>
#include <cstdint>

#include "game/model/economy/expeditions/ActiveExpeditionManager.h"
#include "game/model/economy/expeditions/Expedition.h"
#include "game/model/economy/expeditions/ExpeditionManager.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"

namespace Game {

namespace {

std::int64_t Remainder(const Investable::InvestmentProduct& requirement) {
    return requirement.TargetInvested().Value() - requirement.Invested().Value();
}

// Spends up to limit units of the requirement's free stock into it; the units invested.
std::int64_t InvestFreeStock(Investable::InvestmentProduct& requirement, std::int64_t limit) {
    // The tightest of the three bounds wins: with 40 units missing, 25 free and a limit of 30, n
    // is 25.
    const std::int64_t n =
        std::min({Remainder(requirement), requirement.WarehouseProduct().GetFreeProductCount(), limit});
    // Invest follows only a successful TrySpend, so no unit is credited that the stock did not
    // give up.
    if (n <= 0 || !requirement.WarehouseProduct().TrySpend(n)) return 0;
    requirement.Invest(n);
    return n;
}

}  // namespace

ExpeditionManagerInvestment::ExpeditionManagerInvestment(Expedition& expedition,
                                                         ActiveExpeditionManager& activeManager)
    : _expedition(expedition), _activeManager(activeManager) {
    changedConnection_ = _expedition.Changed().Subscribe([this](Expedition&) { OnExpeditionChanged(); });
    fulledConnection_ = _expedition.InvestmentProducts().Fulled().Subscribe([this] { Rebuild(); });
    readyConnection_ = _activeManager.Ready().Subscribe([this](ExpeditionManager* m) { OnReady(m); });
    // The subscriptions report later changes only, so the state the expedition is already in is
    // taken up here.
    OnExpeditionChanged();
}

void ExpeditionManagerInvestment::Rebuild() {
    stockConnections_.clear();
}

bool ExpeditionManagerInvestment::IsUnderWay() const {
    return _expedition.ExecutionTimer().IsActive();
}

void ExpeditionManagerInvestment::OnExpeditionChanged() {
    // Watching anew on every change: a change that leaves the requirements
    // unfilled (a prestige restart) must not watch the same stock twice.
    Rebuild();
    auto& requirements = _expedition.InvestmentProducts();
    // Full requirements are not watched, as there is nothing left to invest in them.
    if (!requirements.IsFull())
        for (const auto& requirement : requirements)
            stockConnections_.emplace_back(requirement->WarehouseProduct().Added().Subscribe(
                [this](std::int64_t stock) { OnStockAdded(stock); }));
    if (_expedition.IsAvailable()) _activeManager.TryStartTimer();
}

void ExpeditionManagerInvestment::OnReady(ExpeditionManager* manager) {
    if (!manager || !_expedition.IsAvailable() || IsUnderWay()) return;
    auto& requirements = _expedition.InvestmentProducts();
    // Requirements may already be full when the manager is ready; the expedition then starts
    // without using any of the volume.
    if (requirements.IsFull()) {
        StartExpedition();
        return;
    }
    // One volume is shared by all requirements in their order: with 100, a first requirement that
    // takes 70 leaves at most 30 for the next, and the loop ends once nothing is left.
    std::int64_t budget = manager->InvestmentVolume().Value();
    for (std::size_t i = 0; i < requirements.size() && budget > 0; ++i)
        if (!requirements[i].IsFull()) budget -= InvestFreeStock(requirements[i], budget);
    if (requirements.IsFull())
        StartExpedition();
    else
        _activeManager.TryStartTimer();
}

void ExpeditionManagerInvestment::OnStockAdded(std::int64_t stock) {
    const ExpeditionManager* manager = _activeManager.Manager();
    // A manager at standard priority leaves new stock for its next Ready; any other must be
    // working, with the expedition available and not yet under way.
    if (stock == 0 || !manager || manager->IsStandartPriority() || !_activeManager.IsWorking() ||
        IsUnderWay() || !_expedition.IsAvailable())
        return;
    auto& requirements = _expedition.InvestmentProducts();
    // Passing the remainder as the limit lifts the volume bound, so just the free stock holds it
    // back. Every open requirement is tried, not only the one whose stock arrived.
    for (std::size_t i = 0; i < requirements.size(); ++i)
        if (!requirements[i].IsFull()) InvestFreeStock(requirements[i], Remainder(requirements[i]));
    if (requirements.IsFull()) StartExpedition();
}

void ExpeditionManagerInvestment::StartExpedition() {
    // Refused only while the expedition is under way or closed, and then there is nothing to start.
    static_cast<void>(_expedition.TrySpend());
}

}  // namespace Game
