/*
 * Checks that the safe area is cut to the screen and follows its size, and that invalid numbers
 * are replaced.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Screen.h"

using namespace Engine;

namespace {

class ScreenSize : public ::testing::Test {};

}  // namespace

TEST_F(ScreenSize, TheSafeAreaIsTheWholeScreenUntilSetAndStaysOnIt) {
    Screen::SetResolution(2000, 1000);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 2000, 1000}));
    // The top edge is -20 + 900 = 880, and the width is 2000 - 100 = 1900.
    Screen::SetSafeArea({100, -20, 5000, 900});
    EXPECT_EQ(Screen::safeArea(), (Rect{100, 0, 1900, 880}));
    Screen::SetResolution(1000, 500);  // a smaller screen cuts the area down
    EXPECT_EQ(Screen::safeArea(), (Rect{100, 0, 900, 500}));
    Screen::SetSafeArea({std::nanf(""), 10, 100, 100});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 10, 100, 100}));
    Screen::ClearSafeArea();
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1000, 500}));
    // Sizes below 1 become 1.
    Screen::SetResolution(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}
