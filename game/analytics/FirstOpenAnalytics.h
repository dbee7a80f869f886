// Reports the first opening of each item of a kind once across launches. An
// id already in the list is never watched; at the first Opened of another one
// the tracker lets go of it, appends its id and sends the event. An item that
// is open already when the tracker is built is reported at its next opening.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/common/Event.h"
#include "framework/common/ListHolder.h"
#include "framework/services/analytics/AnalyticsService.h"

namespace Game::Analytics {

template <class Item>
class FirstOpenAnalytics {
public:
    FirstOpenAnalytics(const FirstOpenAnalytics&) = delete;
    FirstOpenAnalytics& operator=(const FirstOpenAnalytics&) = delete;

    // The ids reported, in the order of reporting.
    const ListHolder<int>& OpenedItems() const { return _openedItems; }

protected:
    FirstOpenAnalytics(ListHolder<int> openedItems, std::string eventPrefix)
        : _openedItems(std::move(openedItems)), eventPrefix_(std::move(eventPrefix)) {}

    void Watch(int id, Item& item) {
        const auto& reported = _openedItems.Values;
        if (std::find(reported.begin(), reported.end(), id) != reported.end()) return;
        const std::size_t index = watched_.size();
        watched_.emplace_back(item.Opened().Subscribe([this, id, index](Item&) { OnOpened(id, index); }));
    }

private:
    void OnOpened(int id, std::size_t index) {
        watched_[index].Disconnect();
        _openedItems.Values.push_back(id);
        Pelm::Analytics::AnalyticsService::Track(eventPrefix_ + std::to_string(id));
    }

    ListHolder<int> _openedItems;
    std::string eventPrefix_;
    std::vector<Pelm::ScopedConnection> watched_;
};

}  // namespace Game::Analytics
