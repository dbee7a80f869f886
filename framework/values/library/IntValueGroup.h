// An int computed from member values by a combining rule; raises only when
// the combined value changes.
#pragma once

#include <memory>
#include <vector>

#include "framework/common/Event.h"
#include "framework/values/IMatchGroup.h"
#include "framework/values/library/IntValue.h"

namespace PelmLibrary {

class IntValueGroup : public IntValue {
public:
    explicit IntValueGroup(std::unique_ptr<Pelm::Common::Values::Groups::MatchGroup::IMatchGroup<int>> matchGroup);

    IntValueGroup& Add(Pelm::Common::Values::IValue<int>& value, bool isRecalculate);
    void Recalculate();

private:
    std::unique_ptr<Pelm::Common::Values::Groups::MatchGroup::IMatchGroup<int>> matchGroup_;
    std::vector<Pelm::Common::Values::IValue<int>*> values_;
    std::vector<Pelm::ScopedConnection> connections_;
};

}  // namespace PelmLibrary
