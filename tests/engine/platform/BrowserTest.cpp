#include "engine/platform/Browser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace {

using Engine::Browser;

TEST(BrowserTest, OpenedAddressesAreLoggedAndRemembered) {
    Browser::ResetForTests();
    Engine::LogCapture log;
    Browser::OpenURL("https://example.org/privacy");
    Browser::OpenURL("market://details?id=game");
    EXPECT_EQ(Browser::OpenedUrls(),
              (std::vector<std::string>{"https://example.org/privacy", "market://details?id=game"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "https://example.org/privacy"));
    Browser::ResetForTests();
    EXPECT_TRUE(Browser::OpenedUrls().empty());
}

TEST(BrowserTest, AnEmptyAddressOpensNothing) {
    Browser::ResetForTests();
    Engine::LogCapture log;
    Browser::OpenURL("");
    EXPECT_TRUE(Browser::OpenedUrls().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
}

TEST(BrowserTest, TheInstalledOpenerGetsEveryAddressAndAnEmptyOneNot) {
    Browser::ResetForTests();
    std::vector<std::string> opened;
    Browser::SetOpener([&opened](const std::string& url) { opened.push_back(url); });
    Browser::OpenURL("https://example.org/rate");
    Browser::OpenURL("");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/rate"}));
    Browser::ResetForTests();  // drops the opener
    Browser::OpenURL("https://example.org/again");
    EXPECT_EQ(opened.size(), 1u);
    Browser::ResetForTests();
}

}  // namespace
