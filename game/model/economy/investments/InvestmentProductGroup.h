// A set of goods requirements, full when every member is. It owns its members.
#pragma once

#include <memory>
#include <vector>

#include "framework/common/Event.h"
#include "game/model/economy/investments/InvestmentProduct.h"
#include "game/model/saving/InvestmentProductData.h"

namespace Game::Investable {

class InvestmentProductGroup {
public:
    InvestmentProductGroup() = default;
    InvestmentProductGroup(const InvestmentProductGroup&) = delete;
    InvestmentProductGroup& operator=(const InvestmentProductGroup&) = delete;

    // Raised on every recomputation that finds all members full.
    Pelm::Event<>& Fulled() { return fulled_; }
    Pelm::Event<bool>& InvestFullAvailabilityChanged() { return availabilityChanged_; }
    bool IsFull() const { return isFull_; }
    // Some member can be filled from the stock at once.
    bool IsInvestFullAvailable() const { return isInvestFullAvailable_; }

    // Replaces the members (the old ones stop watching the stock). An empty
    // set, or one already full, makes the group full and raises Fulled at once.
    void SetProducts(std::vector<std::unique_ptr<InvestmentProduct>> products);
    // Not full, and no members; no event.
    void Clear();

    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }
    std::size_t size() const { return members_.size(); }
    InvestmentProduct& operator[](std::size_t index) const { return *members_[index]; }

    std::vector<Data::InvestmentProductData> GetData() const;

private:
    void OnMemberFulled();
    void OnMemberAvailabilityChanged(bool available);

    Pelm::EventSource<> fulled_;
    Pelm::EventSource<bool> availabilityChanged_;
    bool isFull_ = false;
    bool isInvestFullAvailable_ = false;
    std::vector<std::unique_ptr<InvestmentProduct>> members_;
    std::vector<Pelm::ScopedConnection> connections_;
};

}  // namespace Game::Investable
