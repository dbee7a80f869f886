/*
 * Checks how a window stack keeps its list of open windows and passes the back key to the newest
 * one. The tests open windows from the fixture, press back and run frames by hand, then read
 * window states, the stack's list and the journalled events. Animated windows need about a dozen
 * frames to settle, while instant ones change state within the call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/ui/windows/WindowFixture.h"

using namespace Engine;
using namespace Pelm::UI::Windows;
using IsleTest::Animation;
using IsleTest::WindowJournal;

namespace {

class WindowStack : public IsleTest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The stack answers the back key only while active, so each test here starts with it
        // switched on.
        stack->SetIsActive(true);
    }
};

}  // namespace

TEST_F(WindowStack, OpeningAnOpenWindowAddsASecondEntryThatOneCloseRemoves) {
    Window* w = MakeWindow(Animation::Instant);
    ValueRecorder<bool> changes(stack->ActiveWindowsChanged());
    WindowJournal journal(*w);
    w->Open();
    w->Open();
    EXPECT_EQ(journal.events, (std::vector<std::string>{"Opening", "Opened", "Opening", "Opened"}));
    // The list does not filter duplicates, yet one Close drops both entries, so listeners hear a
    // single true and a single false.
    EXPECT_EQ(stack->Windows(), (std::vector<Window*>{w, w}));
    w->Close();
    EXPECT_TRUE(stack->Windows().empty());
    EXPECT_EQ(changes.values, (std::vector<bool>{true, false}));
    EXPECT_EQ(w->Closed().HandlerCount(), 1u);  // the journal's own: the stack let go of both
}

TEST_F(WindowStack, BackClosesTheNewestOnlyAndThenTheNext) {
    Window* a = MakeWindow(Animation::Emergence, "a");
    Window* b = MakeWindow(Animation::Emergence, "b");
    a->Open();
    b->Open();
    // 12 frames of 0.025 s make 0.3 s, enough for both opening animations to end before back is
    // pressed.
    Frames(12, 0.025);
    PressBack();
    Frames(1, 0.025);
    EXPECT_EQ(b->State(), Window::StateWindow::Closing);
    EXPECT_EQ(a->State(), Window::StateWindow::Open);
    Frames(12, 0.025);
    EXPECT_EQ(b->State(), Window::StateWindow::Close);
    EXPECT_EQ(stack->Windows(), (std::vector<Window*>{a}));
    PressBack();
    Frames(1, 0.025);
    EXPECT_EQ(a->State(), Window::StateWindow::Closing);
}

TEST_F(WindowStack, BackTwiceDuringAClosingAnimationClosesTheSameWindowTwice) {
    Window* a = MakeWindow(Animation::Emergence, "a");
    Window* b = MakeWindow(Animation::Emergence, "b");
    a->Open();
    b->Open();
    Frames(12, 0.025);
    WindowJournal journal(*b);
    PressBack();
    // The two short runs add up to 4 frames, too few for the closing animation to end. So b is
    // still the newest entry at the second press, takes it as well, and a stays open.
    Frames(2, 0.025);
    PressBack();
    Frames(2, 0.025);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"Closing", "Closing"}));
    EXPECT_EQ(a->State(), Window::StateWindow::Open);
}

TEST_F(WindowStack, BackOnALockedNewestWindowDoesNothing) {
    Window* a = MakeWindow(Animation::Instant, "a");
    Window* b = MakeWindow(Animation::Instant, "b");
    a->Open();
    b->Open();
    b->SetLock(true);
    PressBack();
    Frames(2);
    EXPECT_EQ(a->State(), Window::StateWindow::Open);
    EXPECT_EQ(b->State(), Window::StateWindow::Open);
    EXPECT_EQ(stack->Windows().size(), 2u);
}

TEST_F(WindowStack, TheBackKeyWorksOnlyWhileTheStackIsActive) {
    Window* a = MakeWindow(Animation::Instant);
    a->Open();
    stack->SetIsActive(false);
    PressBack();
    Frames(2);
    EXPECT_EQ(a->State(), Window::StateWindow::Open);
    stack->CloseLastWindow();  // by hand it still works
    EXPECT_EQ(a->State(), Window::StateWindow::Close);
    stack->CloseLastWindow();  // and an empty stack shrugs
}

TEST_F(WindowStack, ADestroyedWindowDoesNotHoldTheBackKey) {
    Window* a = MakeWindow(Animation::Instant, "a");
    Window* b = MakeWindow(Animation::Instant, "b");
    a->Open();
    b->Open();
    Object::Destroy(b->gameObject());
    // The destroyed window gets a frame to go away before back is pressed; the key must then reach
    // a, not a dead entry.
    Frames(1);
    PressBack();
    Frames(1);
    EXPECT_EQ(a->State(), Window::StateWindow::Close);
    EXPECT_FALSE(stack->HasActiveWindows());
}
