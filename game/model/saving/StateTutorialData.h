/*
 * Holds the tutorial's one saved flag, false until set.
 */
#pragma once

#include "engine/data/Record.h"

namespace Game {

struct StateTutorialData {
    bool IsTutorialCompleted = false;
};
ISLE_RECORD(StateTutorialData, IsTutorialCompleted);

}  // namespace Game
