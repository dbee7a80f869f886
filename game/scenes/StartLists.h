// The scene start's three lists that each screen builder adds its components
// to: started at once, started spread over frames, and torn down before the
// scene is left (the Initializer's lists, in that order).
#pragma once

#include <vector>

#include "framework/init/Initiation.h"

namespace Game::Scenes {

struct StartLists {
    std::vector<Pelm::Initialization::IInitiation*> Immediate;
    std::vector<Pelm::Initialization::IThreadInitiation*> Spread;
    std::vector<Pelm::Initialization::IDestroyable*> Destroyable;

    // Adds another builder's lists after these, keeping each list's order.
    void Append(const StartLists& other) {
        Immediate.insert(Immediate.end(), other.Immediate.begin(), other.Immediate.end());
        Spread.insert(Spread.end(), other.Spread.begin(), other.Spread.end());
        Destroyable.insert(Destroyable.end(), other.Destroyable.begin(), other.Destroyable.end());
    }
};

}  // namespace Game::Scenes
