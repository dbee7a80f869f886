// The older library's booster: a multiplier or bonus that can be switched on and off.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace PelmLibrary {

class IBooster : public virtual Pelm::Common::Values::IValue<double> {
public:
    // Announces the end to every group holding the booster, so none reads it afterwards.
    ~IBooster() override { ended_.Raise(); }

    // Raised once, while the booster is destroyed.
    Pelm::Event<>& Ended() { return ended_; }
    virtual Pelm::Event<bool>& ActiveChanged() = 0;
    virtual bool IsActive() const = 0;
    virtual void SetValue(double value) = 0;
    virtual void SetActive(bool isActive) = 0;

private:
    Pelm::EventSource<> ended_;
};

}  // namespace PelmLibrary
