// A balance with add and spend rules. FailedSpend carries the shortfall.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/IAdditive.h"
#include "framework/values/ISettable.h"

namespace Game {

template <class T>
class ICurrency : public virtual PelmLibrary::ISettable<T>, public virtual Pelm::Primitive::Interfaces::IAdditive<T> {
public:
    virtual Pelm::Event<T>& FailedSpend() = 0;
    [[nodiscard]] virtual bool TrySpend(T cost) = 0;
    virtual bool CheckSpend(T cost) const = 0;
};

}  // namespace Game
