// A double computed from member values by a combining rule. Every
// recalculation raises, changed or not; a member's change recalculates the
// whole group. Members are not owned, except the wrappers made for int members.
#pragma once

#include <memory>
#include <vector>

#include "framework/common/Event.h"
#include "framework/values/IMatchGroup.h"
#include "framework/values/IValue.h"
#include "framework/values/wrappers/IntToDoubleValueWrapper.h"

namespace Pelm::Common::Values::Groups {

class DoubleValueGroup : public virtual IValue<double> {
public:
    explicit DoubleValueGroup(std::unique_ptr<MatchGroup::IMatchGroup<double>> matchGroup);
    DoubleValueGroup(const DoubleValueGroup&) = delete;
    DoubleValueGroup& operator=(const DoubleValueGroup&) = delete;

    // Callers adding many members pass false and call Recalculate once at the end.
    DoubleValueGroup& Add(IValue<double>& value, bool isRecalculate);
    DoubleValueGroup& Add(IValue<int>& value, bool isRecalculate);
    void Recalculate();

    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    double Value() const override { return value_; }

private:
    Pelm::EventSource<double> valueChanged_;
    double value_ = 0;
    std::unique_ptr<MatchGroup::IMatchGroup<double>> matchGroup_;
    std::vector<IValue<double>*> values_;
    std::vector<std::unique_ptr<Wrappers::IntToDoubleValueWrapper>> wrappers_;
    std::vector<Pelm::ScopedConnection> connections_;
};

}  // namespace Pelm::Common::Values::Groups
