// The drawing backend started once for a suite of tests, on SDL's dummy and
// software drivers: no display needed.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

namespace IsleTest {

// A fixture's suite with the backend running: `Base` is the fixture it builds on.
template <class Base>
class WithBackend : public Base {
protected:
    static void SetUpTestSuite() {
        Base::SetUpTestSuite();
        std::string error;
        ASSERT_TRUE(Engine::Render::Backend::Start(true, &error)) << error;
    }
    static void TearDownTestSuite() {
        Engine::Render::Backend::Stop();
        Base::TearDownTestSuite();
    }
};

using BackendTest = WithBackend<EngineTest>;

}  // namespace IsleTest
