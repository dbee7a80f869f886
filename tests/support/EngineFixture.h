// A clean engine for each test: no scenes, no routines, time at zero.
#pragma once

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Time.h"

namespace IsleTest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Application::ResetForTests(); }
    void TearDown() override { Engine::Application::ResetForTests(); }

    // Runs n frames of dt seconds each.
    static void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) Engine::Application::Frame(dt, dt);
    }
};

}  // namespace IsleTest
