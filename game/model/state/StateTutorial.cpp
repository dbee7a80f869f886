/*
 * Sets the flag before raising, so a handler already reads the tutorial as completed.
 */
#include "game/model/state/StateTutorial.h"

namespace Game {

void StateTutorial::SetComplete() {
    if (isTutorialCompleted_) return;
    isTutorialCompleted_ = true;
    completed_.Raise();
}

}  // namespace Game
