// A clean engine for each test: no scenes, no routines, time at zero. The test
// program's reset listener puts the engine back around every test.
#pragma once

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Time.h"

namespace IsleTest {

class EngineTest : public ::testing::Test {
protected:
    // Runs n frames of dt seconds each.
    static void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) Engine::Application::Frame(dt, dt);
    }
};

}  // namespace IsleTest
