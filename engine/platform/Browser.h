// Opening a link in the device's browser. Each address is logged and
// remembered, so a test can read what the game asked to open, and handed to
// the opener a window backend installs (none headless).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Browser {
public:
    // An empty address opens nothing and is reported as a warning.
    static void OpenURL(const std::string& url);
    // Every address opened so far, oldest first.
    static std::vector<std::string> OpenedUrls();
    // Who really opens links; an empty function opens nothing.
    static void SetOpener(std::function<void(const std::string&)> opener);
    static void ResetForTests();
};

}  // namespace Engine
