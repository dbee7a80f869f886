// The older library's weighted table. Each row keeps its cumulative upper
// bound; a draw takes the first row whose bound lies above a uniform integer
// below the total. GetAndRemove draws without replacement. Any removal lowers
// the bounds of the later rows and the total by the removed weight, so draws
// stay proportional to the remaining weights.
//
// Weights are 0 or more and their total stays within int; Add rejects any
// other weight before it changes anything.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace PelmLibrary::Common {

template <class T>
class DroppedItems {
public:
    struct WeightItem {
        int StartWeight = 0;  // the weight the row was added with
        int Weight = 0;       // the cumulative upper bound: all weights up to and including this row
        T Item{};

        void SetWeight(int weight) { Weight = weight; }
    };

    int Count() const { return static_cast<int>(items_.size()); }

    // Throws std::invalid_argument for a negative weight and std::overflow_error
    // when the total would leave int.
    void Add(int weight, T item) {
        if (weight < 0) throw std::invalid_argument("The weight cannot be less than zero");
        const std::int64_t total = static_cast<std::int64_t>(maxValue_) + weight;
        if (total > std::numeric_limits<int>::max())
            throw std::overflow_error("The total weight cannot exceed " +
                                      std::to_string(std::numeric_limits<int>::max()));
        maxValue_ = static_cast<int>(total);
        items_.push_back(WeightItem{weight, maxValue_, std::move(item)});
    }

    // The empty value of T when no row can be drawn (an empty table, or only rows of weight 0).
    T GetRandom() const {
        const int index = Draw();
        return index < 0 ? T{} : items_[static_cast<std::size_t>(index)].Item;
    }

    // Draws a row and takes it out of the table; nothing changes when none can be drawn.
    T GetAndRemove() {
        const int index = Draw();
        if (index < 0) return T{};
        return RemoveAt(index);
    }

    // Takes out the first row holding an item equal to item; nothing else when there is none.
    void Remove(const T& item) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].Item == item) {
                RemoveAt(static_cast<int>(i));
                return;
            }
        }
    }

    // Read-only views of the rows and the total weight.
    const std::vector<WeightItem>& Items() const { return items_; }
    int MaxValue() const { return maxValue_; }

private:
    int Draw() const {
        const int r = Engine::Random::Range(0, maxValue_);
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].Weight > r) return static_cast<int>(i);
        return -1;
    }

    T RemoveAt(int index) {
        const auto position = items_.begin() + index;
        WeightItem removed = std::move(*position);
        items_.erase(position);
        Recalculate(index, removed.StartWeight);
        return std::move(removed.Item);
    }

    // Every row from index on loses deltaWeight from its bound, and so does the total.
    void Recalculate(int index, int deltaWeight) {
        for (std::size_t i = static_cast<std::size_t>(index); i < items_.size(); ++i)
            items_[i].SetWeight(items_[i].Weight - deltaWeight);
        maxValue_ -= deltaWeight;
    }

    std::vector<WeightItem> items_;
    int maxValue_ = 0;
};

}  // namespace PelmLibrary::Common
