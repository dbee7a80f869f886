// A weighted random table. A draw picks a row with probability proportional
// to its weight; the quality draw moves the lower end of the draw toward the
// last row (by convention the rarest), and the chance listing gives each row's
// odds under the same quality, from the very intervals the draw uses.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "framework/common/Event.h"
#include "framework/common/dropped/DroppedItem.h"

namespace Pelm::Common::Dropped {

template <class T>
class DroppedItems {
public:
    using Row = DroppedItem<T>;
    using RowPointer = std::shared_ptr<Row>;

    DroppedItems() = default;
    virtual ~DroppedItems() = default;
    DroppedItems(const DroppedItems&) = delete;
    DroppedItems& operator=(const DroppedItems&) = delete;

    // Raised when the last remaining row has been removed.
    Pelm::Event<DroppedItems&>& Cleared() { return cleared_; }
    int Count() const { return static_cast<int>(items_.size()); }

    // Rows are shared with the caller, never copied.
    void Add(RowPointer item) {
        if (!item) throw std::invalid_argument("A drop table row cannot be null");
        item->index_ = Count();
        item->startWeight_ = maxValue_;
        subscriptions_.push_back(
            Subscription{item->WeightChanged().Subscribe([this](Row& row) { ItemOnWeightChanged(row); }),
                         item->Removed().Subscribe([this](Row& row) { ItemOnRemoved(row); })});
        maxValue_ = Engine::SaturatingAdd(maxValue_, item->Weight());
        items_.push_back(std::move(item));
    }

    // Each row with probability Weight / total; the empty value of T for an empty table.
    T GetRandom() const { return GetItem(0); }

    // Quality in [0, 1]: 0 is the plain draw, 1 always the last row (when it weighs anything).
    T GetRandom(double offsetPercent) const { return GetItem(QualityStart(offsetPercent)); }

    // Each row's chance under the quality, in table order, summing to 1.
    std::vector<std::pair<T, double>> GetDropChances(double offsetPercent) const {
        const int start = QualityStart(offsetPercent);
        std::vector<std::pair<T, double>> chances;
        chances.reserve(items_.size());
        if (maxValue_ <= start) {
            // The draw has a single outcome: the row the scan finds at start.
            const Row* picked = RowAt(start);
            for (const auto& row : items_) chances.emplace_back(row->Item, row.get() == picked ? 1.0 : 0.0);
            return chances;
        }
        // Row i is drawn for r in [StartWeight_i, the lowest start of any later row),
        // within the draw's range [start, total).
        const auto total = static_cast<double>(static_cast<std::int64_t>(maxValue_) - start);
        std::vector<std::int64_t> ends(items_.size());
        std::int64_t end = maxValue_;
        for (std::size_t i = items_.size(); i-- > 0;) {
            ends[i] = end;
            end = std::min<std::int64_t>(end, items_[i]->StartWeight());
        }
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const std::int64_t from = std::max<std::int64_t>(items_[i]->StartWeight(), start);
            const std::int64_t length = std::max<std::int64_t>(ends[i] - from, 0);
            chances.emplace_back(items_[i]->Item, static_cast<double>(length) / total);
        }
        return chances;
    }

    auto begin() const { return items_.cbegin(); }
    auto end() const { return items_.cend(); }

protected:
    // A draw over the integers from startValue up to the total.
    T GetItem(int startValue) const {
        const int r = Engine::Random::Range(startValue, maxValue_);
        const Row* row = RowAt(r);
        return row != nullptr ? row->Item : T{};
    }

private:
    struct Subscription {
        Pelm::ScopedConnection weight;
        Pelm::ScopedConnection removed;
    };

    // Scanning from the end makes a row of weight 0 unreachable behind a
    // later row that starts at the same bound.
    const Row* RowAt(int r) const {
        for (std::size_t i = items_.size(); i-- > 0;)
            if (items_[i]->StartWeight() <= r) return items_[i].get();
        return nullptr;
    }

    int QualityStart(double offsetPercent) const {
        if (items_.empty()) throw std::out_of_range("The drop table has no rows");
        const int base = Engine::SaturatingSub(maxValue_, items_.back()->Weight());
        return Engine::SaturatingCast<int>(base * offsetPercent);
    }

    void ItemOnWeightChanged(Row& row) {
        maxValue_ = row.StartWeight();
        for (std::size_t i = static_cast<std::size_t>(row.Index()); i < items_.size(); ++i) {
            items_[i]->startWeight_ = maxValue_;
            maxValue_ = Engine::SaturatingAdd(maxValue_, items_[i]->Weight());
        }
    }

    void ItemOnRemoved(Row& row) {
        const auto index = static_cast<std::size_t>(row.Index());
        subscriptions_.erase(subscriptions_.begin() + static_cast<std::ptrdiff_t>(index));
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        if (items_.empty()) {
            maxValue_ = 0;
            cleared_.Raise(*this);
            return;
        }
        if (index == items_.size()) {
            maxValue_ = Engine::SaturatingAdd(items_.back()->StartWeight(), items_.back()->Weight());
            return;
        }
        maxValue_ = index == 0 ? 0
                               : Engine::SaturatingAdd(items_[index - 1]->StartWeight(), items_[index - 1]->Weight());
        for (std::size_t i = index; i < items_.size(); ++i) {
            items_[i]->index_ = static_cast<int>(i);
            items_[i]->startWeight_ = maxValue_;
            maxValue_ = Engine::SaturatingAdd(maxValue_, items_[i]->Weight());
        }
    }

    Pelm::EventSource<DroppedItems&> cleared_;
    std::vector<RowPointer> items_;
    std::vector<Subscription> subscriptions_;  // same order as items_
    int maxValue_ = 0;
};

}  // namespace Pelm::Common::Dropped
