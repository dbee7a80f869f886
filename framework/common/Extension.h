// Random picks and shuffles on the engine's generator.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Pelm::Extension {

// Uniform integer in [range.x, range.y], both ends included.
int GetRandom(Engine::Vector2Int range);

// A uniform element. A missing list is a programming error; an empty one
// gives the default value of T.
template <class T>
T GetRandom(const std::vector<T>* list) {
    if (list == nullptr) throw std::invalid_argument("IList is null or empty");
    if (list->empty()) return T{};
    return (*list)[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list->size())))];
}

template <class T>
T GetRandom(const std::vector<T>& list) {
    return GetRandom(&list);
}

// Swaps each position from the end with one strictly before it, so every
// element leaves its place (a pair is always swapped).
template <class T>
void Shuffle(std::vector<T>& list) {
    for (std::size_t i = list.size(); i-- > 1;) {
        const auto j = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(i)));
        std::swap(list[i], list[j]);
    }
}

}  // namespace Pelm::Extension
