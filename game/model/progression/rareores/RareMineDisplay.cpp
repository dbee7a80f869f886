/*
 * Draws the mine's countdown as an angle on the ring. Init binds a mine, OnEnable subscribes to
 * its timer, and OnDisable drops the subscriptions but keeps the mine, so a display shown again
 * resumes. The mine must outlive the subscriptions, as the tick callback refers to its timer.
 */
#include "game/model/progression/rareores/RareMineDisplay.h"

#include "framework/time/ProgressTimer.h"
#include "game/model/progression/rareores/RareMineState.h"

namespace Game::Core::World::RareOres {

void RareMineDisplay::Init(RareMineState& state) {
    // Lets go of the previous mine's timer before the pointer changes.
    OnDisable();
    rareMineState_ = &state;
    if (isActiveAndEnabled()) OnEnable();
}

void RareMineDisplay::Select() {
    if (rareMineState_ != nullptr && rareMineState_->IsOpen()) selected_.Raise(*rareMineState_);
}

void RareMineDisplay::OnEnable() {
    if (rareMineState_ == nullptr) return;  // not bound yet
    Pelm::Time::Timer::ProgressTimer& timer = rareMineState_->ProductionTimer();
    tick_ = timer.Tick().Subscribe([this, &timer](double left) {
        // With 15 of 60 seconds left the ring shows 90 degrees.
        const double target = timer.TargetTime();
        // A cycle of no length shows full, as the timer's own progress does.
        SetAngle(target > 0 ? static_cast<float>(left / target * 360) : 360.0f);
    });
    stopped_ = timer.Stopped().Subscribe([this] { SetAngle(360); });
    // Stopped reports only later stops, so a timer already idle needs its full ring set here.
    if (!timer.IsActive()) SetAngle(360);
}

void RareMineDisplay::OnDisable() {
    tick_.Disconnect();
    stopped_.Disconnect();
}

void RareMineDisplay::SetAngle(float degrees) {
    if (auto* renderer = _renderer.get()) renderer->SetFloat(ArcProperty, degrees);
}

}  // namespace Game::Core::World::RareOres
