// Opening a link in the device's browser. There is no browser to hand it to
// here, so each address is logged and remembered instead, and a test can read
// what the game asked to open.
#pragma once

#include <string>
#include <vector>

namespace Engine {

class Browser {
public:
    // An empty address opens nothing and is reported as a warning.
    static void OpenURL(const std::string& url);
    // Every address opened so far, oldest first.
    static std::vector<std::string> OpenedUrls();
    static void ResetForTests();
};

}  // namespace Engine
