// An observable value that can be written from outside.
#pragma once

#include "framework/values/IValue.h"

namespace PelmLibrary {

template <class T>
class ISettable : public virtual Pelm::Common::Values::IValue<T> {
public:
    virtual void Set(T value) = 0;
};

}  // namespace PelmLibrary
