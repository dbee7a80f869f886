// The badge that pops up when a completable reports completion: it fades and
// swells in, holds for a second, then shrinks away, 1.8 s in all; a new
// report meanwhile starts it again from the beginning.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/common/ICompletable.h"

namespace Game::UI::Hud {

class CompleteAnimation : public Engine::Behaviour {
public:
    static constexpr double FadeDuration = 0.25;
    static constexpr double GrowDuration = 0.35;
    static constexpr double SettleDuration = 0.05;
    static constexpr double HoldDuration = 1;
    static constexpr float Overshoot = 1.1f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Scene setup; a completable given while enabled is followed from then on.
    void SetCompletable(Pelm::Common::ICompletable* completable);
    void SetTarget(Engine::UI::Image* target) { _target = target; }

private:
    void Play();
    void Settle();
    void Hold();
    void Swell();
    void Shrink();

    Pelm::Common::ICompletable* _completable = nullptr;
    Engine::Ref<Engine::UI::Image> _target;
    Pelm::ScopedConnection completed_;
};

}  // namespace Game::UI::Hud
