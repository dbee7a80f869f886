#include "engine/app/Application.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/MainThread.h"
#include "engine/core/Resets.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace Engine {

void Application::Frame(double deltaSeconds, double realSeconds) {
    Time::BeginFrame(deltaSeconds, realSeconds);
    MainThread::Pump();
    SceneManager::Step();
    World::RunStarts();
    // Fixed steps catch game time up in whole steps.
    const double step = Time::fixedDeltaTime();
    while (Time::fixedTime() + step <= Time::timeAsDouble()) {
        Time::SetFixedTime(Time::fixedTime() + step);
        World::RunFixedUpdates();
    }
    World::RunUpdates();
    RoutineScheduler::Run(RoutineScheduler::Phase::AfterUpdate);
    World::RunLateUpdates();
    RoutineScheduler::Run(RoutineScheduler::Phase::EndOfFrame);
    World::FlushDestroys();
    // What the frame sent is on disk before the next one begins.
    AnalyticsLog::Write();
}

void Application::Pause(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // Sound stops with the application (the music resumes where it was).
    AudioListener::SetPause(paused);
    World::ForEachEnabled([paused](Behaviour* b) { b->OnApplicationPause(paused); });
    // A paused game may be killed without another frame.
    if (paused) AnalyticsLog::Write();
}

void Application::NotifyQuit() {
    if (quitNotified_) return;
    quitNotified_ = true;
    World::ForEachEnabled([](Behaviour* b) { b->OnApplicationQuit(); });
    AnalyticsLog::Write();
}

void Application::ResetForTests() {
    RoutineScheduler::ResetForTests();
    SceneManager::ResetForTests();
    World::ResetForTests();
    Time::ResetForTests();
    AudioListener::ResetForTests();
    playing_ = true;
    paused_ = false;
    quitRequested_ = false;
    quitNotified_ = false;
    targetFrameRate_ = -1;
    QualitySettings::SetVSyncCount(1);
}

namespace {
// Tests start from the state a new process has.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Scene, [] {
        Application::ResetForTests();
        Input::ResetForTests();
    });
}  // namespace

}  // namespace Engine
