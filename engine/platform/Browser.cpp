#include "engine/platform/Browser.h"

#include <mutex>

#include "engine/core/Debug.h"
#include "engine/core/Resets.h"

namespace Engine {

namespace {

struct Opened {
    std::mutex mutex;
    std::vector<std::string> urls;
};

Opened& TheOpened() {
    static Opened opened;
    return opened;
}

}  // namespace

void Browser::OpenURL(const std::string& url) {
    if (url.empty()) {
        Debug::LogWarning("Browser: no address to open");
        return;
    }
    Debug::Log("Browser: open " + url);
    Opened& o = TheOpened();
    std::lock_guard lock(o.mutex);
    o.urls.push_back(url);
}

std::vector<std::string> Browser::OpenedUrls() {
    Opened& o = TheOpened();
    std::lock_guard lock(o.mutex);
    return o.urls;
}

void Browser::ResetForTests() {
    Opened& o = TheOpened();
    std::lock_guard lock(o.mutex);
    o.urls.clear();
}

namespace {
// Tests start from the state a new process has.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Services, &Browser::ResetForTests);
}  // namespace

}  // namespace Engine
