// A clean engine with a tick source and a fixed wall clock, for the timer tests.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "framework/time/TimerTicker.h"
#include "support/EngineFixture.h"

namespace IsleTest {

class TimeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Clock::SetOverride(Start());
        ticker = Engine::GameObject::Create("TimerTicker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Clock::ClearOverride();
    }

    static Engine::DateTime Start() { return Engine::DateTime::FromLocal(2024, 5, 1, 12, 0, 0); }
    static void Advance(double seconds) { Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(seconds)); }

    PelmLibrary::Tools::TimerTicker* ticker = nullptr;
};

}  // namespace IsleTest
