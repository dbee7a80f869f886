// Collection clean-up helpers.
#pragma once

#include <stdexcept>
#include <vector>

namespace PelmLibrary::Common::ListExtension {

// Removes the element at Count - 1; an empty list is an error.
template <class T>
void RemoveLast(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("RemoveLast on an empty list");
    list.pop_back();
}

}  // namespace PelmLibrary::Common::ListExtension
