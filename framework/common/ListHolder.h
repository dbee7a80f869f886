// Wraps a bare list so that a record reader and writer can carry it.
#pragma once

#include <vector>

template <class T>
struct ListHolder {
    std::vector<T> Values;
};
