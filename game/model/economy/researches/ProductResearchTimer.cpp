/*
 * Feeds the research queue from a clock. Init finds the research and the tick source, OnEnable
 * subscribes to the queue and the ticks, and a tick adds nothing while the queue has no target.
 * With speed 2, a tick of 0.5 seconds adds 1 point.
 */
#include "game/model/economy/researches/ProductResearchTimer.h"

#include "engine/core/Debug.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/state/GameInfo.h"

namespace Game {

void ProductResearchTimer::Init() {
    if (!research_)
        if (GameInfo* gameInfo = GameInfo::Instance())
            if (Island* island = gameInfo->Island()) research_ = &island->Research();
    if (!research_) {
        Engine::Debug::LogError("ProductResearchTimer: no island research to run");
        return;
    }
    _researchQueue = &research_->ResearchQueue();
    _researchSpeed = &research_->ResearchSpeed();
    _timerTicker = PelmLibrary::Tools::TimerTicker::Instance();
    // Initialised while already enabled: start listening now.
    if (isActiveAndEnabled()) OnEnable();
}

void ProductResearchTimer::OnEnable() {
    // Enabling before a successful Init does nothing; Init calls this again once the pointers are
    // set.
    if (!_researchQueue || !_timerTicker) return;
    // Read afresh, because target changes are not heard while the component is disabled.
    _isWaiting = _researchQueue->Target() == nullptr;
    targetConnection_ = _researchQueue->TargetChanged().Subscribe(
        [this] { _isWaiting = _researchQueue->Target() == nullptr; });
    tickConnection_ = _timerTicker->TimeTick().Subscribe([this](float seconds) { OnTimeTick(seconds); });
}

void ProductResearchTimer::OnDisable() {
    targetConnection_.Disconnect();
    tickConnection_.Disconnect();
}

void ProductResearchTimer::OnTimeTick(float seconds) {
    if (_isWaiting) return;
    _researchQueue->AddProgress(_researchSpeed->Speed().Value() * static_cast<double>(seconds));
}

}  // namespace Game
