// Puts every flag inspiration's bonus into the summed part of its kind's
// global group: a running inspiration adds its value to that group.
#pragma once

namespace Game {

class Inspiration;

class InspirationDistributor {
public:
    InspirationDistributor(Inspiration& inspiration);
};

}  // namespace Game
