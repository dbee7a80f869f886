// A small pair record.
#pragma once

#include <utility>

template <class T, class V>
struct Data {
    Data(T tValue, V vValue) : TValue(std::move(tValue)), VValue(std::move(vValue)) {}
    T TValue;
    V VValue;
};
