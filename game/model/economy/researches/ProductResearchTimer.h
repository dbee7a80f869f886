// The game scene's research clock: on every tick of the tick source it pours
// speed x seconds into the research queue while the queue has a target.
// Research therefore advances only while the game scene runs.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/time/TimerTicker.h"

namespace Game {

class ResearchCollection;
class ResearchQueue;
class ResearchSpeed;

class ProductResearchTimer : public Engine::Behaviour, public Pelm::Initialization::IInitiation {
public:
    // Scene wiring: the island's research; unset, the model root's island is used.
    void SetResearch(ResearchCollection* research) { research_ = research; }

    // Takes the queue and the speed of the research, and the tick source.
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsWaiting() const { return _isWaiting; }

private:
    void OnTimeTick(float seconds);

    ResearchCollection* research_ = nullptr;
    ResearchQueue* _researchQueue = nullptr;
    ResearchSpeed* _researchSpeed = nullptr;
    bool _isWaiting = true;
    Engine::Ref<PelmLibrary::Tools::TimerTicker> _timerTicker;
    Pelm::ScopedConnection targetConnection_;
    Pelm::ScopedConnection tickConnection_;
};

}  // namespace Game
