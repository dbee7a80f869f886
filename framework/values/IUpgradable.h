// A level source: an int value with a maximum that can be raised and lowered.
#pragma once

#include "framework/values/IValue.h"
#include "framework/values/PrimitiveValue.h"

namespace Game {

class IUpgradable : public virtual Pelm::Common::Values::IValue<int> {
public:
    virtual PrimitiveValue& MaxValue() = 0;
    virtual const PrimitiveValue& MaxValue() const = 0;
    virtual void Upgrade(int value) = 0;
    virtual void Worsen(int value) = 0;
};

}  // namespace Game
