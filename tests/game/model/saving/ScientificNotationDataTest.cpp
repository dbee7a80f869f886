/*
 * Checks how a number is split into a mantissa and a power of ten, and what is written when it is
 * not finite.
 */
#include "game/model/saving/ScientificNotationData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/data/RecordReader.h"
#include "game/model/saving/GameCurrencyData.h"

namespace {

using Game::Data::ScientificNotationData;

// Positive values below 1e15 stay whole with order 0. From there on the mantissa is scaled down:
// 2.5e20 becomes 2.5e14 with order 6. A negative value stays whole whatever its size, as -5e20
// shows.
TEST(ScientificNotationData, KeepsFifteenDigitsBeforeThePoint) {
    const struct {
        double value;
        double mantissa;
        int order;
    } cases[] = {
        {30, 30, 0},           {0, 0, 0},          {1e14, 1e14, 0},       {9.99e14, 9.99e14, 0},
        {1e15, 1e14, 1},       {2.5e20, 2.5e14, 6}, {1.5, 1.5, 0},        {-5e20, -5e20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const ScientificNotationData data(c.value);
        EXPECT_DOUBLE_EQ(data.Mantissa, c.mantissa);
        EXPECT_EQ(data.Order, c.order);
        EXPECT_DOUBLE_EQ(data.ToDouble(), c.value);
    }
}

// JSON has no notation for NaN or infinity, so zeros are written, and the error names the field
// that held the value.
TEST(ScientificNotationData, NonFiniteGoldIsSavedAsZeroWithAnError) {
    Game::Data::GameCurrencyData data;
    data.Gold = ScientificNotationData(std::numeric_limits<double>::quiet_NaN());
    data.Influence = ScientificNotationData(std::numeric_limits<double>::infinity());
    Engine::LogCapture log;
    const std::string text = Engine::ToJsonText(data);
    EXPECT_EQ(text, R"({"Gems":0,"Managers":0,"Gold":{"Mantissa":0.0,"Order":0},"Influence":{"Mantissa":0.0,"Order":0}})");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "GameCurrencyData.Gold.Mantissa"));
    EXPECT_EQ(Engine::FromJsonText<Game::Data::GameCurrencyData>(text).Gold.ToDouble(), 0);
}

}  // namespace
