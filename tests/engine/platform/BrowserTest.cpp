/*
 * Checks that opened addresses are logged and remembered, that an empty one only warns, and that
 * an installed opener receives the addresses. The state belongs to the class and outlasts a test,
 * so tests that change it reset it.
 */
#include "engine/platform/Browser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace {

using Engine::Browser;

TEST(BrowserTest, OpenedAddressesAreLoggedAndRemembered) {
    Engine::LogCapture log;
    Browser::OpenURL("https://example.org/privacy");
    Browser::OpenURL("market://details?id=game");
    EXPECT_EQ(Browser::OpenedUrls(),
              (std::vector<std::string>{"https://example.org/privacy", "market://details?id=game"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "https://example.org/privacy"));
    Browser::ResetForTests();  // the reset under test forgets them
    EXPECT_TRUE(Browser::OpenedUrls().empty());
}

TEST(BrowserTest, AnEmptyAddressOpensNothing) {
    Engine::LogCapture log;
    Browser::OpenURL("");
    // An empty address is rejected before it is recorded, and leaves one warning.
    EXPECT_TRUE(Browser::OpenedUrls().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
}

TEST(BrowserTest, TheInstalledOpenerGetsEveryAddressAndAnEmptyOneNot) {
    std::vector<std::string> opened;
    // The opener holds a reference to the local vector, so it must be dropped before the test
    // ends.
    Browser::SetOpener([&opened](const std::string& url) { opened.push_back(url); });
    Browser::OpenURL("https://example.org/rate");
    Browser::OpenURL("");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/rate"}));
    Browser::ResetForTests();  // the reset under test drops the opener
    Browser::OpenURL("https://example.org/again");
    // Still one entry: the address opened after the reset did not reach the old opener.
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
