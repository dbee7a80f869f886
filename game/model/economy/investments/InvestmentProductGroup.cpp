/*
 * Combines its members' states into one: full when all are, available when at least one is. Member
 * events lead to a recomputation over the current set, and SetProducts runs the same two handlers
 * by hand after a swap.
 */
#include "game/model/economy/investments/InvestmentProductGroup.h"

#include <algorithm>

namespace Game::Investable {

void InvestmentProductGroup::SetProducts(std::vector<std::unique_ptr<InvestmentProduct>> products) {
    // Connections go first, so nothing from the old members reaches the group during the swap.
    connections_.clear();
    for (auto& member : members_) member->Dispose();
    members_ = std::move(products);
    for (auto& member : members_) {
        connections_.emplace_back(
            member->Fulled().Subscribe([this](InvestmentProduct&) { OnMemberFulled(); }));
        connections_.emplace_back(member->InvestFullAvailabilityChanged().Subscribe(
            [this](bool v) { OnMemberAvailabilityChanged(v); }));
    }
    // Members settle their first state while being constructed, before these subscriptions exist,
    // so it is read afresh here.
    OnMemberFulled();
    // False forces a scan of the members; true would be taken at its word.
    OnMemberAvailabilityChanged(false);
}

void InvestmentProductGroup::Clear() {
    isFull_ = false;
    connections_.clear();
    members_.clear();
}

void InvestmentProductGroup::OnMemberFulled() {
    const bool allFull =
        std::all_of(members_.begin(), members_.end(), [](const auto& m) { return m->IsFull(); });
    if (!allFull) {
        isFull_ = false;
        return;
    }
    isFull_ = true;
    fulled_.Raise();
}

void InvestmentProductGroup::OnMemberAvailabilityChanged(bool available) {
    if (available) {
        if (isInvestFullAvailable_) return;
        isInvestFullAvailable_ = true;
        availabilityChanged_.Raise(true);
        return;
    }
    // One member turning unavailable settles nothing: if another can still be filled, the group
    // stays available and raises nothing.
    const bool any = std::any_of(members_.begin(), members_.end(),
                                 [](const auto& m) { return m->IsInvestFullAvailable(); });
    if (any == isInvestFullAvailable_) return;
    isInvestFullAvailable_ = any;
    availabilityChanged_.Raise(any);
}

std::vector<Data::InvestmentProductData> InvestmentProductGroup::GetData() const {
    std::vector<Data::InvestmentProductData> data;
    data.reserve(members_.size());
    for (const auto& member : members_) data.push_back(member->GetData());
    return data;
}

}  // namespace Game::Investable
