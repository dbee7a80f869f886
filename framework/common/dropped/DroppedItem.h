// One row of a weighted drop table: an item and an integer weight. The row
// owns the integers StartWeight .. StartWeight + Weight - 1 of its table.
// Only subclasses may change the weight or remove the row; the table keeps
// its bounds right when they do.
#pragma once

#include <memory>
#include <utility>

#include "framework/common/Event.h"

namespace Pelm::Common::Dropped {

template <class T>
class DroppedItems;

template <class T>
class DroppedItem : public std::enable_shared_from_this<DroppedItem<T>> {
public:
    DroppedItem(T item, int weight) : Item(std::move(item)) { SetWeight(weight); }
    virtual ~DroppedItem() = default;
    DroppedItem(const DroppedItem&) = delete;
    DroppedItem& operator=(const DroppedItem&) = delete;

    // Raised after every weight assignment, equal value or not.
    Pelm::Event<DroppedItem&>& WeightChanged() { return weightChanged_; }
    Pelm::Event<DroppedItem&>& Removed() { return removed_; }
    int Index() const { return index_; }
    int StartWeight() const { return startWeight_; }
    int Weight() const { return weight_; }

    T Item;

protected:
    void SetWeight(int weight) {
        weight_ = weight;
        weightChanged_.Raise(*this);
    }
    // The table holding the row takes it out; a row in no table does nothing.
    void Remove() {
        // The table may hold the last reference to this row.
        const auto keepAlive = this->weak_from_this().lock();
        removed_.Raise(*this);
    }

private:
    friend class DroppedItems<T>;

    Pelm::EventSource<DroppedItem&> weightChanged_;
    Pelm::EventSource<DroppedItem&> removed_;
    int index_ = 0;
    int startWeight_ = 0;
    int weight_ = 0;
};

}  // namespace Pelm::Common::Dropped
