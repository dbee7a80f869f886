/*
 * Reads the prestige level once at Init: above 1 the switch goes on for good, otherwise a one-shot
 * listener waits for the change.
 */
#include "game/ui/checkers/NotFirstPrestigeLevelChecker.h"

#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/state/GameInfo.h"

namespace Game::Checkers {

void NotFirstPrestigeLevelChecker::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo) return;
    _prestige = &gameInfo->Island()->Prestige();
    auto* state = _switch.get();
    if (!state) return;
    Game::Level& level = _prestige->CurrentPrestige().Level();
    if (level.Value() > 1) {
        state->SetState(true);
        return;
    }
    // Level 1 is written as an explicit false, so the state the switch had before does not matter.
    state->SetState(false);
    levelChanged_ = level.ValueChanged().Subscribe([this](int) {
        levelChanged_.Disconnect();
        if (auto* s = _switch.get()) s->SetState(true);
    });
}

}  // namespace Game::Checkers
