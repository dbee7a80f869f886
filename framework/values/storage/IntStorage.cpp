/*
 * Joins a stock and its capacity, passing a change of either first to its own event and then to
 * the combined one.
 */
#include "framework/values/storage/IntStorage.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Numbers.h"

namespace Pelm::Common::Storage {

IntStorage::IntStorage(int value, int capacity) : value_(value), capacity_(capacity) {
    valueConnection_ = value_.ValueChanged().Subscribe([this](int v) {
        valueChanged_.Raise(v);
        changed_.Raise(v, capacity_.Value());
    });
    capacityConnection_ = capacity_.ValueChanged().Subscribe([this](int c) {
        capacityChanged_.Raise(c);
        changed_.Raise(value_.Value(), c);
    });
}

int IntStorage::Add(int value, bool isOverflow) {
    const std::int64_t stock = value_.Value();
    const std::int64_t capacity = capacity_.Value();
    std::int64_t stored = value;
    // Stock 8, capacity 10 and value 5 store 2 and return 3. A stock already over capacity leaves
    // negative room, which the floor turns into 0.
    if (!isOverflow && stock + value > capacity) stored = std::max<std::int64_t>(capacity - stock, 0);
    value_.Add(static_cast<int>(stored));
    return Engine::SaturatingSub(value, static_cast<int>(stored));
}

}  // namespace Pelm::Common::Storage
