// The product of its 64-bit members (0 with none), raised only on a change.
// Every add recalculates.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/common/Event.h"
#include "framework/values/IValue.h"
#include "framework/values/library/IntToLongValueWrapper.h"
#include "framework/values/library/LongValue.h"

namespace PelmLibrary {

class LongValueGroup : public LongValue {
public:
    LongValueGroup();

    void Add(Pelm::Common::Values::IValue<std::int64_t>& value);
    void Add(Pelm::Common::Values::IValue<int>& value);
    void Recalculate();

private:
    std::vector<Pelm::Common::Values::IValue<std::int64_t>*> values_;
    std::vector<std::unique_ptr<IntToLongValueWrapper>> wrappers_;
    std::vector<Pelm::ScopedConnection> connections_;
};

}  // namespace PelmLibrary
