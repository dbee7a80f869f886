#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {

class Eases : public IsleTest::EngineTest {};

struct Case {
    Ease ease;
    double at25, at50, at75;
};

const double kPi = std::numbers::pi;

// Values at a quarter, half and three quarters of the duration.
const std::vector<Case> kCases = {
    {Ease::Linear, 0.25, 0.5, 0.75},
    {Ease::InQuad, 0.0625, 0.25, 0.5625},
    {Ease::OutQuad, 0.4375, 0.75, 0.9375},
    {Ease::InOutQuad, 0.125, 0.5, 0.875},
    {Ease::InCubic, 0.015625, 0.125, 0.421875},
    {Ease::OutCubic, 0.578125, 0.875, 0.984375},
    {Ease::InOutCubic, 0.0625, 0.5, 0.9375},
    {Ease::InSine, 1 - std::cos(kPi / 8), 1 - std::cos(kPi / 4), 1 - std::cos(3 * kPi / 8)},
    {Ease::OutSine, std::sin(kPi / 8), std::sin(kPi / 4), std::sin(3 * kPi / 8)},
    {Ease::InOutSine, (1 - std::cos(kPi / 4)) / 2, 0.5, (1 - std::cos(3 * kPi / 4)) / 2},
};

}  // namespace

// A tween of one second stepped by quarter-second frames shows each curve's
// values at fixed times.
TEST_F(Eases, TweenValuesAtFixedTimes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        double value = 0;
        To<double>([&] { return value; }, [&](double v) { value = v; }, 100.0, 1.0).SetEase(c.ease);
        Frames(1, 0.25);
        EXPECT_NEAR(value, 100 * c.at25, 1e-4);
        Frames(1, 0.25);
        EXPECT_NEAR(value, 100 * c.at50, 1e-4);
        Frames(1, 0.25);
        EXPECT_NEAR(value, 100 * c.at75, 1e-4);
        Frames(1, 0.25);
        EXPECT_DOUBLE_EQ(value, 100.0);
    }
}

TEST_F(Eases, OutQuadIsTheDefault) {
    double value = 0;
    To<double>([&] { return value; }, [&](double v) { value = v; }, 1.0, 1.0);
    Frames(1, 0.25);
    EXPECT_NEAR(value, 0.4375, 1e-6);
}

// Every curve leaves 0 at 0 and reaches exactly 1 at 1 (the exponential ones
// would miss by a thousandth on their own), and each In curve mirrors its Out.
TEST_F(Eases, EveryCurveHasExactEndsAndInMirrorsOut) {
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(e, 0.0), 0.0) << i;
        EXPECT_EQ(Evaluate(e, 1.0), 1.0) << i;
        EXPECT_EQ(Evaluate(e, -3.0), 0.0) << i;
        EXPECT_EQ(Evaluate(e, 7.0), 1.0) << i;
        EXPECT_EQ(Evaluate(e, std::nan("")), 0.0) << i;
    }
    const std::vector<std::pair<Ease, Ease>> pairs = {
        {Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},   {Ease::InCubic, Ease::OutCubic},
        {Ease::InQuart, Ease::OutQuart}, {Ease::InQuint, Ease::OutQuint}, {Ease::InCirc, Ease::OutCirc},
        {Ease::InBack, Ease::OutBack},   {Ease::InBounce, Ease::OutBounce}};
    for (auto [in, out] : pairs) {
        for (double t : {0.1, 0.3, 0.6, 0.9}) EXPECT_NEAR(Evaluate(in, t), 1 - Evaluate(out, 1 - t), 1e-5) << static_cast<int>(in);
    }
    // Back overshoots: out-back passes its end before settling on it.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6), 1.0);
}
