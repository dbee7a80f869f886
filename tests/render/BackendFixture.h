// The drawing backend started once for a suite of tests, on SDL's dummy and
// software drivers: no display needed.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

namespace IsleTest {

class BackendTest : public EngineTest {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(Engine::Render::Backend::Start(true, &error)) << error;
    }
    static void TearDownTestSuite() { Engine::Render::Backend::Stop(); }
};

}  // namespace IsleTest
